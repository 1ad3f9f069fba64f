// The chooser of learners: keys, clicks and the wheel in, highlight, rows and action out.
#include <gtest/gtest.h>

#include "learners/LearnerChooser.h"

namespace {

using Action = CLearnerChooser::Action;

std::vector<Learner> Named(int nCount) {
    std::vector<Learner> learners;
    for (int n = 1; n <= nCount; ++n) learners.push_back({n, QStringLiteral("L%1").arg(n)});
    return learners;
}

struct Step {
    const char* label;
    int nKey;  ///< a Qt key, or 0 for a click on nRow, -1 for a hover, -2 for the wheel
    int nArg;  ///< the row clicked or hovered, the wheel's steps
    Action action;
    int nHighlighted;  ///< index after the step
    int nTop;
};

TEST(LearnerChooserTest, FiftyLearnersByKeysMouseAndWheel) {
    // The last learner (id 20) highlighted at the start, shown on the last row.
    CLearnerChooser chooser(Named(50), 20, true);
    EXPECT_EQ(chooser.Highlighted(), 19);
    EXPECT_EQ(chooser.Top(), 12);
    const Step steps[] = {
        {"down", Qt::Key_Down, 0, Action::kRepaint, 20, 13},
        {"up stays in view", Qt::Key_Up, 0, Action::kRepaint, 19, 13},
        {"page down", Qt::Key_PageDown, 0, Action::kRepaint, 27, 20},
        {"end", Qt::Key_End, 0, Action::kRepaint, 49, 42},
        {"past the end", Qt::Key_Down, 0, Action::kNone, 49, 42},
        {"home", Qt::Key_Home, 0, Action::kRepaint, 0, 0},
        {"past the start", Qt::Key_PageUp, 0, Action::kNone, 0, 0},
        {"hover row 3", -1, 3, Action::kRepaint, 3, 0},
        {"hover below the rows", -1, 8, Action::kNone, 3, 0},
        {"wheel down", -2, 5, Action::kRepaint, 5, 5},
        {"wheel past the end", -2, 100, Action::kRepaint, 42, 42},
        {"click row 2 chooses", 0, 2, Action::kChoose, 44, 42},
        {"enter chooses", Qt::Key_Return, 0, Action::kChoose, 44, 42},
        {"space chooses", Qt::Key_Space, 0, Action::kChoose, 44, 42},
        {"insert adds", Qt::Key_Insert, 0, Action::kAdd, 44, 42},
        {"F2 renames", Qt::Key_F2, 0, Action::kRename, 44, 42},
        {"delete removes", Qt::Key_Delete, 0, Action::kRemove, 44, 42},
        {"esc goes back", Qt::Key_Escape, 0, Action::kCancel, 44, 42},
        {"a letter does nothing", Qt::Key_A, 0, Action::kNone, 44, 42},
    };
    for (const Step& step : steps) {
        const Action action = step.nKey > 0     ? chooser.Key(step.nKey)
                              : step.nKey == 0  ? chooser.Click(step.nArg)
                              : step.nKey == -1 ? chooser.Hover(step.nArg)
                                                : chooser.Wheel(step.nArg);
        EXPECT_EQ(action, step.action) << step.label;
        EXPECT_EQ(chooser.Highlighted(), step.nHighlighted) << step.label;
        EXPECT_EQ(chooser.Top(), step.nTop) << step.label;
    }
    EXPECT_EQ(chooser.HighlightedLearner()->nId, 45);
}

TEST(LearnerChooserTest, AtTheStartALearnerMustBeChosen) {
    CLearnerChooser chooser(Named(2), 99, false);  // the last one gone: the first
    EXPECT_EQ(chooser.Highlighted(), 0);
    EXPECT_EQ(chooser.Key(Qt::Key_Escape), Action::kNone);
    EXPECT_EQ(chooser.Button(Action::kCancel), Action::kNone);
    EXPECT_EQ(chooser.Button(Action::kRemove), Action::kRemove);
    EXPECT_EQ(chooser.Click(2), Action::kNone);  // an empty row
    chooser.Reset(Named(3), 3);
    EXPECT_EQ(chooser.HighlightedLearner()->nId, 3);
    CLearnerChooser empty({}, 1, false);
    EXPECT_EQ(empty.Key(Qt::Key_Return), Action::kNone);
    EXPECT_EQ(empty.Key(Qt::Key_Insert), Action::kAdd);
}

}  // namespace
