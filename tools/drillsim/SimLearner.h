#pragma once
// A simulated learner: strikes each key after a log-normal time around its own median,
// and now and then strikes a wrong key first.
#include <cstdint>
#include <random>

#include "tools/drillsim/SimOptions.h"

class CKeyRun;

class CSimLearner {
public:
    explicit CSimLearner(const SimOptions& options);

    /// Strikes the run's next key (a wrong one first, at times); returns the keys pressed.
    int StrikeNext(CKeyRun& run);

private:
    double MedianMs(char key) const;
    char WrongKeyFor(char key);

    const SimOptions& m_options;
    std::mt19937 m_random;
    int64_t m_nNowMs = 1000;
};
