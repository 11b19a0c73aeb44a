/*
 * Turns catalogue text into a list of entries and writes entries back in the same notation.
 * ParsePo cuts the text into lines and passes each to ReadLine, which updates the one TReader that
 * lives through the whole parse. Quoted strings go through Unquote and ReadEscape into the field
 * the reader last started. An entry reaches the caller's list only in TReader::Finish, when a
 * blank line, a comment or a new keyword follows its msgstr, or the text ends. In the other
 * direction PoEntryText lays out the lines and PoQuoted escapes the strings.
 */
#include "po_file.h"

#include <cstdio>
#include <cstring>

namespace {

// Strips spaces and tabs only. The result is a view into the same characters, so it must not
// outlive them; text of blanks alone gives an empty view.
std::string_view Trim(std::string_view s) {
    const size_t from = s.find_first_not_of(" \t");
    if (from == std::string_view::npos) return {};
    return s.substr(from, s.find_last_not_of(" \t") - from + 1);
}

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The byte a one-letter escape stands for, or -1.
int LetterEscape(char c) {
    static const char kLetters[] = "nrtabfv\\\"";
    static const char kBytes[] = "\n\r\t\a\b\f\v\\\"";
    // strchr also finds the terminating zero, so a zero byte is kept out here; otherwise it would
    // pass as a known escape.
    const char* at = c ? std::strchr(kLetters, c) : nullptr;
    return at ? kBytes[at - kLetters] : -1;
}

// Reads the escape whose first character after the backslash is text[i], leaving i on its
// last character: a letter, up to three octal digits or \x and up to two hexadecimal digits.
bool ReadEscape(std::string_view text, size_t& i, std::string& out, std::string& why) {
    const char c = text[i];
    if (const int byte = LetterEscape(c); byte >= 0) {
        out += char(byte);
        return true;
    }
    const bool hex = c == 'x';
    if (!hex && !IsOctal(c)) return why = std::string("unknown escape \\") + c, false;
    int value = hex ? 0 : c - '0', digits = hex ? 0 : 1;
    const int base = hex ? 16 : 8, most = hex ? 2 : 3;
    // Looks at the next character before moving, so i ends on the last digit and the caller's ++i
    // goes on from there. The limit matters: \1012 is the byte 65 (1, 8, 65) followed by the
    // character 2.
    while (digits < most && i + 1 < text.size()) {
        const char next = text[i + 1];
        const int d = hex ? HexValue(next) : IsOctal(next) ? next - '0' : -1;
        if (d < 0) break;
        value = value * base + d;
        ++digits;
        ++i;
    }
    if (digits == 0) return why = "\\x needs a hexadecimal digit", false;
    // Three octal digits can reach 511, so only the low eight bits are kept: \777 gives 255.
    out += char(value & 0xFF);
    return true;
}

// The bytes of one quoted string that makes up the whole of text; false on a syntax error.
bool Unquote(std::string_view text, std::string& out, std::string& why) {
    text = Trim(text);
    // The size check is needed because a single quote character is both the first and the last
    // one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return why = "a quoted string was expected", false;
    text = text.substr(1, text.size() - 2);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') return why = "a quote inside a string must be written \\\"", false;
        if (c != '\\') {
            // Appends without ever clearing out, which is how continuation lines join into one
            // text.
            out += c;
        } else if (++i == text.size()) {
            // Happens for "abc\" where the final quote was taken off as the closing one and the
            // backslash has nothing left to escape.
            return why = "the string ends in a lone backslash", false;
        } else if (!ReadEscape(text, i, out, why)) {
            return false;
        }
    }
    return true;
}

enum TField { pfNone, pfContext, pfId, pfTranslation };

// The entry being read and where its next string continuation goes.
struct TReader {
    explicit TReader(std::vector<TPoEntry>& entries) : Entries(entries) {}
    std::vector<TPoEntry>& Entries;
    TPoEntry Entry;
    TField Last = pfNone;
    bool HasId = false, HasTranslation = false;

    bool Started() const { return Last != pfNone; }
    // Without a msgstr the entry is dropped, so comments and flags cut off by a blank line do not
    // stick to the next entry. The reset also gives the moved-from Entry a known state again.
    void Finish() {
        if (HasTranslation) Entries.push_back(std::move(Entry));
        Entry = TPoEntry();
        Last = pfNone;
        HasId = HasTranslation = false;
    }
    // Rule out pfNone before calling: it would select the translation.
    std::string* Field(TField f) {
        return f == pfContext ? &Entry.Context : f == pfId ? &Entry.Id : &Entry.Translation;
    }
};

std::vector<std::string> SplitFlags(std::string_view list) {
    std::vector<std::string> flags;
    // For "fuzzy, c-format" the commas are taken at 5 and then at 15, the size; from becomes 16
    // and the loop ends. Empty pieces, as in "a,,b", are skipped.
    for (size_t from = 0; from <= list.size();) {
        const size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view flag = Trim(list.substr(from, comma - from));
        if (!flag.empty()) flags.emplace_back(flag);
        from = comma + 1;
    }
    return flags;
}

