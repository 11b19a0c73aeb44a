#pragma once
#include <string>
#include <string_view>
#include <vector>

// Reading and writing gettext catalogues (.po and .pot files), as far as the game's texts need:
// comments, flags, msgctxt, msgid and msgstr; no plural forms.

struct TPoEntry {
    bool HasContext = false;
    std::string Context;
    std::string Id;
    std::string Translation;
    std::vector<std::string> Flags;     // "fuzzy", "c-format", ...
    std::vector<std::string> Comments;  // "#." lines, for the template
    int Line = 0;                       // where its msgid stands
    bool HasFlag(std::string_view flag) const;
};

// Parses the text of a catalogue; obsolete ("#~") entries are left out. False, with a message
// naming the line, when the text is not a catalogue.
bool ParsePo(std::string_view text, std::vector<TPoEntry>& entries, std::string& error);

// A PO string literal of bytes: quoted, with \\, \", \n, \r and \t escaped and every other
// control byte in octal.
std::string PoQuoted(std::string_view bytes);
// One entry as a catalogue writes it: comments, flags, msgctxt, msgid and msgstr.
std::string PoEntryText(const TPoEntry& entry);

// The placeholders of a text as the game's formatting reads them: "%s", "%d" and "%%", in order.
std::string Placeholders(std::string_view text);
