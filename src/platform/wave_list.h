#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

// Plays loaded sounds; the host supplies one (THost::OpenAudio).
class TAudioBackend {
public:
    virtual ~TAudioBackend() = default;
    // Loads the sounds (whole WAV files) in list order; false if any cannot be used.
    virtual bool Load(const std::vector<std::string>& waves) = 0;
    virtual void Play(int index) = 0;  // returns at once; any number may sound together
};

// The sound device. Opening can fail (no device, or it is busy); then it stays closed.
class TDXSound {
public:
    // Takes the device the host opened; false when there is none.
    bool Initialize(std::unique_ptr<TAudioBackend> device);
    bool Opened() const { return FBackend != nullptr; }
    TAudioBackend* Backend() const { return FBackend.get(); }

private:
    std::unique_ptr<TAudioBackend> FBackend;
};

// The window's sound list: sounds played by index without waiting. Without an open device
// every request does nothing but count (the count serves tests).
class TDXWaveList {
public:
    std::vector<std::string> Items;  // whole WAV files

    // Binds the list to an open device; false if the device cannot take the sounds.
    bool Bind(TDXSound& sound);
    void Play(int index);

    int PlayCount(int index) const;
    void ResetCounts() { FCounts.fill(0); }

private:
    TAudioBackend* FBackend = nullptr;
    std::array<int, 16> FCounts{};
};
