/*
 * Passes the game's file calls through to the host, with an in-memory map laid over it while
 * writes are kept. Reads look in the map first, so a file written earlier in the session is seen
 * again although the host's copy never changed.
 */
#include "app/logged_files.h"

#include "resources/bytes.h"

// A file this replay wrote in memory is read from there; every other read is the host's.
bool TLoggedFiles::Read(const std::string& name, std::string& bytes, size_t limit) {
    const auto kept = FKept.find(name);
    if (kept == FKept.end()) return FInner.Read(name, bytes, limit);
    if (kept->second.size() > limit) return false;
    bytes = kept->second;
    return true;
}

bool TLoggedFiles::Exists(const std::string& name) {
    return FKept.count(name) != 0 || FInner.Exists(name);
}

std::vector<std::string> TLoggedFiles::List(const std::string& suffix) {
    std::vector<std::string> names;
    // A replayed listing returns before Listed is reached, so only what the host itself gave is
    // reported there.
    if (Replayed && Replayed(names)) return names;
    names = FInner.List(suffix);
    if (Listed) Listed(names);
    return names;
}

bool TLoggedFiles::Replace(const std::string& name, const std::string& bytes) {
    if (!KeepWritesInMemory) return FInner.Replace(name, bytes);
    FKept[name] = bytes;
    return true;
}

TCreateResult TLoggedFiles::CreateNew(const std::string& name, const std::string& bytes) {
    if (!KeepWritesInMemory) return FInner.CreateNew(name, bytes);
    // Exists checks the map and the host, so a name already on disk is refused too.
    if (Exists(name)) return crTaken;
    FKept[name] = bytes;
    return crCreated;
}

bool TLoggedFiles::Amend(const std::string& name, const TFileChange& change) {
    if (!KeepWritesInMemory) return FInner.Amend(name, change);
    std::optional<std::string> stored;
    const auto kept = FKept.find(name);
    std::string bytes;
    if (kept != FKept.end())
        stored = kept->second;
    else if (FInner.Read(name, bytes, kScenarioFileLimit))
        stored = bytes;
    // The callback gets nullopt when no content could be read; if it returns nullopt, nothing is
    // stored.
    const std::optional<std::string> changed = change(stored);
    if (changed) FKept[name] = *changed;
    return true;
}
