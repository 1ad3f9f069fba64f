#pragma once
// The program's random generator: integers from 0 to 32767, seeded once. Every random
// choice of the program comes from it, so that a run with the same seed repeats.
#include <cstdint>

/// Seeds the generator (with the time in seconds at start, or a fixed value in tests).
void SeedRandom(unsigned nSeed);
/// Next number, uniformly from 0 to 32767.
int NextRandom();
/// A seed for a generator of its own (a drill's lines), drawn from this one.
uint32_t NextSeed();
