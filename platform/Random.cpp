#include "platform/Random.h"

// A linear congruential generator whose high bits give 15-bit results.
namespace {
unsigned g_nRandomState = 1;
}

void SeedRandom(unsigned nSeed) { g_nRandomState = nSeed; }

int NextRandom() {
    g_nRandomState = g_nRandomState * 214013u + 2531011u;
    return static_cast<int>((g_nRandomState >> 16) & 0x7FFF);
}

uint32_t NextSeed() {
    const auto nHigh = static_cast<uint32_t>(NextRandom());
    return nHigh << 15 | static_cast<uint32_t>(NextRandom());
}
