/*
 * Turns a recorded game into text and back, and computes the checksums and hashes kept with it.
 * ParseRecording takes the header lines in a fixed order, then ParseBody takes the events up to
 * the end line and the checks and final text after it. One TReader carries the position, line
 * number and failure state through all these steps, and a number is held to its range before it
 * enters the recording. FormatRecording writes the same lines in the same order, so a change to
 * the format has to be made on both sides.
 */
#include "app/recording.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

// A text beyond one of these limits is refused, not cut short. kMaxTick and kMaxCoordinate also
// fit the 32-bit fields of an event, so the casts after Number lose nothing.
constexpr size_t kMaxLine = 1u << 20;
constexpr size_t kMaxEvents = 8u << 20;
constexpr size_t kMaxNames = 4096;
constexpr size_t kMaxName = 4096;
constexpr size_t kMaxFinal = 4096;
constexpr uint32_t kMaxTick = 1u << 30;
constexpr int32_t kMaxCoordinate = 1 << 20;

const char kHex[] = "0123456789abcdef";

// Makes a name a single word, so that Words cannot split it: "a b.lev" becomes "a%20b.lev" and a
// percent sign becomes "%25". The loop variable is unsigned so that bytes from 0x80 up fail the
// range test and give two valid indexes into kHex.
std::string Escaped(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
        if (c > ' ' && c < 0x7f && c != '%') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out.empty() ? "%" : out;  // a lone % stands for the empty name
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A name a recording may give the game: a plain file name of the game's folder, as the menu
// lists them; never a path elsewhere, so a recording cannot make the game read other files.
bool IsPlainFileName(const std::string& name) {
    // The explicit length 2 keeps the zero byte in the searched set; without it the literal would
    // end after the slash.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

// Undoes Escaped. On false, `name` may hold the part decoded so far.
bool Unescaped(const std::string& word, std::string& name) {
    name.clear();
    if (word == "%") return true;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            name += word[i];
            continue;
        }
        // Both digits must be inside the word: "%4" has size 2, so i + 2 reaches the size and the
        // word is refused.
        if (i + 2 >= word.size()) return false;
        const int hi = HexDigit(word[i + 1]), lo = HexDigit(word[i + 2]);
        if (hi < 0 || lo < 0) return false;
        name += char(hi * 16 + lo);
        i += 2;
    }
    // The limit counts decoded bytes, so the escaped word may be up to three times as long.
    return name.size() <= kMaxName;
}

// Runs of spaces count as one separator and a blank line gives no words, so callers must check the
// count before they look at the first word.
std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ') ++at;
        const size_t start = at;
        while (at < line.size() && line[at] != ' ') ++at;
        if (at > start) words.push_back(line.substr(start, at - start));
    }
    return words;
}

// A whole decimal number in [min, max], nothing else.
bool Number(const std::string& word, int64_t min, int64_t max, int64_t& value) {
    // Twelve characters hold every range used here and stay far below the 64-bit limit, so strtoll
    // cannot overflow.
    if (word.empty() || word.size() > 12) return false;
    size_t i = word[0] == '-' ? 1 : 0;
    if (i == word.size()) return false;
    for (size_t k = i; k < word.size(); ++k)
        if (word[k] < '0' || word[k] > '9') return false;
    value = std::strtoll(word.c_str(), nullptr, 10);
    return value >= min && value <= max;
}

// The digit count must match exactly. At most 16 digits fit: each one shifts the value up by four
// bits.
bool Hex(const std::string& word, size_t digits, uint64_t& value) {
    if (word.size() != digits) return false;
    value = 0;
    for (char c : word) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        value = value << 4 | uint64_t(d);
    }
    return true;
}

