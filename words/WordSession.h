#pragma once
// What the word practice screen does, without the screen: the word set and its chooser, the
// run of words, the summary at its end and whether it was the set's best run, and what is
// recorded. The screen hands in the field's text on every tick and the keys the field passes
// on; it paints what the session holds.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "words/RunLength.h"
#include "words/WordChoice.h"
#include "words/WordDeck.h"
#include "words/WordRun.h"

/// A set of fewer words than this (a new learner has few weak words yet) is filled up with the
/// most frequent words; a set of none gives way to the frequent words.
inline constexpr size_t kMinSetWords = 10;

/// A run counts towards the set's best speed only at this accuracy (per cent) or better.
inline constexpr int kBestRunAccuracy = 90;

/// What the session takes from around it.
struct WordSessionLinks {
    /// The words of a set, with how often each should come.
    std::function<std::vector<WeightedWord>(const WordSetChoice&)> words;
    /// The best speed of the set's earlier runs of kBestRunAccuracy or better; 0 for none.
    std::function<int(const WordSetChoice&)> bestRun;
    /// A finished word, to be recorded.
    std::function<void(const WordSetChoice&, const WordResult&)> recordWord;
    /// A finished run: the set, its speed, accuracy and words.
    std::function<void(const WordSetChoice&, int nSpeed, int nAccuracy, int nWords)> recordRun;
    /// A run of the set starts: the chooser opens on it the next time the screen does.
    std::function<void(const WordSetChoice&)> setInUse;
};

/// A run's end as the learner sees it.
struct WordRunSummary {
    int nSpeed = 0;
    int nAccuracy = 0;  ///< per cent
    int nWords = 0;
    std::vector<WordResult> slowest;  ///< the slowest words, slowest first
    std::vector<WordResult> missed;   ///< every word with an error, once, in the order typed
    bool bBest = false;    ///< accurate enough, and faster than every earlier such run of the set
    int nEarlierBest = 0;  ///< the best before this run; 0 for none
};

enum class WordMode { kChoosing, kTyping, kSummary };
enum class WordKey { kUp, kDown, kLeft, kRight, kEnter, kEscape, kChoose, kMissedRun, kAllMissed };
/// What a key asked of the screen.
enum class WordAction { kNone, kRepaint, kNewRun, kLeave };

class CWordSession {
public:
    /// The chooser opens on first; nRunWords is bounded to 1..kMaxRunWords.
    CWordSession(WordSessionLinks links, int nRunWords, WordSetChoice first);

    /// A key the field passed on, or any key outside typing.
    WordAction OnKey(WordKey key);
    /// A set clicked in the chooser: chosen as Enter on it chooses it.
    WordAction PickSet(const WordSetChoice& choice);
    /// One tick with the field's text (typing only). When a word is finished (bClearFields),
    /// the field holds Carried() from then on: the keys typed after the one that finished it,
    /// judged already as the next word's.
    TickResult Tick(std::string_view typed, int nElapsed);
    const std::string& Carried() const { return m_strCarried; }
    /// A paint found the mark request: records it.
    void RecordMark();

    WordMode Mode() const { return m_mode; }
    /// The run being typed or just ended; nullptr before the first set was chosen.
    const CWordRun* Run() const { return m_pRun.get(); }
    CWordRun* MutableRun() { return m_pRun.get(); }
    const WordSetChoice& Set() const { return m_set; }
    /// The words of a run.
    int RunWords() const { return m_nRunWords; }
    /// The chooser's highlighted set.
    const WordSetChoice& Highlighted() const { return m_highlighted; }
    const WordRunSummary& Summary() const { return m_summary; }
    /// Why the set in use is not the one chosen; empty when it is.
    const QString& Notice() const { return m_strNotice; }
    /// The run is of the words missed in the run before it, not of the set.
    bool IsMissedRun() const { return m_bMissedRun; }
    /// The summary shows every missed word in place of its figures.
    bool ShowsAllMissed() const { return m_bAllMissed; }
    /// The slowest words the summary names, at most this many.
    static constexpr size_t kSummaryWords = 5;
    /// A run of missed words gives each about this many times, the run's length at most.
    static constexpr int kMissedRepeats = 2;

private:
    WordAction Choose(const WordSetChoice& choice);
    void StartRun();
    WordAction StartMissedRun();
    WordAction SummaryKey(WordKey key);
    TickResult TypeTick(std::string_view typed, int nElapsed);
    void CarryOver(const std::string& next, TickResult& result);
    void EndRun();
    WordAction MoveHighlight(WordKey key);

    WordSessionLinks m_links;
    const int m_nRunWords;
    WordMode m_mode = WordMode::kChoosing;
    WordSetChoice m_set, m_highlighted;
    std::unique_ptr<CWordDeck> m_pDeck, m_pMissedDeck;
    bool m_bMissedRun = false;
    bool m_bAllMissed = false;
    std::unique_ptr<CWordRun> m_pRun;
    WordRunSummary m_summary;
    QString m_strNotice;
    std::string m_strCarried;
};

/// The set's words, then frequent words it lacks, at weight 1, until there are nAtLeast.
std::vector<WeightedWord> FilledUp(std::vector<WeightedWord> words,
                                   const std::vector<WeightedWord>& frequent, size_t nAtLeast);

/// The summary of a finished run, given the best speed of earlier runs of its set; it names
/// nSlowest of the slowest words.
WordRunSummary SummaryOf(const CWordRun& run, int nEarlierBest, size_t nSlowest);
