// Every sound decodes through SDL_mixer, as the game plays it, and can be heard.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "AssetFiles.h"

namespace {

using asset_test::assetPath;
using asset_test::manifest;

struct Decoded {
    bool ok = false;
    double seconds = 0;
    double rms = 0;   // of the loudest 50 ms, full scale 1
    double peak = 0;
    std::vector<int16_t> samples;
};

Decoded decode(const std::string& name) {
    Decoded d;
    Mix_Chunk* chunk = Mix_LoadWAV(assetPath(name).c_str());
    if (!chunk) return d;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const auto* s = reinterpret_cast<const int16_t*>(chunk->abuf);
    size_t count = chunk->alen / sizeof(int16_t);
    d.samples.assign(s, s + count);
    Mix_FreeChunk(chunk);
    d.ok = format == AUDIO_S16SYS && channels == 1;
    d.seconds = static_cast<double>(count) / rate;
    size_t window = static_cast<size_t>(rate / 20);
    double sum = 0;
    for (size_t i = 0; i < count; ++i) {
        double v = d.samples[i] / 32768.0;
        d.peak = std::max(d.peak, std::abs(v));
        sum += v * v;
        if (i >= window) {
            double old = d.samples[i - window] / 32768.0;
            sum -= old * old;
        }
        if (i + 1 >= window) d.rms = std::max(d.rms, std::sqrt(std::max(0.0, sum) / window));
    }
    return d;
}

TEST(Sounds, EverySoundDecodesAndIsHeard) {
    int sounds = 0;
    for (const auto& a : manifest().assets) {
        if (a.kind != assets::AssetKind::Sound) continue;
        ++sounds;
        Decoded d = decode(a.name);
        ASSERT_TRUE(d.ok) << a.name << ": " << Mix_GetError();
        EXPECT_GT(d.rms, 0.05) << a.name << " is too quiet";
        EXPECT_LT(d.peak, 1.0) << a.name << " clips";
        // Effects and calls follow each other quickly at the table: none may drag on.
        double longest = a.painter == "voice" ? 1.6 : 2.5;
        EXPECT_GT(d.seconds, 0.05) << a.name;
        EXPECT_LT(d.seconds, longest) << a.name;
    }
    EXPECT_GT(sounds, 0);
}

// The highest level between samples too, as a converter plays it: the samples looked at four
// times as finely through a windowed sinc (32 taps a step).
double truePeak(const std::vector<int16_t>& samples) {
    constexpr int kTaps = 16, kSteps = 4;
    double kernel[kSteps][2 * kTaps];
    for (int k = 0; k < kSteps; ++k)
        for (int j = 0; j < 2 * kTaps; ++j) {
            const double t = (j - kTaps + 1) - double(k) / kSteps;  // from the point to the sample
            const double sinc = t == 0 ? 1 : std::sin(M_PI * t) / (M_PI * t);
            kernel[k][j] = sinc * (0.5 + 0.5 * std::cos(M_PI * t / kTaps));
        }
    double peak = 0;
    const long n = long(samples.size());
    for (long i = 0; i < n; ++i)
        for (int k = 0; k < kSteps; ++k) {
            double v = 0;
            for (int j = 0; j < 2 * kTaps; ++j) {
                const long at = i + j - kTaps + 1;
                if (at >= 0 && at < n) v += kernel[k][j] * samples[at];
            }
            peak = std::max(peak, std::abs(v) / 32768);
        }
    return peak;
}

// No sound reaches full scale as played, even where several overlap a little: every one stays
// at or below -1 dBFS, between its samples too.
TEST(Sounds, EverySoundPeaksAtOrBelowMinusOneDecibel) {
    const double limit = std::pow(10.0, -1.0 / 20);
    int sounds = 0;
    for (const auto& a : manifest().assets) {
        if (a.kind != assets::AssetKind::Sound) continue;
        ++sounds;
        const Decoded d = decode(a.name);
        ASSERT_TRUE(d.ok) << a.name;
        const double peak = truePeak(d.samples);
        EXPECT_LE(peak, limit) << a.name << " peaks at " << 20 * std::log10(peak) << " dBFS";
        EXPECT_GE(peak, d.peak) << a.name;
    }
    EXPECT_GT(sounds, 0);
}

// A voice call is over quickly and starts at once: the first sound within 60 ms.
TEST(Sounds, VoicesStartAtOnce) {
    for (const auto& a : manifest().assets) {
        if (a.painter != "voice") continue;
        Decoded d = decode(a.name);
        ASSERT_TRUE(d.ok) << a.name;
        size_t first = 0;
        while (first < d.samples.size() && std::abs(d.samples[first]) < 1000) ++first;
        EXPECT_LT(first / 44100.0, 0.06) << a.name;
    }
}

TEST(Sounds, FemaleVoicesDifferFromMale) {
    for (const auto& a : manifest().assets) {
        if (a.painter != "voice" || a.arg(0) != "male") continue;
        std::string female = "ogg/g_" + a.name.substr(4);
        Decoded m = decode(a.name), f = decode(female);
        ASSERT_TRUE(m.ok && f.ok) << a.name;
        EXPECT_NE(m.samples, f.samples) << female << " is the male voice";
    }
}

// The pitch of every 23 ms step of a voice, 0 where it is not clearly voiced: the first correlation
// peak near the strongest between 60 and 400 Hz. It looks below 1 kHz at a quarter of the rate,
// and only at steps within 16 dB of the loudest, so hiss and breath are passed over.
std::vector<double> pitchTrack(const std::vector<int16_t>& samples) {
    std::vector<double> x, energy{0};  // energy: running sum of squares
    double low = 0, lower = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        low += 0.12 * (samples[i] / 32768.0 - low);
        lower += 0.12 * (low - lower);
        if (i % 4 != 3) continue;
        x.push_back(lower);
        energy.push_back(energy.back() + lower * lower);
    }
    const double rate = 44100 / 4.0;
    const size_t window = 256, shortest = static_cast<size_t>(rate / 400), longest = static_cast<size_t>(rate / 60);
    auto sumOfSquares = [&](size_t at) { return energy[at + window] - energy[at]; };
    double loudest = 0;
    for (size_t start = 0; start + window <= x.size(); start += window) loudest = std::max(loudest, sumOfSquares(start));
    std::vector<double> track;
    for (size_t start = 0; start + window + longest + 1 <= x.size(); start += window) {
        double e0 = sumOfSquares(start);
        if (e0 < 0.025 * loudest) {
            track.push_back(0);
            continue;
        }
        std::vector<double> r(longest + 2, 0);
        double best = 0;
        for (size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
            double sum = 0;
            for (size_t k = 0; k < window; ++k) sum += x[start + k] * x[start + lag + k];
            r[lag] = sum / std::sqrt(e0 * sumOfSquares(start + lag));
            if (lag >= shortest && lag <= longest) best = std::max(best, r[lag]);
        }
        size_t lag = shortest;
        while (lag < longest && !(r[lag] >= 0.85 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])) ++lag;
        track.push_back(best > 0.7 ? rate / lag : 0);
    }
    return track;
}

