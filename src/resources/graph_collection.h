#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dib.h"

class TFiles;

// A damaged container record or a picture that cannot be decoded.
class EGraphicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The named, typed pictures of one graphics container, decoded, in container order. A container
// is a run of records: 4-byte name-field length, the name field (kind byte, then the name),
// 4-byte data length, the picture file. Names are unique: the first record of a name wins.
// Together the pictures hold at most kMaxContainerPixels pixels; a container asking for more
// is a damaged one.
// The shipped containers hold under a million pixels each; 16 million are forty full-field
// pictures of 750 x 519.
constexpr int64_t kMaxContainerPixels = int64_t(16) << 20;

class TGraphCollection {
public:
    std::string FileName;

    // Clears, then reads FileName through files and decodes every record. False (collection
    // empty) when the file is missing or unreadable; throws EGraphicError on a damaged record or
    // a picture that cannot be decoded, keeping the pictures added before it.
    bool LoadFromContainer(TFiles& files);
    // Clears, then decodes every record of a container's bytes; throws as LoadFromContainer.
    void LoadFromBytes(const std::string& data);
    // Decodes one picture file under a name; a name already present is skipped undecoded.
    // Throws EGraphicError when the kind is unknown or the decoder rejects the data.
    void AddGraphic(uint8_t kind, const std::string& name, const std::string& data);

    int FindGraphic(const std::string& name) const;  // -1 if absent
    const TDIB& GetGraphic(int index) const { return *FItems[index].Picture; }
    std::string GetGraphicName(int index) const { return FItems[index].Key.substr(1); }
    uint8_t GetGraphicKind(int index) const { return uint8_t(FItems[index].Key[0]); }
    int Count() const { return int(FItems.size()); }
    void Clear();
    void Delete(int index);

private:
    struct TEntry {
        std::string Key;  // kind byte followed by the name
        std::unique_ptr<TDIB> Picture;
    };
    std::vector<TEntry> FItems;
    std::unordered_map<std::string, int> FIndex;  // name (exact letter case) -> its item
    int64_t FPixels = 0;                          // of every picture decoded since Clear
};
