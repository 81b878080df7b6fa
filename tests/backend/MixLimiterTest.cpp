// The last stage of the desktop's sound, over the mix SDL_mixer would hand it: a sound alone comes
// out as it was, nothing that plays at once reaches full scale or clips flat, and the gain comes
// back smoothly, the same for both channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "GameSounds.h"
#include "backend/MixLimiter.h"

using eng::MixLimiter;
using gamesounds::dbfs;
using gamesounds::decode;
using gamesounds::kRate;
using gamesounds::rmsDb;

namespace {

constexpr int kFullScale = 32767;

const std::vector<int16_t>& sound(const std::string& name) {
    static std::map<std::string, std::vector<int16_t>> decoded;
    auto it = decoded.find(name);
    if (it == decoded.end()) it = decoded.emplace(name, decode("ogg/" + name + ".ogg")).first;
    EXPECT_FALSE(it->second.empty()) << name << " does not decode";
    return it->second;
}

size_t frameAt(double seconds) { return size_t(std::lround(seconds * kRate)); }

// What SDL_mixer hands the post-mix hook: stereo frames, each sound in both channels at the
// headroom's volume (rounded towards zero, as SDL scales), added in 16 bits with saturation.
class Mix {
public:
    explicit Mix(double seconds) : samples_(2 * frameAt(seconds), 0) {}

    enum Side { kBoth, kLeft, kRight };
    Mix& add(const std::vector<int16_t>& mono, double at, Side side = kBoth) {
        for (size_t i = 0, frame = frameAt(at); i < mono.size() && frame < frames(); ++i, ++frame) {
            if (side != kRight) put(2 * frame, mono[i] / MixLimiter::kHeadroom);
            if (side != kLeft) put(2 * frame + 1, mono[i] / MixLimiter::kHeadroom);
        }
        return *this;
    }
    Mix& add(const char* name, double at = 0, Side side = kBoth) { return add(sound(name), at, side); }

