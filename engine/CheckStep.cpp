#include "engine/CheckStep.h"

#include <algorithm>

namespace {
constexpr int kLeftmostMarkX = -3;  // 8 * 2 - 19: a byte judged after a deleted syllable
}

CCheckStep::CCheckStep(const ScreenConstants& screen)
    : m_pState(std::make_unique<TypingState>()), m_screen(screen) {}

CCheckStep::~CCheckStep() = default;

MarkRect CCheckStep::MarkRectAt(int nMarkX, int nMarkY) const {
    const int x = m_screen.nMarkLeft + nMarkX, y = m_screen.nMarkTop + nMarkY;
    return {x, y, x + 5, y + 5};
}

void CCheckStep::RunCheckStep(int nElapsed) {
    TypingState& s = *m_pState;
    s.strTyped = ReadField();
    if (s.strTyped != m_strPrevText) ++m_nKeys;
    m_strPrevText = s.strTyped;
    if (s.strTyped.empty()) ResetInput();
    else m_bTyping = true;
    s.strTarget = TargetLine();
    s.nCurLen = static_cast<int>(s.strTyped.size());
    s.nMarkX = s.nCurLen;
    s.nDiff = s.nCurLen - s.nPrevLen;
    if (!m_taja.Compare(&s)) {
        if (ApplyMarkOffset(s)) m_bDelPending = false;
        m_nPaint = kPaintMark;
        InvalidateMarkRect(MarkRectAt(s.nMarkX, s.nMarkY));
    } else {
        ApplyDeletionRules();
    }
    s.bPrevDouble = s.bLastDouble;
    m_nTicks += nElapsed;
    if (s.nCurLen > m_nTargetLen) FinishLine();
}

void CCheckStep::ResetInput() {
    TypingState& s = *m_pState;
    s.Reset();
    m_nMarkCount = 0;
    m_bDelPending = false;
    m_nPaint = kPaintPlain;
    if (m_bTyping) {
        m_bTyping = false;
        // The whole strip, so no mark outlives the ledger; the leftmost ring a mark
        // offset can give starts 3 pixels left of the field.
        const MarkRect first = MarkRectAt(kLeftmostMarkX, s.nMarkY);
        InvalidateMarkRect({first.left, first.top, first.left - kLeftmostMarkX + m_screen.nStripWidth,
                            first.bottom});
    }
    m_nKeys = 0;
    m_nTicks = 0;
}

bool CCheckStep::NewestMarkBelongsToJudgement() const {
    const int n = m_pState->nCompared;
    return m_nMarkCount > 0 && n >= 0 && n < kLedgerSlots &&
           m_nMarkAt[n] == m_nMarks[std::min(m_nMarkCount, kLedgerSlots) - 1];
}

void CCheckStep::RemoveNewestMark() {
    m_nPaint = kPaintPlain;
    --m_nMarkCount;
    const int nSlot = std::min(m_nMarkCount, kLedgerSlots - 1);
    InvalidateMarkRect(MarkRectAt(m_nMarks[nSlot], m_pState->nMarkY));
}

void CCheckStep::ApplyDeletionRules() {
    TypingState& s = *m_pState;
    if (s.nDiff >= 0) return;
    if (NewestMarkBelongsToJudgement()) {
        if (s.nDiff == -1 || m_bDelPending) {
            RemoveNewestMark();
        } else {
            // The first two-byte deletion removes the character after the marked one.
            m_bDelPending = true;
            if (s.nCompared <= m_screen.nDeleteLimit) ++s.nCompared;
        }
    }
    if (s.nCompared > 0) --s.nCompared;
}

bool CCheckStep::RecordMark() {
    const TypingState& s = *m_pState;
    m_nMarks[std::min(m_nMarkCount, kLedgerSlots - 1)] = s.nMarkX;
    if (s.nCompared >= 0 && s.nCompared < kLedgerSlots) m_nMarkAt[s.nCompared] = s.nMarkX;
    const bool bCounted = m_nMarkCount <= m_screen.nRecordLimit;
    if (bCounted) ++m_nMarkCount;
    m_nPaint = kPaintPlain;
    return bCounted;
}

void CCheckStep::OnPlainPaint() {
    if (m_nMarkCount == 0) m_bDelPending = false;
}
