#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A text that a flag cannot be read from: an empty value. Stops the parse of a level text.
class EIndexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key/value index of one level text: one byte-string entry per KEY=VALUE line, in line
// order. An entry is the key's length (4 bytes, little-endian), the key, then the value.
class TIndexCollection {
public:
    void AddPair(const std::string& key, const std::string& value);
    int Count() const { return int(FEntries.size()); }
    std::string KeyAt(int n) const;
    std::string ValueAt(int n) const;
    // The first entry whose key equals the text byte for byte, or -1.
    int IndexOfKey(const std::string& key) const;
    // True unless the value starts with "0"; an empty value throws EIndexError.
    bool AsBool(int n) const;
    int32_t AsInt(int n) const;
    std::string AsText(int n) const { return ValueAt(n); }
    // Entry n as stored; throws EIndexError for an n outside the index.
    const std::string& Entry(int n) const;

private:
    size_t KeyLength(const std::string& entry) const;

    std::vector<std::string> FEntries;
};

// The integer a text stands for, 0 when it is none: blanks (char 32) in front, then an optional
// sign and decimal digits within the signed 32-bit range, or one of the prefixes "$", "x", "X",
// "0x", "0X" without a sign and hexadecimal digits read as an unsigned 32-bit pattern. Nothing
// may follow the digits.
int32_t AsIntText(const std::string& text);
// Like AsIntText, but tells whether the text is a number at all; value is set only then.
bool TryAsIntText(const std::string& text, int32_t& value);