    size_t frames() const { return samples_.size() / 2; }
    const std::vector<int16_t>& samples() const { return samples_; }
    bool saturated() const {
        return std::any_of(samples_.begin(), samples_.end(),
                           [](int16_t s) { return s == kFullScale || s == -kFullScale - 1; });
    }
    // Through one limiter, in the device's 1024-frame buffers, and set back by its latency.
    std::vector<int16_t> limited() const {
        MixLimiter limiter(kRate, 2);
        std::vector<int16_t> out = samples_;
        out.resize(samples_.size() + 2 * limiter.latency(), 0);
        for (size_t at = 0; at < out.size(); at += 2048)
            limiter.process(out.data() + at, std::min<size_t>(2048, out.size() - at));
        out.erase(out.begin(), out.begin() + 2 * std::ptrdiff_t(limiter.latency()));
        return out;
    }

private:
    void put(size_t at, int value) {
        samples_[at] = int16_t(std::clamp(samples_[at] + value, -kFullScale - 1, kFullScale));
    }
    std::vector<int16_t> samples_;
};

int peakOf(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// The most samples in a row of one channel at the output's own peak: a flat top.
int longestFlatTop(const std::vector<int16_t>& samples) {
    const int peak = peakOf(samples);
    int longest = 0;
    for (int channel = 0; channel < 2; ++channel)
        for (size_t i = channel, run = 0; i < samples.size(); i += 2) {
            run = std::abs(int(samples[i])) == peak ? run + 1 : 0;
            longest = std::max(longest, int(run));
        }
    return longest;
}

TEST(MixLimiter, ASoundAloneComesOutAsItWas) {
    for (const char* name :
         {"send", "select", "shuffle", "dice", "GAME_START", "1wan", "g_zhong", "peng", "hu", "win", "lost"}) {
        SCOPED_TRACE(name);
        const std::vector<int16_t>& original = sound(name);
        const Mix mix = Mix(double(original.size()) / kRate).add(original, 0);
        const std::vector<int16_t> out = mix.limited();
        for (size_t i = 0; i < out.size(); ++i) {
            // The channels' share raised back, bit for bit: within the headroom's rounding of the file.
            ASSERT_EQ(out[i], mix.samples()[i] * MixLimiter::kHeadroom) << "frame " << i / 2;
            ASSERT_LT(std::abs(out[i] - original[i / 2]), MixLimiter::kHeadroom) << "frame " << i / 2;
        }
        EXPECT_NEAR(rmsDb(out.data(), out.size(), 2), rmsDb(original), 0.01);
    }
}

TEST(MixLimiter, NothingThatPlaysAtOnceReachesFullScale) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> sounds;  // name and start
    };
    const Case cases[] = {
        {"the deal's clacks of four seats", {{"send", 0}, {"send", 0}, {"send", 0}, {"send", 0}}},
        {"the dealer's two tiles", {{"send", 0}, {"send", 0}}},
        {"the start with the dice", {{"GAME_START", 0}, {"dice", 0}}},
        {"a tile's name with its clack", {{"1wan", 0}, {"send", 0.283}}},
        {"the human's discard", {{"select", 0}, {"g_zhong", 0}, {"select", 0}, {"send", 0.3}}},
        {"a claim voice over a clack", {{"peng", 0}, {"send", 0}}},
        {"the win music with the winner's call and a clack", {{"win", 0}, {"hu", 0}, {"send", 0}}},
        {"a deal step over the start",
         {{"GAME_START", 0}, {"dice", 0}, {"send", 0}, {"send", 0}, {"send", 0}, {"send", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mix mix(2.5);
        for (const auto& [name, at] : c.sounds) mix.add(name, at);
        const std::vector<int16_t> out = mix.limited();
        EXPECT_LE(peakOf(out), std::lround(MixLimiter::kCeiling)) << "peaks at " << dbfs(peakOf(out)) << " dBFS";
        // The gain slides down ahead of a peak instead of cutting it: no two samples in a row stand
        // at the peak, wherever the channels' sum was not cut already.
        if (!mix.saturated()) {
            EXPECT_EQ(longestFlatTop(out), 1);
        }
    }
}

// Past the headroom the 16-bit sum itself saturates; what comes out still stays under full scale.
TEST(MixLimiter, EvenASaturatedSumStaysUnderFullScale) {
    Mix mix(1);
    for (int seat = 0; seat < 8; ++seat) mix.add("send").add("win").add("peng");
    ASSERT_TRUE(mix.saturated());
    EXPECT_LE(peakOf(mix.limited()), std::lround(MixLimiter::kCeiling));
}

std::vector<int16_t> tone(double hz, double amplitude, double seconds) {
    std::vector<int16_t> samples(frameAt(seconds));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(std::lround(amplitude * std::sin(2 * M_PI * hz * double(i) / kRate)));
    return samples;
}

// The deal's clacks on the left over a steady level on the right, which shows the gain they
// share frame by frame. It slides down ahead of the clacks and comes back without a step or a
// dip, whole well before the next deal step 0.4 s later.
TEST(MixLimiter, TheGainSlidesDownAndComesBackSmoothly) {
    Mix mix(1.0);
    mix.add(std::vector<int16_t>(frameAt(1.0), 16000), 0, Mix::kRight);
    for (int seat = 0; seat < 4; ++seat) mix.add("send", 0.1, Mix::kLeft);
    const std::vector<int16_t> out = mix.limited();
    const double level = 16000;
    std::vector<double> gain;  // dB, a frame
    for (size_t f = 0; f < mix.frames(); ++f) gain.push_back(20 * std::log10(out[2 * f + 1] / level));
    const size_t lowest = size_t(std::min_element(gain.begin(), gain.end()) - gain.begin());
    EXPECT_LT(gain[lowest], -6) << "the clacks were not held down";
    const size_t ms = kRate / 1000;
    for (size_t f = 1; f <= lowest; ++f) ASSERT_GT(gain[f], gain[f - 1] - 1) << "the gain steps down at frame " << f;
    double highest = gain[lowest];
    for (size_t f = lowest + 1; f < gain.size(); ++f) {
        highest = std::max(highest, gain[f]);
        ASSERT_GT(gain[f], highest - 0.02) << "the gain dips again at frame " << f;
        if (f < lowest + ms) continue;
        ASSERT_LT(gain[f] - gain[f - ms], 0.15) << "the gain comes back too fast at frame " << f;
    }
    for (size_t i = 2 * frameAt(0.4); i < out.size(); ++i)
        ASSERT_EQ(out[i], mix.samples()[i] * MixLimiter::kHeadroom) << i / 2;
}

// A loud sound that goes on (down to the male voice's lowest pitch) is held at one gain, crest
// after crest and between them: held down without pumping or a ripple.
TEST(MixLimiter, AHeldLoudToneKeepsOneGain) {
    for (double hz : {66.0, 220.0, 1000.0}) {
        SCOPED_TRACE(std::to_string(hz) + " Hz");
        Mix mix(1.0);
        mix.add(tone(hz, 30000, 1.0), 0).add(tone(hz, 30000, 1.0), 0);
        const std::vector<int16_t> out = mix.limited();
        double lowest = 0, highest = -100;
        for (size_t f = frameAt(0.05); f < mix.frames(); ++f) {
            const int in = mix.samples()[2 * f] * MixLimiter::kHeadroom;
            if (std::abs(in) < 30000) continue;
            const double gain = 20 * std::log10(double(out[2 * f]) / in);
            lowest = std::min(lowest, gain);
            highest = std::max(highest, gain);
        }
        EXPECT_LE(peakOf(out), std::lround(MixLimiter::kCeiling));
        EXPECT_LT(highest - lowest, 0.05) << "the gain goes from " << lowest << " to " << highest << " dB";
    }
}

// One gain for both channels, whichever holds the loud part: the sound stays where it stands
// between them.
TEST(MixLimiter, BothChannelsShareOneGain) {
    for (const Mix::Side clacks : {Mix::kLeft, Mix::kRight}) {
        SCOPED_TRACE(clacks == Mix::kLeft ? "clacks on the left" : "clacks on the right");
        Mix mix(0.5);
        for (int seat = 0; seat < 4; ++seat) mix.add("send", 0, clacks);
        mix.add("peng");  // the other channel holds the voice alone
        const std::vector<int16_t> out = mix.limited();
        EXPECT_LE(peakOf(out), std::lround(MixLimiter::kCeiling));
        double reduced = 0;
        for (size_t f = 0; f < mix.frames(); ++f) {
            const int left = mix.samples()[2 * f] * MixLimiter::kHeadroom,
                      right = mix.samples()[2 * f + 1] * MixLimiter::kHeadroom;
            if (std::abs(left) < 8000 || std::abs(right) < 8000) continue;
            const double gainLeft = double(out[2 * f]) / left, gainRight = double(out[2 * f + 1]) / right;
            ASSERT_NEAR(gainLeft, gainRight, 1.0 / 4000) << "frame " << f;
            reduced = std::max(reduced, 1 - gainLeft);
        }
        EXPECT_GT(reduced, 0.3) << "the clacks were not held down";
    }
}

// The voices are still heard whole over the clacks: over each voice the overlap costs at most a
// fraction of a decibel against the two added without a limit.
TEST(MixLimiter, VoicesStayClearOverTheClacks) {
    struct Case {
        const char* voice;
        double clackAt;
    };
    for (const Case& c :
         {Case{"1wan", 0.283}, Case{"g_zhong", 0.283}, Case{"peng", 0}, Case{"g_peng", 0}, Case{"hu", 0}}) {
        SCOPED_TRACE(c.voice);
        const size_t length = sound(c.voice).size();
        Mix mix(double(length) / kRate);
        mix.add(c.voice, 0).add("send", c.clackAt);
        const double unlimited = rmsDb(mix.samples()) + 20 * std::log10(MixLimiter::kHeadroom);
        EXPECT_GT(rmsDb(mix.limited()), unlimited - 0.3);
    }
}

}  // namespace
