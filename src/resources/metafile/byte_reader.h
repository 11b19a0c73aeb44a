#pragma once
#include <cstdint>
#include <cstring>
#include <string_view>

// Little-endian fields of a metafile, read with bounds checks: a field that is not wholly
// inside the bytes reads as zero, and Has() tells beforehand whether it is.
class TByteReader {
public:
    TByteReader() = default;
    explicit TByteReader(std::string_view bytes) : FBytes(bytes) {}

    size_t Size() const { return FBytes.size(); }
    bool Has(size_t offset, size_t count) const {
        return offset <= FBytes.size() && count <= FBytes.size() - offset;
    }
    // Whether count items of itemSize bytes fit from offset, without overflow.
    bool HasItems(size_t offset, uint64_t count, size_t itemSize) const {
        if (!Has(offset, 0)) return false;
        return count <= (FBytes.size() - offset) / itemSize;
    }

    uint8_t U8(size_t offset) const { return Has(offset, 1) ? uint8_t(FBytes[offset]) : 0; }
    uint16_t U16(size_t offset) const {
        if (!Has(offset, 2)) return 0;
        return uint16_t(U8(offset) | U8(offset + 1) << 8);
    }
    int16_t I16(size_t offset) const { return int16_t(U16(offset)); }
    uint32_t U32(size_t offset) const {
        if (!Has(offset, 4)) return 0;
        return uint32_t(U16(offset)) | uint32_t(U16(offset + 2)) << 16;
    }
    int32_t I32(size_t offset) const { return int32_t(U32(offset)); }
    float F32(size_t offset) const {
        const uint32_t bits = U32(offset);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // The bytes [offset, offset + count), cut at the end.
    std::string_view Slice(size_t offset, size_t count) const {
        if (offset >= FBytes.size()) return {};
        return FBytes.substr(offset, count);
    }

private:
    std::string_view FBytes;
};
