/*
 * Loads a sound through a briefly opened mixer, so its samples have had the mixer's conversion,
 * and measures sample runs in decibels.
 */
#include "GameSounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>

namespace gamesounds {

std::vector<int16_t> decode(const std::string& file) {
    std::vector<int16_t> samples;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return samples;
    // Allowing no format changes (the last 0) keeps the loaded chunk 16-bit stereo, which the cast
    // and the stride of 2 rely on.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
        if (Mix_Chunk* chunk = Mix_LoadWAV((std::string(TEST_ASSET_DIR) + "/" + file).c_str())) {
            const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
            for (size_t i = 0; i < chunk->alen / sizeof(int16_t); i += 2) samples.push_back(s[i]);
            Mix_FreeChunk(chunk);
        }
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return samples;
}

double rmsDb(const int16_t* samples, size_t count, size_t step) {
    double sum = 0;
    for (size_t i = 0; i < count; i += step) sum += double(samples[i]) * samples[i];
    // Divides by the samples visited, rounded up: count 5, step 2 reads 0, 2 and 4, and (5 + 1) /
    // 2 = 3.
    return dbfs(std::sqrt(sum / double((count + step - 1) / step)));
}

// 16384 gives about -6.02; 0 gives minus infinity.
double dbfs(double level) { return 20 * std::log10(level / 32768); }

}  // namespace gamesounds
