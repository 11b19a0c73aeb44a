/*
 * Plays the game's waves through SDL_mixer. OpenMixerBackend starts SDL's audio and the mixer, or
 * reports the problem and returns null; the backend it returns shuts both down when destroyed.
 * Load must come before Play, whose index is a wave's place in the loaded list.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "backends/sdl/audio_problem.h"
#include "backends/sdl/sdl_host.h"
#include "platform/dialogs.h"
#include "platform/wave_list.h"

namespace {

// Sounds played through SDL_mixer, each on a free channel; more channels are added when all
// are busy, so any number can sound at once.
class TMixerBackend : public TAudioBackend {
public:
    ~TMixerBackend() override {
        // The channels stop before their chunks are freed, and the chunks go while the mixer is
        // still open.
        Mix_HaltChannel(-1);
        for (Mix_Chunk* chunk : FChunks)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Load(const std::vector<std::string>& waves) override {
        for (const std::string& wave : waves) {
            SDL_RWops* rw = SDL_RWFromConstMem(wave.data(), int(wave.size()));
            Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
            if (!chunk) return false;
            FChunks.push_back(chunk);
        }
        return true;
    }

    void Play(int index) override {
        if (index < 0 || index >= int(FChunks.size())) return;
        if (Mix_PlayChannel(-1, FChunks[index], 0) < 0) {
            // Asking with -1 only reports the count, so 16 busy channels become 32 before the
            // retry.
            Mix_AllocateChannels(Mix_AllocateChannels(-1) + 16);
            Mix_PlayChannel(-1, FChunks[index], 0);
        }
    }

private:
    std::vector<Mix_Chunk*> FChunks;
};

}  // namespace

std::unique_ptr<TAudioBackend> OpenMixerBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        const std::string error = SDL_GetError();
        WriteUtf8MessageLine(AudioProblemLine(ClassifyAudioProblem(false, 0, error), error));
        return nullptr;
    }
    if (Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
        const std::string error = Mix_GetError();
        // The devices are counted while SDL's audio part still runs; the error was copied first,
        // as later SDL calls may replace it.
        const int devices = SDL_GetNumAudioDevices(0);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        WriteUtf8MessageLine(AudioProblemLine(ClassifyAudioProblem(true, devices, error), error));
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::make_unique<TMixerBackend>();
}
