#pragma once
// A run of word practice without a screen: words drawn from a set one after another, each
// typed in the field and ended by Space or Enter however much of it was typed, judged by the
// same check step as sentences: letters typed past the word are rung as they come, and what
// is missing when the word ends counts as errors. Each finished word gives its speed; the
// run sums speed and accuracy and ends after its length in words.
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/PracticeRun.h"

/// The words after the current one the screen shows.
inline constexpr size_t kUpcomingWords = 4;

/// Where the first Space or Enter (a CR in the field) in the typed text lies; npos for none.
size_t WordEnd(std::string_view typed);

/// One finished word.
struct WordResult {
    QString word;
    int nStrokes = 0;
    int nTicks = 0;  ///< 10 ms units
    int nSpeed = 0;  ///< strokes per minute
    int nJudged = 0;
    int nErrors = 0;
    /// Of nErrors, those found as the word ended: its last syllable wrong, letters missing.
    int nEndErrors = 0;
};

class CWordRun : public CPracticeRun {
public:
    using NextWord = std::function<QString(const QString& previous)>;
    /// nLength words make the run; next draws each word from the set.
    CWordRun(const ScreenConstants& marks, int nLength, NextWord next);

    /// Not used: the run's words come from its set.
    void Load(std::vector<std::string> /*lines*/) override {}
    /// One tick with the field's text; a finished word joins Results().
    TickResult TypeTick(std::string_view typed, int nElapsed);

    /// The word as the check step judges it: followed by bytes no key types, so that every
    /// letter typed past the word is wrong.
    const std::string& TargetLine() const override { return m_strJudged; }
    const QString& Word() const { return m_queue.front().text; }
    /// The words after the current one, at most kUpcomingWords.
    std::vector<QString> Upcoming() const;

    const std::vector<WordResult>& Results() const { return m_results; }
    int Length() const { return m_nLength; }
    int Done() const { return static_cast<int>(m_results.size()); }
    bool IsOver() const { return Done() >= m_nLength; }
    /// Strokes a minute over the run's words so far.
    int Speed() const;
    /// Characters typed right over those judged, in per cent; 100 before any.
    int Accuracy() const;

protected:
    bool Finishes(std::string_view typed, const StepResult& step) const override;
    TickResult FinishLine() override;

private:
    struct Queued {
        QString text;
        std::string bytes;  ///< code page 949
    };
    void Fill();

    const int m_nLength;
    NextWord m_next;
    std::deque<Queued> m_queue;
    std::string m_strJudged;
    QString m_strFinishing;  ///< the word the tick finished
    std::vector<WordResult> m_results;
};
