/*
 * Judges the typed text against the target line on each tick and keeps the ledger of error marks.
 * In Run a mismatch leaves a paint request, which RecordMark later turns into a ledger entry,
 * while a negative nDiff goes to ApplyDeletionRules, which may withdraw the newest mark. m_state
 * carries each judgement over to the next.
 */
#include "engine/CheckStep.h"

#include <algorithm>

#include "engine/Figures.h"

namespace {
constexpr int kLeftmostMarkX = -3;  // 8 * 2 - 19: a byte judged after a deleted syllable
}

MarkRect CCheckStep::MarkRectAt(int nMarkX, int nMarkY) const {
    const int x = m_screen.nMarkLeft + nMarkX, y = m_screen.nMarkTop + nMarkY;
    return {x, y, x + 5, y + 5};
}

StepResult CCheckStep::Run(std::string_view typed, std::string_view target, int nElapsed) {
    StepResult result;
    result.bChanged = typed != m_strPrevText;
    if (result.bChanged) ++m_nKeys;
    m_strPrevText = typed;
    // The reset comes after the stroke was counted, so the deletion that empties the field is
    // dropped from the count too.
    if (typed.empty())
        result.repaint = ResetInput();
    else
        m_bTyping = true;
    const Judgement j = m_taja.Compare(m_state, typed, target);
    m_state = j.next;
    if (j.bMismatch) {
        m_nMarkX = j.nMarkX;
        if (j.bBothTwoByte) m_bDelPending = false;
        m_nPaint = kPaintMark;
        result.repaint = PendingMarkRect();
    } else if (j.nDiff < 0) {
        result.repaint = ApplyDeletionRules(j.nDiff);
    }
    m_state.bPrevTwoByte = m_state.bLastTwoByte;
    m_nTicks += nElapsed;
    // A full line is not finished until one more byte is typed: a target of 10 bytes ends at 11.
    result.bFinished = typed.size() > target.size();
    return result;
}

std::optional<MarkRect> CCheckStep::ResetInput() {
    m_state = TypingState{};
    m_nMarkX = 0;
    m_nMarkCount = 0;
    m_bDelPending = false;
    m_nPaint = kPaintPlain;
    m_nKeys = 0;
    m_nTicks = 0;
    if (!m_bTyping) return std::nullopt;
    m_bTyping = false;
    // The whole strip, so no mark outlives the ledger; the leftmost ring a mark offset
    // can give starts 3 pixels left of the field.
    const MarkRect first = MarkRectAt(kLeftmostMarkX, m_nMarkY);
    // With nMarkLeft 100 and a strip width of 400, the rectangle runs from 97 to 500.
    return MarkRect{first.left, first.top, first.left - kLeftmostMarkX + m_screen.nStripWidth,
                    first.bottom};
}

int CCheckStep::TakeSpeed() {
    const int nSpeed = StrokesPerMinute(m_nKeys, m_nTicks);
    m_nKeys = 0;
    m_nTicks = 0;
    return nSpeed;
}

// The count can exceed the slots when nRecordLimit allows it: with 75 marks this reads slot 59,
// the last.
int CCheckStep::NewestMark() const { return m_nMarks[std::min(m_nMarkCount, kLedgerSlots) - 1]; }

bool CCheckStep::NewestMarkBelongsToJudgement() const {
    const int n = m_state.nCompared;
    return m_nMarkCount > 0 && n >= 0 && n < kLedgerSlots && m_nMarkAt[n] == NewestMark();
}

MarkRect CCheckStep::RemoveNewestMark() {
    m_nPaint = kPaintPlain;
    --m_nMarkCount;
    // The count is already lowered, so it is the removed mark's own index: from 3 marks to 2, slot
    // 2.
    const int nSlot = std::min(m_nMarkCount, kLedgerSlots - 1);
    return MarkRectAt(m_nMarks[nSlot], m_nMarkY);
}

std::optional<MarkRect> CCheckStep::ApplyDeletionRules(int nDiff) {
    std::optional<MarkRect> removed;
    int& nCompared = m_state.nCompared;
    if (NewestMarkBelongsToJudgement()) {
        if (nDiff == -1 || m_bDelPending) {
            removed = RemoveNewestMark();
        } else {
            // The first two-byte deletion removes the character after the marked one.
            m_bDelPending = true;
            // This raise cancels the decrement below: nCompared 7 goes to 8 and back to 7. The
            // judgement stays on the marked character, and the next deletion removes its mark.
            if (nCompared <= m_screen.nDeleteLimit) ++nCompared;
        }
    }
    if (nCompared > 0) --nCompared;
    return removed;
}

bool CCheckStep::RecordMark() {
    m_nMarks[std::min(m_nMarkCount, kLedgerSlots - 1)] = m_nMarkX;
    const int n = m_state.nCompared;
    if (n >= 0 && n < kLedgerSlots) m_nMarkAt[n] = m_nMarkX;
    const bool bCounted = m_nMarkCount <= m_screen.nRecordLimit;
    if (bCounted) ++m_nMarkCount;
    m_nPaint = kPaintPlain;
    return bCounted;
}

void CCheckStep::OnPlainPaint() {
    if (m_nMarkCount == 0) m_bDelPending = false;
}
