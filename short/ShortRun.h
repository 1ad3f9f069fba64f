#pragma once
// The short practice run: random sentences from the chosen text, typed one after another;
// each finished sentence gives its speed (현재타수), the highest (최고타수) and the
// average (평균타수) speed, and its error count (오타수). After the set number of
// sentences the run is over and the learner is asked whether to go on.
#include <string>
#include <vector>

#include "engine/PracticeRun.h"

class CShortRun : public CPracticeRun {
public:
    /// nRepeat sentences make one run (1 or less: every sentence ends a run).
    explicit CShortRun(int nRepeat);

    /// The sentences of the chosen text.
    void Load(std::vector<std::string> sentences) override;
    /// The first sentence, from the first 328 as the generator's range divided by 100.
    void Start();
    /// Another text: its sentences, the next sentence as after a finished one (which may
    /// end the run), and every figure back to 0; the run position carries on.
    TickResult ChangeText(std::vector<std::string> sentences);
    /// The learner chose to go on after a run: a new run on the same text.
    void Continue() { m_nRunPos = 0; }

    const std::string& TargetLine() const override {
        return m_strSentences[static_cast<size_t>(m_nSentence)];
    }

    int Best() const { return m_nBest; }
    int Current() const { return m_nCurrent; }
    int LastErrors() const { return m_nLastErrors; }
    int RunPos() const { return m_nRunPos; }

protected:
    TickResult FinishLine() override;

private:
    TickResult NextSentence(bool bNothingTyped);

    const int m_nRepeat;
    std::vector<std::string> m_strSentences;
    int m_nSentence = 0;
    int m_nRunPos = 0;  ///< sentences finished in the current run
    int m_nBest = 0;
    int m_nCurrent = 0;
    int m_nLastErrors = 0;
};
