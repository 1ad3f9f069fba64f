#include "words/WordRun.h"

#include <algorithm>

#include "engine/Figures.h"
#include "platform/Codec.h"

CWordRun::CWordRun(const ScreenConstants& marks, int nLength, NextWord next)
    : CPracticeRun(marks), m_nLength(std::max(1, nLength)), m_next(std::move(next)) {
    Fill();
}

void CWordRun::Fill() {
    while (m_queue.size() < kUpcomingWords + 1) {
        const QString previous = m_queue.empty() ? QString() : m_queue.back().text;
        QString word = m_next(previous);
        std::string bytes = ToCp949(word);
        m_queue.push_back({std::move(word), std::move(bytes)});
    }
}

std::vector<QString> CWordRun::Upcoming() const {
    std::vector<QString> words;
    for (size_t i = 1; i < m_queue.size(); ++i) words.push_back(m_queue[i].text);
    return words;
}

namespace {

// A word's last syllable is judged only by the key that finishes the word, and the check step
// drops what that key finds: for a word, a wrong last syllable is an error of its own.
bool EndsInSyllable(std::string_view word) {
    return word.size() >= 2 && static_cast<unsigned char>(word[word.size() - 2]) >= 0x81;
}

bool LastSyllableMissed(std::string_view typed, std::string_view word) {
    const size_t n = word.size();
    if (!EndsInSyllable(word) || typed.size() < n) return false;
    return typed.substr(n - 2, 2) != word.substr(n - 2, 2);
}

}  // namespace

TickResult CWordRun::TypeTick(std::string_view typed, int nElapsed) {
    if (IsOver()) return {};
    const std::string word = TargetLine();
    TickResult result = Tick(typed, nElapsed);
    if (result.finished && !result.finished->bEmpty) {
        const FinishedLine& line = *result.finished;
        const int nJudged = line.nJudged + (EndsInSyllable(word) ? 1 : 0);
        const int nErrors = line.nErrors + (LastSyllableMissed(typed, word) ? 1 : 0);
        m_results.push_back(
            {m_strFinishing, line.nStrokes, line.nTicks, line.nSpeed, nJudged, nErrors});
        result.bRunOver = IsOver();
    }
    return result;
}

TickResult CWordRun::FinishLine() {
    m_strFinishing = m_queue.front().text;
    CountLineSpeed(m_queue.front().bytes.empty());
    m_queue.pop_front();
    Fill();
    TickResult result;
    result.bLineDone = result.bClearFields = true;
    return result;
}

int CWordRun::Speed() const {
    int nStrokes = 0, nTicks = 0;
    for (const WordResult& r : m_results) {
        nStrokes += r.nStrokes;
        nTicks += r.nTicks;
    }
    return StrokesPerMinute(nStrokes, nTicks);
}

int CWordRun::Accuracy() const {
    int nJudged = 0, nErrors = 0;
    for (const WordResult& r : m_results) {
        nJudged += r.nJudged;
        nErrors += r.nErrors;
    }
    return WholeAccuracy(nJudged, nErrors);
}
