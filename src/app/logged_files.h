#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"

// The host's files as the game sees them while a game is recorded or replayed. A recording
// notes what every listing gave (a folder lists its entries in no fixed order); a replay gives
// back the recorded listings, and may keep what the game writes in memory, so that watching a
// replay never touches the player's records tables and certificates. Every operation of TFiles
// is passed on to the host's files here (a new one must be too).
class TLoggedFiles : public TFiles {
public:
    explicit TLoggedFiles(TFiles& inner) : FInner(inner) {}

    // Recording: called with every listing the host gave.
    std::function<void(const std::vector<std::string>&)> Listed;
    // Replaying: gives the next recorded listing; false when the recording has none left (the
    // host's own listing is used then).
    std::function<bool(std::vector<std::string>&)> Replayed;
    bool KeepWritesInMemory = false;

    bool Read(const std::string& name, std::string& bytes, size_t limit) override;
    bool Exists(const std::string& name) override;
    std::vector<std::string> List(const std::string& suffix) override;
    bool Replace(const std::string& name, const std::string& bytes) override;
    TCreateResult CreateNew(const std::string& name, const std::string& bytes) override;
    bool Amend(const std::string& name, const TFileChange& change) override;

private:
    TFiles& FInner;
    std::map<std::string, std::string> FKept;
};
