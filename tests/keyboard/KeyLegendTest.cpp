// The drawn legends must be what the typing field types: each key of each Hangul layout
// against libhangul's own keyboard, one key on a fresh composer.
#include <gtest/gtest.h>

#include "keyboard/KeyLayout.h"
#include "platform/HangulComposer.h"

TEST(KeyLegendTest, LegendsAreWhatTheComposerGivesForEachKey) {
    for (const char* id : {"2", "3f", "39"}) {
        const CKeyLayout layout = CKeyLayout::Hangul(id);
        for (char key = '!'; key < 0x7F; ++key) {
            CHangulComposer composer(id);
            const bool bTaken = composer.Process(key);
            const QString given = !bTaken                        ? QString(QChar(key))
                                  : composer.Preedit().isEmpty() ? composer.Committed()
                                                                 : composer.Preedit();
            EXPECT_EQ(layout.Legend(key).toStdString(), given.toStdString())
                << id << " key " << key;
        }
    }
}
