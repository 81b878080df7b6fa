// Every sound decodes through SDL_mixer, as the game plays it, and can be heard.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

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

}  // namespace
