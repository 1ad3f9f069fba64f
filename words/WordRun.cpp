#include "words/WordRun.h"

#include <algorithm>

#include "engine/Figures.h"
#include "platform/Codec.h"

CWordRun::CWordRun(const ScreenConstants& marks, int nLength, NextWord next)
    : CPracticeRun(marks), m_nLength(std::max(1, nLength)), m_next(std::move(next)) {
    Fill();
}

namespace {

// Past the word, the check step meets these: no key types them.
constexpr char kPastWord = '\x7f';
constexpr size_t kPastWordBytes = 64;

}  // namespace

size_t WordEnd(std::string_view typed) { return typed.find_first_of(" \r"); }

void CWordRun::Fill() {
    while (m_queue.size() < kUpcomingWords + 1) {
        const QString previous = m_queue.empty() ? QString() : m_queue.back().text;
        QString word = m_next(previous);
        std::string bytes = ToCp949(word);
        m_queue.push_back({std::move(word), std::move(bytes)});
    }
    m_strJudged = m_queue.front().bytes + std::string(kPastWordBytes, kPastWord);
}

std::vector<QString> CWordRun::Upcoming() const {
    std::vector<QString> words;
    for (size_t i = 1; i < m_queue.size(); ++i) words.push_back(m_queue[i].text);
    return words;
}

namespace {

struct EndJudgement {
    int nJudged = 0;
    int nErrors = 0;
};

// The characters the ticks had not judged when the word ended: the last one typed (a
// syllable is judged only by the key after it) and those of the word not typed at all.
EndJudgement JudgeEnd(std::string_view typed, std::string_view word, int nJudgedByTicks) {
    const auto t = Cp949Characters(typed), w = Cp949Characters(word);
    const size_t nAll = std::max(t.size(), w.size());
    EndJudgement end;
    for (size_t i = std::min(static_cast<size_t>(std::max(nJudgedByTicks, 0)), nAll); i < nAll;
         ++i) {
        ++end.nJudged;
        if (i >= t.size() || i >= w.size() || t[i] != w[i]) ++end.nErrors;
    }
    return end;
}

}  // namespace

bool CWordRun::Finishes(std::string_view typed, const StepResult& step) const {
    return step.bFinished || WordEnd(typed) != std::string_view::npos;
}

TickResult CWordRun::TypeTick(std::string_view typed, int nElapsed) {
    if (IsOver()) return {};
    // The check step sees the text up to the key that ended the word; the session carries
    // on what came after it.
    const size_t nEnd = WordEnd(typed);
    const std::string_view judged =
        nEnd == std::string_view::npos ? typed : typed.substr(0, nEnd + 1);
    const std::string word = m_queue.front().bytes;
    TickResult result = Tick(judged, nElapsed);
    if (result.finished && !result.finished->bEmpty) {
        const FinishedLine& line = *result.finished;
        const EndJudgement end =
            JudgeEnd(judged.substr(0, std::min(nEnd, judged.size())), word, line.nJudged);
        m_results.push_back({m_strFinishing, line.nStrokes, line.nTicks, line.nSpeed,
                             line.nJudged + end.nJudged, line.nErrors + end.nErrors, end.nErrors});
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
