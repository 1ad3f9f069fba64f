#pragma once
// How long to wait before trying the server again: twice as long after each failure, from
// a first wait to a longest, each wait shifted at random by up to a quarter so that a
// room of computers that lost the server together do not all come back at once.
#include <chrono>
#include <random>

class CBackoff {
public:
    using Millis = std::chrono::milliseconds;
    CBackoff(Millis first, Millis longest, unsigned nSeed = std::random_device{}())
        : m_first(first), m_longest(longest), m_random(nSeed) {}

    /// The wait after one more failure.
    Millis Next();
    /// After a success: the next failure waits the first wait again.
    void Reset() { m_nFailures = 0; }

private:
    Millis m_first, m_longest;
    std::minstd_rand m_random;
    int m_nFailures = 0;
};