// One keyword line: which field it starts, and its string; pfNone for an unknown keyword.
TField Keyword(std::string_view line, std::string_view& rest) {
    static const struct {
        const char* Word;
        TField Field;
    } kWords[] = {{"msgctxt", pfContext}, {"msgid", pfId}, {"msgstr", pfTranslation}};
    for (const auto& w : kWords) {
        const std::string_view word = w.Word;
        // The blank after the word is required, so msgid_plural does not pass for msgid. It stays
        // in rest, where Unquote trims it.
        if (line.substr(0, word.size()) == word && line.size() > word.size() &&
            (line[word.size()] == ' ' || line[word.size()] == '\t')) {
            rest = line.substr(word.size());
            return w.Field;
        }
    }
    return pfNone;
}

// Reads one line into the reader; false with why on an error.
bool ReadLine(TReader& r, std::string_view line, int number, std::string& why) {
    line = Trim(line);
    const bool complete = r.HasTranslation;
    if (line.empty()) {
        if (r.Started() && !complete) return why = "an entry without msgstr", false;
        r.Finish();
        return true;
    }
    if (line[0] == '#') {
        // Returns before anything is finished, so an obsolete line leaves the entry being read
        // untouched.
        if (line.substr(0, 2) == "#~") return true;  // obsolete
        // A comment after a msgstr belongs to the next entry, so the finished one must be stored
        // before flags or comments are added.
        if (complete) r.Finish();
        if (r.Started()) return why = "a comment inside an entry", false;
        if (line.substr(0, 2) == "#,") {
            for (std::string& f : SplitFlags(line.substr(2))) r.Entry.Flags.push_back(f);
        } else if (line.substr(0, 2) == "#.") {
            r.Entry.Comments.emplace_back(Trim(line.substr(2)));
        }
        return true;
    }
    if (line[0] == '"') {
        if (!r.Started()) return why = "a string continues no keyword", false;
        return Unquote(line, *r.Field(r.Last), why);
    }
    // Keyword would reject these too, but only as unknown; testing first gives the translator the
    // real reason.
    if (line.substr(0, 12) == "msgid_plural" || line.substr(0, 7) == "msgstr[")
        return why = "plural forms are not used by the game", false;
    std::string_view rest;
    const TField field = Keyword(line, rest);
    if (field == pfNone) return why = "unknown keyword", false;
    // A new msgctxt or msgid closes a complete entry even without a blank line between them. A
    // second msgstr does not, so it runs into the error below.
    if (complete && field != pfTranslation) r.Finish();
    if (field == pfContext) {
        if (r.Started()) return why = "msgctxt must come first in an entry", false;
        // Set apart from the text, so that an empty msgctxt still differs from none.
        r.Entry.HasContext = true;
    } else if (field == pfId) {
        if (r.HasId) return why = "a second msgid in one entry", false;
        r.HasId = true;
        r.Entry.Line = number;
    } else {
        if (!r.HasId) return why = "msgstr without msgid", false;
        if (r.HasTranslation) return why = "a second msgstr in one entry", false;
        r.HasTranslation = true;
    }
    r.Last = field;
    return Unquote(rest, *r.Field(field), why);
}

}  // namespace

bool TPoEntry::HasFlag(std::string_view flag) const {
    for (const std::string& f : Flags)
        if (f == flag) return true;
    return false;
}

// On failure entries keeps those finished before the faulty line, so callers must go by the
// result.
bool ParsePo(std::string_view text, std::vector<TPoEntry>& entries, std::string& error) {
    entries.clear();
    TReader reader(entries);
    int number = 0;
    for (size_t from = 0; from < text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        std::string_view line = text.substr(from, end - from);
        // Trim leaves a carriage return in place, and it would hide the closing quote from
        // Unquote.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        from = end + 1;
        std::string why;
        if (!ReadLine(reader, line, ++number, why)) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    if (reader.Started() && !reader.HasTranslation) {
        error = "line " + std::to_string(number) + ": the last entry has no msgstr";
        return false;
    }
    // The last entry may have no blank line after it, so it is stored here.
    reader.Finish();
    return true;
}

std::string PoQuoted(std::string_view bytes) {
    std::string out = "\"";
    for (char c : bytes) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Compared as unsigned, so bytes from 128 up, such as those of UTF-8 letters, pass
                // unchanged even where char is signed.
                if (uint8_t(c) < 32 || c == 127) {
                    char octal[8];
                    // Always three digits, so a digit that follows is not read as part of the
                    // escape: byte 1 and then "2" gives \0012.
                    std::snprintf(octal, sizeof octal, "\\%03o", unsigned(uint8_t(c)));
                    out += octal;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string PoEntryText(const TPoEntry& entry) {
    std::string out;
    for (const std::string& comment : entry.Comments) out += "#. " + comment + "\n";
    if (!entry.Flags.empty()) {
        out += "#,";
        for (size_t i = 0; i < entry.Flags.size(); ++i) out += (i ? ", " : " ") + entry.Flags[i];
        out += "\n";
    }
    if (entry.HasContext) out += "msgctxt " + PoQuoted(entry.Context) + "\n";
    out += "msgid " + PoQuoted(entry.Id) + "\n";
    out += "msgstr " + PoQuoted(entry.Translation) + "\n";
    return out;
}

std::string Placeholders(std::string_view text) {
    std::string out;
    // Steps over both characters of a match, so "%%s" yields "%%" and not "%s" as well. A % at the
    // very end or before another character is ignored.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '%') continue;
        const char spec = text[i + 1];
        if (spec == 's' || spec == 'd' || spec == '%') {
            out += '%';
            out += spec;
            ++i;
        }
    }
    return out;
}
