#include "SoundMaker.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <unistd.h>

#include "Synth.h"

namespace assets {

namespace {

std::string quote(const std::string& s) { return "'" + s + "'"; }

bool run(const std::string& command) {
    int status = std::system((command + " >/dev/null 2>&1").c_str());
    if (status != 0) std::fprintf(stderr, "assettool: failed: %s\n", command.c_str());
    return status == 0;
}

std::string flat(const std::string& name) {
    std::string out = name;
    for (char& ch : out) if (ch == '/') ch = '_';
    return out;
}

void knocks(Synth& s, int count, float seconds, float low, float high, int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < count; ++i) {
        float t = unit(random) * seconds;
        s.knock(t, 0.3f + 0.5f * unit(random), low + (high - low) * unit(random), seed * 100 + i);
    }
}

}  // namespace

SoundMaker::SoundMaker(std::string outDir)
    : outDir_(std::move(outDir)),
      scratch_((std::filesystem::temp_directory_path() / ("assettool-" + std::to_string(getpid()))).string()) {
    std::filesystem::create_directories(scratch_);
}

SoundMaker::~SoundMaker() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

bool SoundMaker::effect(const std::string& name, const std::string& wav) const {
    auto write = [&](Synth& s) {
        s.normalize(0.85f);
        return s.writeWav(wav);
    };
    if (name == "start") {
        Synth s(2.0f);
        s.tone(0, 2.0f, 130, 0.8f, 1.4f, {1, 2.76f, 5.4f, 8.9f}, {1, 0.5f, 0.25f, 0.1f});
        const float chime[] = {784, 988, 1175, 1568};
        for (int i = 0; i < 4; ++i) s.tone(0.08f + i * 0.14f, 1.3f, chime[i], 0.28f, 2.6f, {1, 2}, {1, 0.3f});
        return write(s);
    }
    if (name == "dice") {
        Synth s(0.8f);
        const float at[] = {0, 0.09f, 0.16f, 0.26f, 0.32f, 0.43f, 0.52f, 0.63f};
        for (int i = 0; i < 8; ++i) s.knock(at[i], 1.0f - i * 0.09f, 1.25f + 0.05f * (i % 3), 40 + i);
        return write(s);
    }
    if (name == "send" || name == "select") {
        Synth s(0.25f);
        bool send = name == "send";
        s.knock(0, 1.0f, send ? 1.0f : 1.4f, send ? 1 : 3);
        if (send) s.tone(0, 0.15f, 160, 0.5f, 30);
        return write(s);
    }
    if (name == "shuffle") {
        Synth s(1.6f);
        knocks(s, 48, 1.45f, 0.8f, 1.3f, 7);
        s.noise(0, 1.5f, 0.08f, 0.8f, 0.2f, 9);
        return write(s);
    }
    if (name == "click") {
        Synth s(0.1f);
        s.tone(0, 0.08f, 2200, 0.6f, 80, {1, 2.1f}, {1, 0.3f});
        s.noise(0, 0.012f, 0.3f, 300, 0.9f, 5);
        return write(s);
    }
    if (name == "coin") {
        Synth s(0.9f);
        for (float t : {0.0f, 0.11f, 0.2f}) s.tone(t, 0.65f, 2637, 0.5f, 7, {1, 1.5f, 2.76f}, {1, 0.6f, 0.3f});
        return write(s);
    }
    if (name == "win") {
        Synth s(1.7f);
        const float notes[] = {523, 659, 784, 1047};
        for (int i = 0; i < 4; ++i) s.tone(i * 0.12f, 1.3f, notes[i], 0.4f, 2.5f, {1, 2, 3}, {1, 0.4f, 0.15f});
        for (float f : {1047.0f, 1319.0f, 1568.0f}) s.tone(0.5f, 1.2f, f, 0.25f, 2.0f, {1, 2}, {1, 0.3f});
        return write(s);
    }
    if (name == "lost") {
        Synth s(1.6f);
        const float notes[] = {392, 311, 262};
        for (int i = 0; i < 3; ++i) s.tone(i * 0.25f, 1.0f, notes[i], 0.45f, 2.2f, {1, 2}, {1, 0.3f});
        return write(s);
    }
    std::fprintf(stderr, "assettool: no effect called %s\n", name.c_str());
    return false;
}

bool SoundMaker::speak(const std::string& text, bool female, const std::string& wav) const {
    std::string voice = female ? "cmn-latn-pinyin+f3 -p 68" : "cmn-latn-pinyin -p 38";
    return run("espeak-ng -v " + voice + " -s 150 -a 160 -w " + quote(wav) + " " + quote(text));
}

bool SoundMaker::make(const Asset& asset) const {
    std::string wav = scratch_ + "/" + flat(asset.name) + ".wav";
    std::string ogg = outDir_ + "/" + asset.name;
    std::filesystem::create_directories(std::filesystem::path(ogg).parent_path());
    bool made = false;
    std::string encode;
    if (asset.painter == "effect") {
        made = effect(asset.arg(0), wav);
        encode = "sox -q " + quote(wav) + " -C 5 " + quote(ogg);
    } else if (asset.painter == "voice") {
        made = speak(asset.arg(1), asset.arg(0) == "female", wav);
        // Calls must start at once: cut the silence espeak leaves at both ends, then level them.
        encode = "sox -q " + quote(wav) + " -r 44100 -C 5 " + quote(ogg) +
                 " silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse pad 0.01 0.05 gain -n -1";
    } else {
        std::fprintf(stderr, "assettool: line %d: unknown sound painter %s\n", asset.line, asset.painter.c_str());
        return false;
    }
    bool ok = made && run(encode);
    std::remove(wav.c_str());
    return ok;
}

}  // namespace assets
