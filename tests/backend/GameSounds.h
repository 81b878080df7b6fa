#pragma once
// The game's sounds as SDL_mixer plays them, and the level figures the mix tests read.
#include <cstdint>
#include <string>
#include <vector>

namespace gamesounds {

constexpr int kRate = 44100;

// The sound under the built assets ("ogg/send.ogg") as the game's mixer holds it (16-bit stereo
// at 44.1 kHz, on the dummy audio driver), one channel of it; empty when it does not decode.
std::vector<int16_t> decode(const std::string& file);

// The RMS in dB of full scale of every step-th sample (step 2: one channel of stereo frames).
double rmsDb(const int16_t* samples, size_t count, size_t step = 1);
inline double rmsDb(const std::vector<int16_t>& samples) { return rmsDb(samples.data(), samples.size()); }
// A level in dB of full scale.
double dbfs(double level);

}  // namespace gamesounds
