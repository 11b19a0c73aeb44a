/*
 * Forwards play requests to the backend the sound device owns and counts them; the list only
 * borrows the pointer, so the device must outlast the playing.
 */
#include "platform/wave_list.h"

bool TDXSound::Initialize(std::unique_ptr<TAudioBackend> device) {
    FBackend = std::move(device);
    return FBackend != nullptr;
}

bool TDXWaveList::Bind(TDXSound& sound) {
    // Cleared first, so a failed bind leaves the list silent, not on its earlier backend.
    FBackend = nullptr;
    if (!sound.Opened() || !sound.Backend()->Load(Items)) return false;
    FBackend = sound.Backend();
    return true;
}

void TDXWaveList::Play(int index) {
    if (index < 0 || index >= int(Items.size())) return;
    // Sounds from index 16 up play uncounted.
    if (index < int(FCounts.size())) ++FCounts[index];
    if (FBackend) FBackend->Play(index);
}

int TDXWaveList::PlayCount(int index) const {
    return index >= 0 && index < int(FCounts.size()) ? FCounts[index] : 0;
}
