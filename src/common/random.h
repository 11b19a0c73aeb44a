#pragma once
#include <cstdint>
#include <random>

// The program's one random generator, seeded from the clock once, when the main window is
// created; tests and replays seed it.
void Randomize();                  // seed from the clock
void RandomSeed(uint32_t seed);    // a fixed seed
uint32_t LastRandomSeed();         // the seed given last, by either of the two above
int32_t RandomInt(int32_t range);  // uniform in [0, range); 0 when range <= 0

std::mt19937& RandomGenerator();

// Uniform in [0, 1): 32 random bits scaled, never 1.
inline double RandomReal() { return double(RandomGenerator()()) / 4294967296.0; }
