#pragma once
// A simulated learner: strikes each key after a log-normal time around its own median, and
// now and then strikes a wrong key first. A real learner's median follows how people type:
// far keys, Shift and the digit row take longer, a new key is slow at first, each learner
// finds some keys easier than others, a key after the other hand's comes sooner than one
// after the same finger's, and an improving learner gets faster with practice; on uneven
// days each sitting has its own length and form and begins a little slow.
#include <cstdint>
#include <map>
#include <random>

#include "tools/drillsim/SimOptions.h"

class CKeyRun;

class CSimLearner {
public:
    explicit CSimLearner(const SimOptions& options);

    /// Strikes the run's next key (a wrong one first, at times); returns the keys pressed.
    int StrikeNext(CKeyRun& run);
    /// The day's keys are struck: the learner leaves, and comes back with StartDay.
    bool DayOver() const { return m_nDayLength > 0 && m_nDayStruck >= m_nDayLength; }
    /// A new sitting, hours after the last: its length and form drawn anew.
    void StartDay();

private:
    double MedianMs(char key) const;
    double Reach(char key) const;
    double Aptitude(char key) const;
    double Fresh(char key) const;
    double Flow(char key) const;
    double PracticeMs() const;
    char WrongKeyFor(char key);

    const SimOptions& m_options;
    std::mt19937 m_random;
    int64_t m_nNowMs = 1000;
    int m_nStruck = 0;                ///< keys struck so far, all days
    std::map<char, int> m_keyStruck;  ///< ... of each key
    char m_prev = 0;                  ///< the key struck last in this sitting
    double m_dDayForm = 1;            ///< the day's times over the usual
    int m_nDayLength = 0;             ///< keys this sitting; 0: one sitting for ever
    int m_nDayStruck = 0;
};
