#include "tools/drillsim/SimLearner.h"

#include <cmath>

#include "keys/KeyRun.h"

namespace {
constexpr const char* kWrongKeys = "qwertyuiopasdfghjklzxcvbnm";
}  // namespace

CSimLearner::CSimLearner(const SimOptions& options)
    : m_options(options), m_random(options.nSeed * 7919u + 1) {}

double CSimLearner::MedianMs(char key) const {
    const auto it = m_options.slowMs.find(key);
    return it == m_options.slowMs.end() ? m_options.dMs : it->second;
}

char CSimLearner::WrongKeyFor(char key) {
    std::uniform_int_distribution<int> pick(0, 25);
    char wrong = key;
    while (wrong == key) wrong = kWrongKeys[pick(m_random)];
    return wrong;
}

int CSimLearner::StrikeNext(CKeyRun& run) {
    const char key = run.Expected();
    std::lognormal_distribution<double> spread(0, m_options.dNoise);
    const auto nMs = int64_t(std::lround(MedianMs(key) * spread(m_random)));
    int nPressed = 1;
    if (std::bernoulli_distribution(m_options.dMiss)(m_random)) {
        run.Press(WrongKeyFor(key), m_nNowMs + nMs / 2);
        ++nPressed;
    }
    m_nNowMs += std::max<int64_t>(nMs, 1);
    run.Press(key, m_nNowMs);
    return nPressed;
}
