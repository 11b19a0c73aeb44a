#pragma once
#include <string>
#include <string_view>

#include "common/source_texts.h"

// The game's numbered texts (Windows-1251 bytes), set up once at start-up and read-only after,
// in the language the player's environment asks for. Only shown texts are translated: file
// names, stored values and the certificate key are the same in every language.
constexpr int kTextCount = 60;

// Seeds the random generator from the clock, then fills every slot in the chosen language
// (see common/language.h).
void SetupTextTable();
// The same in the given language: "ru" (the source) or a compiled catalogue's code; any other
// code gives Russian.
void SetupTextTable(std::string_view language);
// The language the table was set up in.
const std::string& TextLanguage();

// Slot k; empty for an empty slot or a number outside 0..59.
const std::string& Text(int k);
// A shown text outside the numbered table (cp1251).
const std::string& Phrase(TPhrase phrase);
// A level's name as shown: a shipped level's name in the table's language, any other name
// (cp1251) as written.
std::string ShownLevelName(const std::string& name);

// Environment variable that replaces the built-in certificate key (txCertificateKey).
constexpr const char* kCertificateKeyVariable = "ZOP_CERTIFICATE_KEY";