// Fills from the right and pads with zeros: 0x1f with 4 digits gives "001f". Bits above the asked
// digits are dropped.
std::string HexOf(uint64_t value, int digits) {
    std::string s(size_t(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) s[size_t(i)] = kHex[value & 15];
    return s;
}

// Hands out the text line by line and remembers where it is for error messages. It keeps
// references to the text and the error string, so both must outlive it.
class TReader {
public:
    TReader(const std::string& text, std::string& error) : FText(text), FError(error) {}

    // False means either the end of the text or a line that is too long; Failed tells the two
    // apart.
    bool Next(std::vector<std::string>& words) {
        if (FAt >= FText.size()) return false;
        size_t end = FText.find('\n', FAt);
        if (end == std::string::npos) end = FText.size();
        std::string line = FText.substr(FAt, end - FAt);
        // After a last line without a newline this lies one past the size, which the test at the
        // top takes as the end.
        FAt = end + 1;
        ++FLine;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kMaxLine) return Fail("line too long");
        FLast = line;
        words = Words(line);
        return true;
    }
    // Returns false so that a caller can fail and return in one statement. A later call replaces
    // the message, so the outermost reason is the one reported.
    bool Fail(const std::string& why) {
        FError = "line " + std::to_string(FLine) + ": " + why;
        FFailed = true;
        return false;
    }
    bool Failed() const { return FFailed; }
    const std::string& Line() const { return FLast; }

private:
    const std::string& FText;
    std::string& FError;
    size_t FAt = 0;
    int FLine = 0;
    bool FFailed = false;
    std::string FLast;
};

// Reads one header line, which must have exactly `count` words, the key included. The count is
// tested first, so a blank line never reaches w[0].
bool Header(TReader& in, const char* key, size_t count, std::vector<std::string>& w) {
    if (!in.Next(w)) return in.Failed() ? false : in.Fail(std::string("missing ") + key);
    if (w.size() != count || w[0] != key) return in.Fail(std::string("expected ") + key);
    return true;
}

// Fills `e` from the words of one line. `lastTick` is the lower bound for the tick: several events
// may share a tick, but none may go back.
bool ParseEvent(TReader& in, const std::vector<std::string>& w, uint32_t lastTick,
                TRecordedEvent& e) {
    int64_t tick = 0, a = 0, b = 0;
    if (w.size() < 2 || !Number(w[0], lastTick, kMaxTick, tick)) return in.Fail("bad tick");
    e.Tick = uint32_t(tick);
    const std::string& kind = w[1];
    if (kind == "key" || kind == "char") {
        const int64_t most = kind == "key" ? 0xffff : 0xff;
        if (w.size() != 4 || !Number(w[2], 0, most, a) || !Number(w[3], 0, 1, b))
            return in.Fail("bad " + kind);
        e.Kind = kind == "key" ? rkKeyDown : rkKeyPress;
        e.A = int32_t(a);
        e.Repeat = b == 1;
    } else if (kind == "click" || kind == "move" || kind == "up" ||
               (kind == "pointer" && w.size() == 4)) {
        // A pointer line with four words carries coordinates and is handled here; "pointer none"
        // has three and falls to the next branch.
        if (w.size() != 4 || !Number(w[2], -kMaxCoordinate, kMaxCoordinate, a) ||
            !Number(w[3], -kMaxCoordinate, kMaxCoordinate, b))
            return in.Fail("bad " + kind);
        e.Kind = kind == "click"  ? rkClick
                 : kind == "move" ? rkMove
                 : kind == "up"   ? rkRelease
                                  : rkPointer;
        e.A = int32_t(a);
        e.B = int32_t(b);
    } else if (kind == "pointer") {
        if (w.size() != 3 || w[2] != "none") return in.Fail("bad pointer");
        e.Kind = rkNoPointer;
    } else if (kind == "close") {
        if (w.size() != 2) return in.Fail("bad close");
        e.Kind = rkClose;
    } else if (kind == "focus") {
        if (w.size() != 3 || !Number(w[2], 0, 1, a)) return in.Fail("bad focus");
        e.Kind = rkFocus;
        e.A = int32_t(a);
    } else if (kind == "list") {
        // The count must agree with the words that follow: "41 list 2 a.lev b.lev" has 5 words, 3
        // + 2. Number bounds the count before it is used as a size.
        if (w.size() < 3 || !Number(w[2], 0, kMaxNames, a) || w.size() != size_t(3 + a))
            return in.Fail("bad list");
        e.Kind = rkListing;
        e.Names.resize(size_t(a));
        for (size_t i = 0; i < e.Names.size(); ++i)
            if (!Unescaped(w[3 + i], e.Names[i]) || !IsPlainFileName(e.Names[i]))
                return in.Fail("bad name");
    } else {
        return in.Fail("unknown event " + kind);
    }
    return true;
}

