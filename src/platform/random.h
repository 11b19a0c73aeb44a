#pragma once
#include <cstdint>

// The program's one random generator, seeded from the clock at start-up; tests seed it.
void Randomize();                  // seed from the clock
void RandomSeed(uint32_t seed);    // a fixed seed
int32_t RandomInt(int32_t range);  // uniform in [0, range); 0 when range <= 0
double RandomReal();               // uniform in [0, 1)
