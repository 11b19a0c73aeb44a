// The sound device of the page: Web Audio, started by the page on the player's first key or
// click as browsers require.
#include <vector>

#include "backends/web/browser/page.h"
#include "backends/web/browser/web_host.h"
#include "backends/web/wav_samples.h"
#include "platform/wave_list.h"

namespace {

class TWebAudioBackend : public TAudioBackend {
public:
    bool Load(const std::vector<std::string>& waves) override {
        FSounds.clear();
        for (const std::string& wave : waves) {
            TWavSamples samples;
            if (!DecodeWav(wave, samples) || samples.Samples.empty()) return false;
            const int id = zop_page_audio_add(samples.Samples.data(), int(samples.Samples.size()),
                                              samples.SampleRate);
            if (id < 0) return false;
            FSounds.push_back(id);
        }
        return true;
    }

    void Play(int index) override {
        if (index >= 0 && index < int(FSounds.size())) zop_page_audio_play(FSounds[index]);
    }

private:
    std::vector<int> FSounds;  // the page's buffer numbers, in list order
};

}  // namespace

std::unique_ptr<TAudioBackend> OpenPageAudio() {
    if (!zop_page_audio_open()) return nullptr;
    return std::make_unique<TWebAudioBackend>();
}
