#pragma once
#include <string>

// The game's numbered texts (Windows-1251 bytes), set up once at start-up and read-only after.
constexpr int kTextCount = 60;

// Seeds the random generator from the clock, then fills every slot.
void SetupTextTable();
// Slot k; empty for an empty slot or a number outside 0..59.
const std::string& Text(int k);

// Environment variable that replaces the built-in certificate key (text 49).
constexpr const char* kCertificateKeyVariable = "ZOP_CERTIFICATE_KEY";
