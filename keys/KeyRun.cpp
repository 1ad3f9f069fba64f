/*
 * Leads a learner through lines of keys, one press at a time. Each press is timed, told to the
 * line source and the records, and then judged; the right key at the end of a line fetches the
 * next one, so the source has heard that key before it is asked for more.
 */
#include "keys/KeyRun.h"

#include "engine/Figures.h"

CKeyRun::CKeyRun(IKeyLines& lines, IKeyStrokeSink* pRecords)
    : m_lines(lines), m_pRecords(pRecords) {
    NextLine();
}

void CKeyRun::Restart() {
    m_nRight = m_nWrong = 0;
    m_nFirstMs = m_nLastMs = m_nLastRightMs = -1;
    NextLine();
}

void CKeyRun::NextLine() {
    m_strLine = m_lines.NextLine();
    if (m_strLine.empty())
        m_strLine.assign(1, ' ');  // a source with nothing to give still leaves a key
    m_nPos = 0;
}

bool CKeyRun::Press(char struck, int64_t nNowMs) {
    if (struck == 0) return false;
    // Built before m_nLastMs moves on, since the gap is measured from the previous press; the
    // first press has none and carries -1.
    const KeyStroke stroke{Expected(), struck, m_nLastMs < 0 ? -1 : nNowMs - m_nLastMs};
    if (m_nFirstMs < 0) m_nFirstMs = nNowMs;
    m_nLastMs = nNowMs;
    m_lines.OnKeyStroke(stroke);
    if (m_pRecords) m_pRecords->OnKeyStroke(stroke);
    if (struck != stroke.expected) {
        ++m_nWrong;
        return false;
    }
    ++m_nRight;
    m_nLastRightMs = nNowMs;
    if (++m_nPos == int(m_strLine.size())) NextLine();
    return true;
}

int CKeyRun::KeysPerMinute() const {
    // The time spans the gaps between keys, one fewer than the keys: 11 right keys 200 ms apart
    // take 2000 ms, which is 10 gaps and 300 a minute.
    return PerMinute(m_nRight - 1, static_cast<double>(m_nLastRightMs - m_nFirstMs));
}

int CKeyRun::Accuracy() const { return WholeAccuracy(m_nRight + m_nWrong, m_nWrong); }
