#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A recorded game: what the main window needs to play it again tick by tick, and what a check
// of the replay compares. It is kept as text: a header, then one event a line, each stamped with
// the number of frame-timer ticks that had run when the main window took it.
//
//   zop-recording 1
//   seed 1
//   scenario main.lev 0e3a91c2          the scenario chosen at the start and its CRC-32
//   difficulty 0
//   records main.tbl none               the scenario's records table at the start, or its CRC-32
//   events
//   12 key 40 0                         a key went down (virtual key, 1 for auto-repeat)
//   12 char 13 0                        a character was typed (cp1251, 1 for auto-repeat)
//   40 click 300 200                    a click on the field
//   40 move 310 205                     the editor: the pointer moved with its button down
//   41 up 320 210                       the editor: the button (or finger) was let go
//   41 close                            the player asked to close the window
//   41 pointer 300 200                  where the menu's pointer was (or "pointer none")
//   41 focus 0                          the window lost (0) or got (1) the focus
//   41 list 2 a.lev b.lev               what a folder listing gave, in its order
//   end 5000                            the ticks the recording covers
//   check 100 <frame> <sounds>          hashes at a checkpoint (written by a check run)
//   final <text>                        the game's state at the end (written by a check run)
//
// Names are written with every byte outside '!'..'~' and '%' as %XX; each must be a plain file
// name of the game's folder (no folder part, not "." or "..").
constexpr int kRecordingVersion = 1;
// The largest recording read: hours of play, far beyond any test's.
constexpr size_t kRecordingFileLimit = size_t(64) << 20;

enum TRecordedKind : uint8_t {
    rkKeyDown,
    rkKeyPress,
    rkClick,
    rkPointer,
    rkNoPointer,
    rkFocus,
    rkListing,
    rkMove,
    rkRelease,
    rkClose,
};

struct TRecordedEvent {
    uint32_t Tick = 0;
    TRecordedKind Kind = rkKeyDown;
    int32_t A = 0;  // the key, the character, x, or the focus
    int32_t B = 0;  // y
    bool Repeat = false;
    std::vector<std::string> Names;  // a listing's names
};

struct TRecordedCheck {
    uint32_t Tick = 0;
    uint64_t Frame = 0;   // the frame presented last at that tick
    uint64_t Sounds = 0;  // every sound started up to that tick
};

struct TRecording {
    uint32_t Seed = 0;
    std::string Scenario;
    uint32_t ScenarioSum = 0;
    uint8_t Difficulty = 0;
    std::string RecordsFile;
    bool HasRecords = false;
    uint32_t RecordsSum = 0;
    std::vector<TRecordedEvent> Events;
    uint32_t EndTick = 0;
    std::vector<TRecordedCheck> Checks;
    std::string Final;
};

// Reads a recording; false, with the line and the reason in `error`, for anything that is not a
// whole, well-formed recording of this version. Every number is checked against its range.
bool ParseRecording(const std::string& text, TRecording& recording, std::string& error);
std::string FormatRecording(const TRecording& recording);

// The CRC-32 of a file's bytes, as the header keeps it.
uint32_t RecordingChecksum(const std::string& bytes);
// A 64-bit FNV-1a hash, continued from `seed`: frames and sounds at a checkpoint.
uint64_t RecordingHash(const void* data, size_t size, uint64_t seed = 14695981039346656037ull);
