/*
 * Keeps key and value pairs in a list, each packed into one string: a four-byte key length, the
 * key, then the value. KeyAt and ValueAt unpack an entry, relying on Entry to reject a bad index
 * and on KeyLength to keep the stored length within the entry. Values can also be read as flags or
 * as decimal or hexadecimal numbers.
 */
#include "scenario/index_collection.h"

#include "resources/bytes.h"

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of a hexadecimal prefix at position at, or 0.
size_t HexPrefixLength(const std::string& text, size_t at) {
    // Accepts $FF and xFF; the form 0xFF is matched below.
    if (at < text.size() && (text[at] == '$' || text[at] == 'x' || text[at] == 'X')) return 1;
    if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
        return 2;
    return 0;
}

// Hexadecimal digits from at to the end, as a 32-bit pattern; false if none or too many.
bool ReadHex(const std::string& text, size_t at, uint32_t& value) {
    if (at >= text.size()) return false;
    uint64_t v = 0;
    for (; at < text.size(); ++at) {
        int d = HexDigit(text[at]);
        if (d < 0) return false;
        v = v * 16 + uint64_t(d);
        // Checked after each digit, so v cannot wrap however long the text is, and leading zeros
        // do no harm.
        if (v > 0xFFFFFFFFull) return false;
    }
    value = uint32_t(v);
    return true;
}

// Decimal digits from at to the end, signed; false if none or outside the 32-bit range.
bool ReadDecimal(const std::string& text, size_t at, bool negative, int32_t& value) {
    if (at >= text.size()) return false;
    // The negative range reaches one further, so -2147483648 is accepted and 2147483648 is not.
    const int64_t bound = negative ? 2147483648ll : 2147483647ll;
    int64_t v = 0;
    for (; at < text.size(); ++at) {
        char c = text[at];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        if (v > bound) return false;
    }
    value = int32_t(negative ? -v : v);
    return true;
}

}  // namespace

// Leading spaces are skipped, but anything after the digits is refused. A sign works only with
// decimals, so -$10 fails. On failure value is left unchanged.
bool TryAsIntText(const std::string& text, int32_t& value) {
    size_t at = 0;
    while (at < text.size() && text[at] == ' ') ++at;
    if (size_t prefix = HexPrefixLength(text, at)) {
        uint32_t pattern = 0;
        if (!ReadHex(text, at + prefix, pattern)) return false;
        // The pattern is reinterpreted as signed: $FFFFFFFF gives -1.
        value = int32_t(pattern);
        return true;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    return ReadDecimal(text, at, negative, value);
}

// Unreadable text gives 0, just like a real zero; TryAsIntText tells them apart.
int32_t AsIntText(const std::string& text) {
    int32_t value = 0;
    return TryAsIntText(text, value) ? value : 0;
}

void TIndexCollection::AddPair(const std::string& key, const std::string& value) {
    // Duplicate keys are not looked for; IndexOfKey finds the first.
    FEntries.push_back(IntToBytes(int32_t(key.size())) + key + value);
}

const std::string& TIndexCollection::Entry(int n) const {
    if (n < 0 || n >= Count()) throw EIndexError("index entry out of range");
    return FEntries[size_t(n)];
}

// The stored key length, kept within the entry.
size_t TIndexCollection::KeyLength(const std::string& entry) const {
    int32_t length = BytesToInt(entry.substr(0, 4));
    size_t room = entry.size() >= 4 ? entry.size() - 4 : 0;
    if (length < 0) return 0;
    // A stored length of 10 in a seven-byte entry is cut to the 3 bytes that follow the length.
    return size_t(length) < room ? size_t(length) : room;
}

std::string TIndexCollection::KeyAt(int n) const {
    const std::string& entry = Entry(n);
    // substr throws when it starts past the end, hence the smaller start for entries under four
    // bytes.
    return entry.substr(entry.size() < 4 ? entry.size() : 4, KeyLength(entry));
}

std::string TIndexCollection::ValueAt(int n) const {
    const std::string& entry = Entry(n);
    size_t start = 4 + KeyLength(entry);
    return start < entry.size() ? entry.substr(start) : std::string();
}

int TIndexCollection::IndexOfKey(const std::string& key) const {
    for (int n = 0; n < Count(); ++n) {
        const std::string& entry = FEntries[size_t(n)];
        // Comparing lengths first keeps a key from matching a longer one that begins with it.
        if (KeyLength(entry) == key.size() && entry.compare(4, key.size(), key) == 0) return n;
    }
    return -1;
}

bool TIndexCollection::AsBool(int n) const {
    std::string value = ValueAt(n);
    if (value.empty()) throw EIndexError("empty flag value");
    // Only the first character counts: "01" is false and "no" is true.
    return value[0] != '0';
}

int32_t TIndexCollection::AsInt(int n) const { return AsIntText(ValueAt(n)); }
