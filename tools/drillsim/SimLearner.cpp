#include "tools/drillsim/SimLearner.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "keyboard/KeyPlace.h"
#include "keys/KeyRun.h"

namespace {

constexpr const char* kWrongKeys = "qwertyuiopasdfghjklzxcvbnm";

// What a key costs over a home-row key under the index finger, added up: the weaker the
// finger, the further from home, the slower; Shift (a second key, the other hand) and the
// digit row (far, and often found by looking) most. The broad findings of typing studies;
// the sizes are ours.
constexpr double kFingerCost[kFingerCount] = {0.25, 0.12, 0.03, 0, 0, 0.03, 0.12, 0.25, 0};
constexpr double kRowCost[kKeyRows] = {0.5, 0.12, 0, 0.2, 0};
constexpr double kShiftCost = 0.45;
constexpr double kStretchCost = 0.1;  // the index finger's inner column, the pinky's outer ones
// Each learner has keys of their own that come easier or harder (log-normal sigma).
constexpr double kAptitudeSpread = 0.12;
// A new key's first strikes take this much longer, half of it gone after kFreshStrikes.
constexpr double kFreshCost = 0.8;
constexpr double kFreshStrikes = 20;
// After the other hand's key a key comes sooner; after the same finger's (another key) later.
constexpr double kOtherHand = 0.93, kSameHand = 1.05, kSameFinger = 1.3, kRepeat = 0.9;
// A day's form (log-normal sigma), and a sitting's first keys slower by this, half gone
// after kWarmStrikes.
constexpr double kDaySpread = 0.1, kWarmCost = 0.15, kWarmStrikes = 30;
// Hours between sittings: the first key of a day is no time to strike.
constexpr int64_t kNightMs = 8 * 3600 * 1000;

}  // namespace

CSimLearner::CSimLearner(const SimOptions& options)
    : m_options(options), m_random(options.nSeed * 7919u + 1) {
    if (m_options.nDayMin > 0) StartDay();
}

void CSimLearner::StartDay() {
    std::uniform_int_distribution<int> length(m_options.nDayMin, m_options.nDayMax);
    m_nDayLength = length(m_random);
    m_dDayForm = std::lognormal_distribution<double>(0, kDaySpread)(m_random);
    m_nDayStruck = 0;
    m_prev = 0;
    m_nNowMs += kNightMs;
}

double CSimLearner::Reach(char key) const {
    const auto place = PlaceOf(key);
    if (!place || key == ' ') return 1;
    double dCost = kFingerCost[int(FingerOf(key))] + kRowCost[place->nRow];
    if (place->bShift) dCost += kShiftCost;
    if (IsStretch(key)) dCost += kStretchCost;
    return 1 + m_options.dReach * dCost;
}

// Drawn from the seed and the key alone, so that a key's ease does not hang on when it came.
double CSimLearner::Aptitude(char key) const {
    std::mt19937 random(m_options.nSeed * 131u + uint32_t(uint8_t(key)));
    return std::lognormal_distribution<double>(0, kAptitudeSpread)(random);
}

double CSimLearner::Fresh(char key) const {
    const auto it = m_keyStruck.find(key);
    const double dStruck = it == m_keyStruck.end() ? 0 : it->second;
    return 1 + kFreshCost * kFreshStrikes / (kFreshStrikes + dStruck);
}

// From the key struck before: the hands' and fingers' movement from one key to the next.
double CSimLearner::Flow(char key) const {
    if (m_prev == 0 || m_prev == ' ' || key == ' ') return 1;
    if (PlainKey(m_prev) == PlainKey(key)) return kRepeat;
    const Finger prev = FingerOf(m_prev), next = FingerOf(key);
    if (prev == next) return kSameFinger;
    return IsLeftHand(prev) == IsLeftHand(next) ? kSameHand : kOtherHand;
}

// An improving learner comes nearer their final speed the more keys they have struck (a
// hyperbola: fast at first, slower later, as practice curves go).
double CSimLearner::PracticeMs() const {
    if (m_options.dStartMs <= 0) return m_options.dMs;
    const double dHalf = m_options.nLearnKeys;
    return m_options.dMs + (m_options.dStartMs - m_options.dMs) * dHalf / (dHalf + m_nStruck);
}

double CSimLearner::MedianMs(char key) const {
    const auto slow = m_options.slowMs.find(key);
    if (m_options.bPlain) return slow == m_options.slowMs.end() ? m_options.dMs : slow->second;
    const double dPractice = PracticeMs();
    const double dKey = slow == m_options.slowMs.end() ? dPractice * Reach(key) * Aptitude(key)
                                                       : slow->second * dPractice / m_options.dMs;
    const double dWarm =
        m_nDayLength > 0 ? 1 + kWarmCost * kWarmStrikes / (kWarmStrikes + m_nDayStruck) : 1;
    return dKey * Fresh(key) * Flow(key) * m_dDayForm * dWarm;
}

// A plain learner hits any letter; a real one, a neighbour of the key.
char CSimLearner::WrongKeyFor(char key) {
    const auto place = PlaceOf(key);
    if (m_options.bPlain || !place || place->nRow == 4) {
        std::uniform_int_distribution<int> pick(0, 25);
        char wrong = key;
        while (wrong == key) wrong = kWrongKeys[pick(m_random)];
        return wrong;
    }
    const int nWidth = int(std::strlen(RowKeys(place->nRow)));
    const bool bLeft = place->nColumn > 0 &&
                       (place->nColumn == nWidth - 1 || std::bernoulli_distribution(0.5)(m_random));
    return KeyAt(place->nRow, place->nColumn + (bLeft ? -1 : 1), place->bShift);
}

int CSimLearner::StrikeNext(CKeyRun& run) {
    const char key = run.Expected();
    std::lognormal_distribution<double> spread(0, m_options.dNoise);
    const auto nMs = int64_t(std::lround(MedianMs(key) * spread(m_random)));
    // Misses grow with the reach and the newness of a key, as slowness does.
    const double dMiss = m_options.bPlain
                             ? m_options.dMiss
                             : std::min(0.5, m_options.dMiss * Reach(key) * Fresh(key));
    int nPressed = 1;
    if (std::bernoulli_distribution(dMiss)(m_random)) {
        run.Press(WrongKeyFor(key), m_nNowMs + nMs / 2);
        ++nPressed;
    }
    m_nNowMs += std::max<int64_t>(nMs, 1);
    run.Press(key, m_nNowMs);
    ++m_nStruck;
    ++m_keyStruck[key];
    ++m_nDayStruck;
    m_prev = key;
    return nPressed;
}
