/*
 * Picks sentences at random, redrawing until the index fits the text, so at least one sentence
 * must be loaded. Finishing a line and changing the text share NextSentence, which also settles
 * the figures and the end of the run.
 */
#include "short/ShortRun.h"

#include "platform/Random.h"
#include "short/ShortLayout.h"

CShortRun::CShortRun(int nRepeat)
    : CPracticeRun(kShortLayout.marks), m_nRepeat(nRepeat), m_strSentences(1) {}

void CShortRun::Load(std::vector<std::string> sentences) { m_strSentences = std::move(sentences); }

void CShortRun::Start() {
    const int nLast = static_cast<int>(m_strSentences.size()) - 1;
    do {
        m_nSentence = NextRandom() / 100;
    } while (m_nSentence > nLast);
}

TickResult CShortRun::FinishLine() { return NextSentence(TargetLine().empty()); }

TickResult CShortRun::NextSentence(bool bNothingTyped) {
    const int nLast = static_cast<int>(m_strSentences.size()) - 1;
    do {
        m_nSentence = NextRandom();
    } while (m_nSentence > nLast);
    TickResult result;
    result.bLineDone = result.bClearFields = true;
    m_nCurrent = CountLineSpeed(bNothingTyped);
    m_nLastErrors = LineErrors();
    ClearLineErrors();
    if (m_nCurrent > m_nBest) {
        m_nBest = m_nCurrent;
        result.bNewBest = true;
    }
    // With m_nRepeat 3, positions 0 and 1 move on and 2 ends the run, staying there until
    // Continue.
    result.bRunOver = m_nRunPos >= m_nRepeat - 1;
    if (!result.bRunOver) ++m_nRunPos;
    return result;
}

TickResult CShortRun::ChangeText(std::vector<std::string> sentences) {
    // Read before Load replaces the old line. The figures are cleared last because NextSentence
    // sets them from that line.
    const bool bNothingTyped = TargetLine().empty();
    Load(std::move(sentences));
    const TickResult result = NextSentence(bNothingTyped);
    ClearSpeeds();
    m_nBest = m_nCurrent = m_nLastErrors = 0;
    return result;
}
