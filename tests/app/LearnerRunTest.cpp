// A learner's own settings taking effect as they become the one practising.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "app/LearnerRun.h"
#include "app/ProgramSettings.h"
#include "platform/TypingField.h"
#include "testing/Settings.h"

// The choice in use belongs to CTypingField as a whole, not to one field. The second learner,
// whose settings file does not exist, must therefore switch it off again instead of inheriting it
// from the first.
TEST(LearnerRunTest, TheInputMethodChoiceIsEachLearnersOwn) {
    CSettingsForTest reset;
    QTemporaryDir dir;
    CProgramSettings chose;
    chose.Load(dir.filePath(QStringLiteral("chose.ini")));
    chose.SetSystemInputMethod(true);
    CProgramSettings didNot;
    didNot.Load(dir.filePath(QStringLiteral("did-not.ini")));

    UseLearnerSettings(chose, false);
    EXPECT_TRUE(CTypingField::UsesSystemInputMethod());
    UseLearnerSettings(didNot, false);
    EXPECT_FALSE(CTypingField::UsesSystemInputMethod());
}
