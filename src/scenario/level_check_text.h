#pragma once
#include <cstdint>
#include <string>

// Small text helpers of the level checker.

// A level text's bytes for a message: UTF-8, control bytes as \xNN, long texts cut with "...".
std::string EchoLevelText(const std::string& cp1251);
// The same between single quotes.
std::string QuotedLevelText(const std::string& cp1251);
// The text without the blanks and tabs at either end.
std::string TrimBlanks(const std::string& text);
// Why a value is not a whole number the game reads, npNone if it is one.
enum TNumberProblem : uint8_t {
    npNone,
    npEmpty,
    npEndsInBlank,
    npOutsideInt32,  // digits only, too many for 32 bits
    npLongHex,       // hexadecimal digits only, more than 8
    npNotNumber,
};
TNumberProblem NumberProblem(const std::string& value);
// True if a flag value that reads as on looks as if it was meant to be off (" 0", "no", ...).
bool FlagLooksOff(const std::string& value);
// True if the bytes are well-formed UTF-8 with at least one character beyond ASCII.
bool LooksLikeUtf8(const std::string& bytes);