bool ParseBody(TReader& in, TRecording& r) {
    std::vector<std::string> w;
    uint32_t lastTick = 0;
    while (true) {
        if (!in.Next(w)) return in.Failed() ? false : in.Fail("missing end");
        // An event starts with its tick, so a first word "end" cannot be mistaken for one.
        if (w.size() == 2 && w[0] == "end") break;
        if (r.Events.size() >= kMaxEvents) return in.Fail("too many events");
        TRecordedEvent e;
        if (!ParseEvent(in, w, lastTick, e)) return false;
        lastTick = e.Tick;
        r.Events.push_back(std::move(e));
    }
    int64_t end = 0;
    // The recording cannot end before its last event.
    if (!Number(w[1], lastTick, kMaxTick, end)) return in.Fail("bad end");
    r.EndTick = uint32_t(end);
    uint32_t lastCheck = 0;
    while (in.Next(w)) {
        // Blank lines are let through only after the end line; among the events they fail as a bad
        // tick.
        if (w.empty()) continue;
        if (w[0] == "check") {
            int64_t tick = 0;
            uint64_t frame = 0, sounds = 0;
            // Checks are in tick order too, and none lies beyond the end tick.
            if (w.size() != 4 || !Number(w[1], lastCheck, r.EndTick, tick) ||
                !Hex(w[2], 16, frame) || !Hex(w[3], 16, sounds))
                return in.Fail("bad check");
            lastCheck = uint32_t(tick);
            r.Checks.push_back({uint32_t(tick), frame, sounds});
        } else if (w[0] == "final" && r.Final.empty()) {
            const std::string& line = in.Line();
            // The text comes from the raw line, not from the words, so its inner spaces survive.
            // The 6 covers "final" and one space: "final abc" gives "abc", and a bare "final"
            // gives an empty text because 6 is past its size of 5.
            const size_t at = line.find("final") + 6;
            r.Final = at < line.size() ? line.substr(at) : std::string();
            if (r.Final.size() > kMaxFinal) return in.Fail("final too long");
            // A carriage return would be taken for the line's end when the text is read again.
            if (r.Final.find('\r') != std::string::npos) return in.Fail("bad final");
        } else {
            return in.Fail("unexpected " + w[0]);
        }
    }
    // Next also returns false for an overlong line, which must not pass for a proper end.
    return !in.Failed();
}

}  // namespace

