#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// The last stage of the desktop's sound: SDL_mixer adds its channels in 16 bits and saturates the
// sum, so the channels play kHeadroom times quieter and this stage raises their sum back. The
// sum runs a millisecond late, so the gain can slide down before a peak that would pass the
// ceiling instead of cutting it; it then holds a moment and comes back up smoothly. Whatever
// stays under the ceiling (every single sound of the game) comes out exactly as the channels gave
// it, raised back.
class MixLimiter {
public:
    // The channels' share of full scale: four sounds each at full scale still add up unsaturated.
    static constexpr int kHeadroom = 4;
    // At -1 dBFS, where every sound file peaks at most.
    static constexpr double kCeiling = 29204.9;
    // How far ahead the gain sees, and so how long it takes to slide down.
    static constexpr double kLookAheadSeconds = 0.001;
    // Long enough to span a period of the lowest voice, so that a held tone keeps one gain.
    static constexpr double kHoldSeconds = 0.015;
    // The gain comes back 8.7 dB in this time once the hold is over.
    static constexpr double kReleaseSeconds = 0.08;

    MixLimiter(int rate, int channels);

    // Interleaved 16-bit frames of the mix, in place: they come out latency() frames later.
    void process(int16_t* samples, size_t count);
    size_t latency() const { return lookAhead_; }

private:
    size_t channels_;
    size_t lookAhead_;  // frames
    int holdFrames_;
    double releasePerFrame_;        // the gain's rise a frame once the hold is over
    std::vector<int16_t> delayed_;  // the last lookAhead_ frames in, a ring
    std::vector<double> needed_;    // what gain each of the last lookAhead_ + 1 frames in needs
    std::vector<double> held_;      // the held and released gain of the last lookAhead_ + 1 frames
    size_t frame_ = 0;              // frames in so far
    double gain_ = 1;
    int holdLeft_ = 0;
};

}  // namespace eng
