// The program's own options, after the toolkit took its own.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/NrgsApp.h"

namespace {

// The folder may follow as the next argument or after an equals sign, and a space inside it
// survives. A missing or empty value, a longer option that merely starts the same and a stray word
// are refused.
TEST(CommandLineTest, DataDirInEitherFormAndNothingElse) {
    const struct {
        QStringList args;
        bool bAccepted;
        QString dataDir;
    } cases[] = {
        {{"nrgs"}, true, {}},
        {{"nrgs", "--data-dir", "/tmp/a b"}, true, "/tmp/a b"},
        {{"nrgs", "--data-dir=/tmp/c"}, true, "/tmp/c"},
        {{"nrgs", "--data-dir"}, false, {}},
        {{"nrgs", "--data-dir="}, false, {}},
        {{"nrgs", "--data-dirt"}, false, {}},
        {{"nrgs", "extra"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        // New for each case, so a refused line must also leave strDataDir empty.
        CommandLineOptions options;
        EXPECT_EQ(ParseArguments(c.args, options), c.bAccepted);
        EXPECT_EQ(options.strDataDir, c.dataDir);
    }
}

// The same two forms for a learner's name, here also beside the folder option. The plural
// --learners must not pass as --learner with a value.
TEST(CommandLineTest, TheLearnerInEitherForm) {
    const struct {
        QStringList args;
        bool bAccepted;
        QString learner;
    } cases[] = {
        {{"nrgs", "--learner", QString::fromUtf8("김 하늘")}, true, QString::fromUtf8("김 하늘")},
        {{"nrgs", "--learner=Tom", "--data-dir", "/tmp/a"}, true, "Tom"},
        {{"nrgs", "--learner"}, false, {}},
        {{"nrgs", "--learners", "x"}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        CommandLineOptions options;
        EXPECT_EQ(ParseArguments(c.args, options), c.bAccepted);
        EXPECT_EQ(options.strLearner, c.learner);
    }
}

}  // namespace