bool ParseRecording(const std::string& text, TRecording& r, std::string& error) {
    r = TRecording();
    if (text.size() > kRecordingFileLimit) {
        error = "too long";
        return false;
    }
    TReader in(text, error);
    std::vector<std::string> w;
    int64_t n = 0;
    uint64_t sum = 0;
    if (!Header(in, "zop-recording", 2, w)) return false;
    // With the same lower and upper bound, just the one version is accepted.
    if (!Number(w[1], kRecordingVersion, kRecordingVersion, n)) return in.Fail("unknown version");
    if (!Header(in, "seed", 2, w) || !Number(w[1], 0, UINT32_MAX, n)) return in.Fail("bad seed");
    r.Seed = uint32_t(n);
    if (!Header(in, "scenario", 3, w) || !Unescaped(w[1], r.Scenario) ||
        !IsPlainFileName(r.Scenario) || !Hex(w[2], 8, sum))
        return in.Fail("bad scenario");
    r.ScenarioSum = uint32_t(sum);
    if (!Header(in, "difficulty", 2, w) || !Number(w[1], 0, 2, n)) return in.Fail("bad difficulty");
    r.Difficulty = uint8_t(n);
    if (!Header(in, "records", 3, w) || !Unescaped(w[1], r.RecordsFile) ||
        !IsPlainFileName(r.RecordsFile))
        return in.Fail("bad records");
    // "none" cannot be confused with a checksum, which has 8 digits.
    r.HasRecords = w[2] != "none";
    if (r.HasRecords && !Hex(w[2], 8, sum)) return in.Fail("bad records");
    r.RecordsSum = r.HasRecords ? uint32_t(sum) : 0;
    if (!Header(in, "events", 1, w)) return false;
    if (!ParseBody(in, r)) {
        // Events may already have been stored when the body fails; the caller gets an empty
        // recording instead of half a game.
        r = TRecording();
        return false;
    }
    return true;
}

// Writes the lines in the order ParseRecording expects. Difficulty is cast to int because a
// uint8_t would be streamed as a character.
std::string FormatRecording(const TRecording& r) {
    std::ostringstream out;
    out << "zop-recording " << kRecordingVersion << "\nseed " << r.Seed << "\nscenario "
        << Escaped(r.Scenario) << ' ' << HexOf(r.ScenarioSum, 8) << "\ndifficulty "
        << int(r.Difficulty) << "\nrecords " << Escaped(r.RecordsFile) << ' '
        << (r.HasRecords ? HexOf(r.RecordsSum, 8) : "none") << "\nevents\n";
    for (const TRecordedEvent& e : r.Events) {
        out << e.Tick << ' ';
        switch (e.Kind) {
            case rkKeyDown:
            case rkKeyPress:
                out << (e.Kind == rkKeyDown ? "key " : "char ") << e.A << ' ' << int(e.Repeat);
                break;
            case rkClick:
            case rkPointer:
                out << (e.Kind == rkClick ? "click " : "pointer ") << e.A << ' ' << e.B;
                break;
            case rkMove:
            case rkRelease:
                out << (e.Kind == rkMove ? "move " : "up ") << e.A << ' ' << e.B;
                break;
            case rkNoPointer:
                out << "pointer none";
                break;
            case rkClose:
                out << "close";
                break;
            case rkFocus:
                out << "focus " << e.A;
                break;
            case rkListing:
                out << "list " << e.Names.size();
                for (const std::string& name : e.Names) out << ' ' << Escaped(name);
                break;
        }
        out << '\n';
    }
    out << "end " << r.EndTick << '\n';
    for (const TRecordedCheck& c : r.Checks)
        out << "check " << c.Tick << ' ' << HexOf(c.Frame, 16) << ' ' << HexOf(c.Sounds, 16)
            << '\n';
    // Unlike the names, this text is written unescaped; ParseBody takes it back from the raw line.
    if (!r.Final.empty()) out << "final " << r.Final << '\n';
    return out.str();
}

// The CRC-32 of zlib and PNG (reflected polynomial 0xEDB88320), written out because the page's
// build of the game has no zlib; a bit at a time is fast enough for a scenario file.
uint32_t RecordingChecksum(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : bytes) {
        crc ^= c;
        // The mask is all ones when the lowest bit is set and zero otherwise, so the polynomial is
        // applied without a branch. With no bytes at all the result is 0.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Passing one result as the next seed gives the same hash as one call over the joined bytes, so
// data can be fed in pieces. With size 0 the seed comes back unchanged. The product wraps at 64
// bits, as FNV-1a intends.
uint64_t RecordingHash(const void* data, size_t size, uint64_t seed) {
    const auto* p = static_cast<const unsigned char*>(data);
    uint64_t h = seed;
    for (size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}
