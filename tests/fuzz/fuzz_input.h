#pragma once
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

// Puts a fuzz input into the file the parser under test reads. A plain write: the game's own
// writer flushes every file to the disk, which would slow each run down for nothing.
inline void WriteFuzzInput(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}
