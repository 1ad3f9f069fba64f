#include "class/Backoff.h"

#include <algorithm>

CBackoff::Millis CBackoff::Next() {
    const int nDoublings = std::min(m_nFailures++, 30);
    const long long nBase = std::min<long long>(m_first.count() << nDoublings, m_longest.count());
    std::uniform_int_distribution<long long> shift(-nBase / 4, nBase / 4);
    return Millis(std::max<long long>(1, nBase + shift(m_random)));
}
