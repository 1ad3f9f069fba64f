/*
 * Turns keys, clicks, hovering and wheel steps into either a moved highlight or an action for the
 * caller to carry out; it paints nothing and changes no learner itself. Moves of the highlight go
 * through MoveTo, while Wheel shifts the rows directly; both keep the highlight on a shown row.
 * After the list changes elsewhere, the caller hands in a fresh copy with Reset.
 */
#include "learners/LearnerChooser.h"

#include <QtCore/qnamespace.h>

#include <algorithm>

CLearnerChooser::CLearnerChooser(std::vector<Learner> learners, int nHighlightId, bool bCanCancel)
    : m_bCanCancel(bCanCancel) {
    Reset(std::move(learners), nHighlightId);
}

void CLearnerChooser::Reset(std::vector<Learner> learners, int nHighlightId) {
    m_learners = std::move(learners);
    const auto it =
        std::find_if(m_learners.begin(), m_learners.end(),
                     [nHighlightId](const Learner& l) { return l.nId == nHighlightId; });
    m_nTop = 0;
    // No highlight yet, so MoveTo cannot take the move for no change; with an empty list it stays
    // -1.
    m_nHighlighted = -1;
    MoveTo(it == m_learners.end() ? 0 : static_cast<int>(it - m_learners.begin()));
}

CLearnerChooser::Action CLearnerChooser::MoveTo(int nIndex) {
    const int nCount = static_cast<int>(m_learners.size());
    if (nCount == 0) return Action::kNone;
    nIndex = std::clamp(nIndex, 0, nCount - 1);
    // Scrolls only as far as needed to show nIndex: from top 0, index 9 gives clamp(0, 2, 9) = 2,
    // so rows 2 to 9 show.
    const int nTop = std::clamp(m_nTop, std::max(0, nIndex - kRows + 1), nIndex);
    if (nIndex == m_nHighlighted && nTop == m_nTop) return Action::kNone;
    m_nHighlighted = nIndex;
    m_nTop = nTop;
    return Action::kRepaint;
}

CLearnerChooser::Action CLearnerChooser::OnLearner(Action action) const {
    return m_nHighlighted >= 0 ? action : Action::kNone;
}

CLearnerChooser::Action CLearnerChooser::Key(int nKey) {
    switch (nKey) {
        case Qt::Key_Up:
            return MoveTo(m_nHighlighted - 1);
        case Qt::Key_Down:
            return MoveTo(m_nHighlighted + 1);
        case Qt::Key_PageUp:
            return MoveTo(m_nHighlighted - kRows);
        case Qt::Key_PageDown:
            return MoveTo(m_nHighlighted + kRows);
        case Qt::Key_Home:
            return MoveTo(0);
        case Qt::Key_End:
            return MoveTo(static_cast<int>(m_learners.size()) - 1);
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            return OnLearner(Action::kChoose);
        case Qt::Key_Insert:
            return Action::kAdd;
        case Qt::Key_F2:
            return OnLearner(Action::kRename);
        case Qt::Key_Delete:
            return OnLearner(Action::kRemove);
        case Qt::Key_Escape:
            return m_bCanCancel ? Action::kCancel : Action::kNone;
        default:
            return Action::kNone;
    }
}

CLearnerChooser::Action CLearnerChooser::Click(int nRow) {
    if (nRow < 0 || nRow >= kRows || m_nTop + nRow >= static_cast<int>(m_learners.size()))
        return Action::kNone;
    // MoveTo's answer is dropped: kChoose makes the caller read the highlighted learner, which
    // must be the clicked one by then.
    MoveTo(m_nTop + nRow);
    return Action::kChoose;
}

CLearnerChooser::Action CLearnerChooser::Hover(int nRow) {
    if (nRow < 0 || nRow >= kRows || m_nTop + nRow >= static_cast<int>(m_learners.size()))
        return Action::kNone;
    return MoveTo(m_nTop + nRow);
}

CLearnerChooser::Action CLearnerChooser::Wheel(int nSteps) {
    const int nCount = static_cast<int>(m_learners.size());
    // With 10 learners the top stops at 2; with 8 or fewer it stays 0 and the wheel does nothing,
    // so past the next line a full page shows.
    const int nTop = std::clamp(m_nTop + nSteps, 0, std::max(0, nCount - kRows));
    if (nTop == m_nTop) return Action::kNone;
    m_nTop = nTop;
    // The highlight stays on a shown row.
    m_nHighlighted = std::clamp(m_nHighlighted, m_nTop, m_nTop + kRows - 1);
    return Action::kRepaint;
}

CLearnerChooser::Action CLearnerChooser::Button(Action action) {
    // Cancel hinges on m_bCanCancel, and adding works on an empty list; the others need a
    // highlight.
    if (action == Action::kCancel) return m_bCanCancel ? action : Action::kNone;
    if (action == Action::kAdd) return action;
    return OnLearner(action);
}

// Points into m_learners, so it must not be kept across a Reset.
const Learner* CLearnerChooser::HighlightedLearner() const {
    return m_nHighlighted >= 0 ? &m_learners[static_cast<size_t>(m_nHighlighted)] : nullptr;
}