std::vector<double> voiced(const std::vector<double>& track) {
    std::vector<double> v;
    for (double f : track) if (f > 0) v.push_back(f);
    return v;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// A man speaks near 120 Hz and a woman near 220 (espeak-ng's own Mandarin man sits near 80 Hz).
TEST(Voices, SpeakAtAMansAndAWomansPitch) {
    std::map<std::string, std::vector<double>> pitches;
    for (const auto& a : manifest().assets) {
        if (a.painter != "voice") continue;
        Decoded d = decode(a.name);
        ASSERT_TRUE(d.ok) << a.name;
        auto v = voiced(pitchTrack(d.samples));
        pitches[a.arg(0)].insert(pitches[a.arg(0)].end(), v.begin(), v.end());
    }
    double male = median(pitches["male"]), female = median(pitches["female"]);
    EXPECT_GT(male, 105);
    EXPECT_LT(male, 140);
    EXPECT_GT(female, 195);
    EXPECT_LT(female, 250);
}

// Mandarin tones carry the words: a falling tone must fall far enough to be heard as one.
TEST(Voices, FallingClaimsFall) {
    for (const std::string name : {"peng", "gang", "g_peng", "g_gang"}) {
        Decoded d = decode("ogg/" + name + ".ogg");
        ASSERT_TRUE(d.ok) << name;
        auto v = voiced(pitchTrack(d.samples));
        ASSERT_GE(v.size(), 8u) << name;
        double first = median({v.begin(), v.begin() + 3}), last = median({v.end() - 3, v.end()});
        EXPECT_GT(12 * std::log2(first / last), 5) << name << " falls from " << first << " to " << last << " Hz";
    }
}

// Claims are called out over the table, a little louder than the names of discarded tiles.
TEST(Voices, ClaimsAreLouderThanTileNames) {
    std::map<std::string, std::vector<double>> levels;  // "male claim", "female name", ...
    for (const auto& a : manifest().assets) {
        if (a.painter != "voice") continue;
        Decoded d = decode(a.name);
        ASSERT_TRUE(d.ok) << a.name;
        // The median level of its sounding 50 ms stretches, in dB.
        std::vector<double> db;
        for (size_t i = 0; i + 2205 <= d.samples.size(); i += 2205) {
            double sum = 0;
            for (size_t k = i; k < i + 2205; ++k) sum += (d.samples[k] / 32768.0) * (d.samples[k] / 32768.0);
            double rms = std::sqrt(sum / 2205);
            if (rms > 0.01) db.push_back(20 * std::log10(rms));
        }
        levels[a.arg(0) + (a.has("claim") ? " claim" : " name")].push_back(median(db));
    }
    for (const std::string voice : {"male", "female"}) {
        double claims = median(levels[voice + " claim"]), names = median(levels[voice + " name"]);
        EXPECT_GT(claims, names + 2) << voice << " claims at " << claims << " dB, tile names at " << names << " dB";
    }
}

}  // namespace
