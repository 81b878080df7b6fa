// A mono sample buffer with the few sound makers the effects are built from.
#pragma once

#include <string>
#include <vector>

namespace assets {

class Synth {
public:
    static constexpr int kRate = 44100;

    explicit Synth(float seconds);

    // A sine with a few partials; ratios and gains pair up. Decay is per second (exponential);
    // attack is the rise time in seconds.
    void tone(float start, float seconds, float frequency, float gain, float decay,
              const std::vector<float>& ratios = {1}, const std::vector<float>& gains = {1}, float attack = 0.004f);
    // Filtered noise; brightness 0..1 sets how much of the high end passes.
    void noise(float start, float seconds, float gain, float decay, float brightness, int seed);
    // A tile or die knocking on wood: a click of noise over two damped resonances.
    void knock(float start, float gain, float pitch, int seed);
    // Two hard tiles striking: a bright contact click and the tiles' own high ring, over in 30 ms.
    void clack(float start, float gain, float pitch, int seed);

    void normalize(float peak);
    bool writeWav(const std::string& path) const;

private:
    std::vector<float> samples_;
};

}  // namespace assets
