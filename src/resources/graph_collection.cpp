#include "resources/graph_collection.h"

#include <algorithm>

#include "platform/files.h"
#include "resources/bytes.h"
#include "resources/picture_decoders.h"

namespace {

// Reads the record fields of a whole container; every piece is cut at the end of the data.
class TRecordReader {
public:
    explicit TRecordReader(const std::string& data) : FData(data) {}

    // At least two bytes left: one stray trailing byte is not a record.
    bool More() const { return Size() - FPos >= 2; }

    int32_t Length() {
        int32_t value = BytesToInt(Piece(4));
        if (value < 0) throw EGraphicError("damaged container: negative length field");
        return value;
    }

    std::string Piece(int64_t length) {
        int64_t start = std::min(FPos, Size());
        int64_t count = std::min(length, Size() - start);
        FPos += length;
        return FData.substr(size_t(start), size_t(count));
    }

private:
    int64_t Size() const { return int64_t(FData.size()); }

    const std::string& FData;
    int64_t FPos = 0;
};

}  // namespace

bool TGraphCollection::LoadFromContainer(TFiles& files) {
    Clear();
    std::string data;
    if (!files.Read(FileName, data, kContainerFileLimit)) return false;
    LoadFromBytes(data);
    return true;
}

void TGraphCollection::LoadFromBytes(const std::string& data) {
    Clear();
    TRecordReader reader(data);
    while (reader.More()) {
        std::string nameField = reader.Piece(reader.Length());
        std::string picture = reader.Piece(reader.Length());
        if (nameField.empty()) throw EGraphicError("damaged container: record without a kind");
        AddGraphic(uint8_t(nameField[0]), nameField.substr(1), picture);
    }
}

void TGraphCollection::AddGraphic(uint8_t kind, const std::string& name, const std::string& data) {
    // One lookup: the name is entered for the item it will be, and taken out again if the
    // picture is refused.
    const auto [entry, added] = FIndex.try_emplace(name, Count());
    if (!added) return;
    auto picture = std::make_unique<TDIB>();
    std::string reason;
    // The pictures before it have used part of the container's pixels; a picture asking for
    // more than are left is refused before its pixels are allocated.
    if (!DecodePicture(kind, data, *picture, &reason, kMaxContainerPixels - FPixels)) {
        FIndex.erase(entry);
        throw EGraphicError("picture \"" + name + "\": " + reason);
    }
    FPixels += int64_t(picture->Width()) * picture->Height();
    if (FPixels > kMaxContainerPixels) {
        FIndex.erase(entry);
        throw EGraphicError("damaged container: its pictures hold more than " +
                            std::to_string(kMaxContainerPixels) + " pixels");
    }
    FItems.push_back({std::string(1, char(kind)) + name, std::move(picture)});
}

int TGraphCollection::FindGraphic(const std::string& name) const {
    const auto found = FIndex.find(name);
    return found == FIndex.end() ? -1 : found->second;
}

void TGraphCollection::Clear() {
    FItems.clear();
    FIndex.clear();
    FPixels = 0;
}

void TGraphCollection::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    FItems.erase(FItems.begin() + index);
    FIndex.clear();
    for (int i = 0; i < Count(); ++i) FIndex.emplace(GetGraphicName(i), i);
}
