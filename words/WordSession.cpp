#include "words/WordSession.h"

#include <algorithm>
#include <cstdint>

#include "words/WordLayout.h"

CWordSession::CWordSession(WordSessionLinks links, int nRunWords, WordSetChoice first)
    : m_links(std::move(links)),
      m_nRunWords(std::clamp(nRunWords, 1, kMaxRunWords)),
      m_set(first),
      m_highlighted(first) {}

WordAction CWordSession::OnKey(WordKey key) {
    switch (m_mode) {
        case WordMode::kChoosing:
            if (key == WordKey::kEnter) return Choose(m_highlighted);
            if (key == WordKey::kEscape || key == WordKey::kChoose) {
                // Closed without a choice: back to the run, or out when there is none.
                if (!m_pRun) return WordAction::kLeave;
                m_mode = m_pRun->IsOver() ? WordMode::kSummary : WordMode::kTyping;
                return WordAction::kRepaint;
            }
            return MoveHighlight(key);
        case WordMode::kTyping:
        case WordMode::kSummary:
            if (key == WordKey::kEscape) return WordAction::kLeave;
            if (key == WordKey::kChoose) {
                m_highlighted = m_set;
                m_mode = WordMode::kChoosing;
                return WordAction::kRepaint;
            }
            return m_mode == WordMode::kSummary ? SummaryKey(key) : WordAction::kNone;
    }
    return WordAction::kNone;
}

WordAction CWordSession::PickSet(const WordSetChoice& choice) {
    if (m_mode != WordMode::kChoosing) return WordAction::kNone;
    m_highlighted = choice;
    return Choose(choice);
}

WordAction CWordSession::MoveHighlight(WordKey key) {
    int nSource = static_cast<int>(m_highlighted.source);
    switch (key) {
        case WordKey::kUp:
            nSource = (nSource + kWordSources - 1) % kWordSources;
            break;
        case WordKey::kDown:
            nSource = (nSource + 1) % kWordSources;
            break;
        case WordKey::kLeft:
        case WordKey::kRight:
            m_highlighted.bKorean = !m_highlighted.bKorean;
            break;
        default:
            return WordAction::kNone;
    }
    m_highlighted.source = static_cast<EWordSource>(nSource);
    return WordAction::kRepaint;
}

WordAction CWordSession::Choose(const WordSetChoice& choice) {
    m_set = choice;
    m_strNotice.clear();
    std::vector<WeightedWord> words = m_links.words(choice);
    if (words.size() < kMinSetWords && choice.source != EWordSource::Frequent) {
        const WordSetChoice frequent{EWordSource::Frequent, choice.bKorean};
        if (words.empty()) {
            m_strNotice =
                QString::fromUtf8("%1: 이 모음에 아직 낱말이 없어 자주 쓰는 낱말로 연습합니다.")
                    .arg(SourceName(choice.source));
            m_set = frequent;
            words = m_links.words(m_set);
        } else {
            m_strNotice =
                QString::fromUtf8("%1: 아직 낱말이 %2개뿐이라 자주 쓰는 낱말을 섞어 연습합니다.")
                    .arg(SourceName(choice.source))
                    .arg(words.size());
            words = FilledUp(std::move(words), m_links.words(frequent), kMinSetWords);
        }
    }
    if (words.empty()) {
        m_strNotice = QString::fromUtf8("이 언어의 글이 없어 낱말을 고를 수 없습니다.");
        return WordAction::kRepaint;
    }
    m_pDeck = std::make_unique<CWordDeck>(words);
    StartRun();
    return WordAction::kNewRun;
}

WordAction CWordSession::SummaryKey(WordKey key) {
    switch (key) {
        case WordKey::kEnter:
            StartRun();
            return WordAction::kNewRun;
        case WordKey::kMissedRun:
            return m_summary.missed.empty() ? WordAction::kNone : StartMissedRun();
        case WordKey::kAllMissed:
            if (m_summary.missed.empty()) return WordAction::kNone;
            m_bAllMissed = !m_bAllMissed;
            return WordAction::kRepaint;
        default:
            return WordAction::kNone;
    }
}

void CWordSession::StartRun() {
    CWordDeck* pDeck = m_pDeck.get();
    m_pRun = std::make_unique<CWordRun>(kWordLayout.marks, m_nRunWords,
                                        [pDeck](const QString& prev) { return pDeck->Next(prev); });
    m_summary = {};
    m_bMissedRun = m_bAllMissed = false;
    m_mode = WordMode::kTyping;
    if (m_links.setInUse) m_links.setInUse(m_set);
}

// The words just missed, each about kMissedRepeats times; Enter at its end goes back to the set.
WordAction CWordSession::StartMissedRun() {
    std::vector<QString> words;
    for (const WordResult& r : m_summary.missed) words.push_back(r.word);
    m_pMissedDeck = std::make_unique<CWordDeck>(Unweighted(words));
    CWordDeck* pDeck = m_pMissedDeck.get();
    const int nLength =
        std::min(m_nRunWords, kMissedRepeats * static_cast<int>(m_summary.missed.size()));
    m_pRun = std::make_unique<CWordRun>(kWordLayout.marks, nLength,
                                        [pDeck](const QString& prev) { return pDeck->Next(prev); });
    m_summary = {};
    m_bAllMissed = false;
    m_bMissedRun = true;
    m_mode = WordMode::kTyping;
    return WordAction::kNewRun;
}

