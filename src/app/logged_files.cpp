#include "app/logged_files.h"

#include "resources/bytes.h"

std::vector<std::string> TLoggedFiles::List(const std::string& suffix) {
    std::vector<std::string> names;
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
    if (FKept.count(name) || FileExists(name)) return crTaken;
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
    else if (ReadFileToString(name, bytes, kScenarioFileLimit))
        stored = bytes;
    const std::optional<std::string> changed = change(stored);
    if (changed) FKept[name] = *changed;
    return true;
}
