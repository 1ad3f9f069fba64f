#pragma once
// The chooser of learners' rules: which learner is highlighted, which rows show, and what a
// key, a click or a button asks for. The screen paints it and carries the answer out.
#include <vector>

#include "learners/LearnerList.h"

class CLearnerChooser {
public:
    enum class Action { kNone, kRepaint, kChoose, kAdd, kRename, kRemove, kCancel };
    /// Rows of names shown at once; more scroll.
    static constexpr int kRows = 8;

    /// The learners in the order shown, the one with nHighlightId highlighted (the first
    /// when none has it). bCanCancel: Esc goes back (not at the start, where a learner must
    /// be chosen).
    CLearnerChooser(std::vector<Learner> learners, int nHighlightId, bool bCanCancel);

    /// A key (Qt::Key): arrows, PageUp/PageDown, Home/End move; Enter or Space choose;
    /// Insert adds, F2 renames, Delete removes; Esc goes back when it may.
    Action Key(int nKey);
    /// A click on a shown row (0 to kRows - 1) chooses its learner; a press outside the
    /// names does nothing.
    Action Click(int nRow);
    /// The pointer over a shown row highlights it.
    Action Hover(int nRow);
    /// The mouse wheel, in steps (down positive), scrolls the rows.
    Action Wheel(int nSteps);
    /// A button asks for its action, as its key would.
    Action Button(Action action);

    /// After a learner was added, renamed or removed: the new list, nHighlightId highlighted.
    void Reset(std::vector<Learner> learners, int nHighlightId);

    const std::vector<Learner>& Learners() const { return m_learners; }
    /// Index of the highlighted learner, -1 when there is none.
    int Highlighted() const { return m_nHighlighted; }
    const Learner* HighlightedLearner() const;
    /// Index of the first row shown.
    int Top() const { return m_nTop; }
    bool CanCancel() const { return m_bCanCancel; }

private:
    Action MoveTo(int nIndex);
    /// Actions on the highlighted learner need one.
    Action OnLearner(Action action) const;

    std::vector<Learner> m_learners;
    int m_nHighlighted = -1;
    int m_nTop = 0;
    bool m_bCanCancel;
};