namespace {

// What was typed after the key that ended a word, when a fast learner's next keys come
// within the same tick: letters and digits are kept for the next word. A syllable under
// composition cannot be handed on, and is dropped as the sentence screens drop it.
std::string TypedAfter(std::string_view typed) {
    const size_t nEnd = WordEnd(typed);
    if (nEnd == std::string_view::npos) return {};
    const std::string_view rest = typed.substr(nEnd + 1);
    const bool bPlain = std::all_of(rest.begin(), rest.end(), [](char c) {
        return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x80;
    });
    return bPlain ? std::string(rest) : std::string();
}

// Spaces and Enters before any letter of a word end nothing.
size_t LeadingEnds(std::string_view typed) {
    size_t n = 0;
    while (n < typed.size() && WordEnd(typed.substr(n, 1)) == 0) ++n;
    return n;
}

MarkRect Union(const MarkRect& a, const MarkRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

TickResult CWordSession::Tick(std::string_view typed, int nElapsed) {
    if (m_mode != WordMode::kTyping || !m_pRun) return {};
    const size_t nLeading = LeadingEnds(typed);
    const std::string_view word = typed.substr(nLeading);
    TickResult result = TypeTick(word, nElapsed);
    m_strCarried.clear();
    if (result.bClearFields) {
        CarryOver(TypedAfter(word), result);
    } else if (nLeading > 0) {
        // The field is emptied of them; the letters typed after them stay, judged already.
        result.bClearFields = true;
        m_strCarried = TypedAfter(typed.substr(nLeading - 1));
    }
    return result;
}

// The next word starts from the keys carried over, judged as if each had come a tick later,
// from an empty field on.
void CWordSession::CarryOver(const std::string& next, TickResult& result) {
    if (next.empty()) return;
    for (size_t n = 0; n <= next.size() && m_mode == WordMode::kTyping; ++n) {
        const TickResult step = TypeTick(std::string_view(next).substr(0, n), 1);
        if (step.repaint)
            result.repaint = result.repaint ? Union(*result.repaint, *step.repaint) : *step.repaint;
    }
    m_strCarried = next;
}

TickResult CWordSession::TypeTick(std::string_view typed, int nElapsed) {
    const size_t nDone = m_pRun->Results().size();
    TickResult result = m_pRun->TypeTick(typed, nElapsed);
    if (m_pRun->Results().size() > nDone && m_links.recordWord)
        m_links.recordWord(m_set, m_pRun->Results().back());
    if (result.bRunOver) EndRun();
    return result;
}

void CWordSession::RecordMark() {
    if (m_pRun) m_pRun->RecordMark();
}

void CWordSession::EndRun() {
    const int nEarlierBest = m_links.bestRun ? m_links.bestRun(m_set) : 0;
    m_summary = SummaryOf(*m_pRun, nEarlierBest, kSummaryWords);
    // A run of missed words is no run of the set: its words are kept, it is not the set's best.
    if (m_bMissedRun) {
        m_summary.bBest = false;
    } else if (m_links.recordRun) {
        m_links.recordRun(m_set, m_summary.nSpeed, m_summary.nAccuracy, m_summary.nWords);
    }
    m_mode = WordMode::kSummary;
}

namespace {

// Adds the word's result unless the list names the word already or is full.
void AddOnce(std::vector<WordResult>& list, const WordResult& r, size_t nMost = SIZE_MAX) {
    const bool bNamed = std::any_of(list.begin(), list.end(),
                                    [&](const WordResult& named) { return named.word == r.word; });
    if (!bNamed && list.size() < nMost) list.push_back(r);
}

}  // namespace

std::vector<WeightedWord> FilledUp(std::vector<WeightedWord> words,
                                   const std::vector<WeightedWord>& frequent, size_t nAtLeast) {
    for (const WeightedWord& word : frequent) {
        if (words.size() >= nAtLeast) break;
        const bool bIn = std::any_of(words.begin(), words.end(),
                                     [&](const WeightedWord& w) { return w.text == word.text; });
        if (!bIn) words.push_back({word.text, 1});
    }
    return words;
}

WordRunSummary SummaryOf(const CWordRun& run, int nEarlierBest, size_t nSlowest) {
    WordRunSummary summary;
    summary.nSpeed = run.Speed();
    summary.nAccuracy = run.Accuracy();
    summary.nWords = run.Done();
    summary.nEarlierBest = nEarlierBest;
    summary.bBest = summary.nAccuracy >= kBestRunAccuracy && summary.nSpeed > nEarlierBest;
    std::vector<WordResult> byTime = run.Results();
    // The slowest first; a word typed twice counts by its slower time, a word missed twice
    // by the first miss.
    std::stable_sort(byTime.begin(), byTime.end(),
                     [](const WordResult& a, const WordResult& b) { return a.nSpeed < b.nSpeed; });
    for (const WordResult& r : byTime) AddOnce(summary.slowest, r, nSlowest);
    for (const WordResult& r : run.Results()) {
        if (r.nErrors > 0) AddOnce(summary.missed, r);
    }
    return summary;
}
