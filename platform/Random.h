#pragma once
// The program's random generator: integers from 0 to 32767, seeded once.

/// Seeds the generator (with the time in seconds at start, or a fixed value in tests).
void SeedRandom(unsigned nSeed);
/// Next number, uniformly from 0 to 32767.
int NextRandom();
