#include "SoundMaker.h"

#include <algorithm>
#include <cmath>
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

// The highest level of what sox makes of the sound with the given effects; -1 when sox fails.
double peakLevel(const std::string& ogg, const std::string& effects) {
    std::FILE* out = ::popen(("sox " + quote(ogg) + " -n " + effects + " stat 2>&1").c_str(), "r");
    if (!out) return -1;
    double peak = -1, value = 0;
    char line[256];
    while (std::fgets(line, sizeof line, out))
        if (std::sscanf(line, "Maximum amplitude: %lf", &value) == 1 || std::sscanf(line, "Minimum amplitude: %lf", &value) == 1)
            peak = std::max(peak, std::abs(value));
    return ::pclose(out) == 0 ? peak : -1;
}

// The highest level the sound reaches as played, between its samples too: decoded (the playback
// rate is the files' own, 44100 Hz), and looked at four times as finely. The finer look filters
// the top of the band away, so the samples' own peak counts as well.
double truePeak(const std::string& ogg) {
    const double samples = peakLevel(ogg, ""), between = peakLevel(ogg, "rate -v 176400");
    return samples < 0 || between < 0 ? -1 : std::max(samples, between);
}

std::string flat(const std::string& name) {
    std::string out = name;
    for (char& ch : out) if (ch == '/') ch = '_';
    return out;
}

// A copy of espeak-ng's pinyin-reading Mandarin voice with its own pitch line.
void writeVoice(const std::string& path, const std::string& pitch) {
    if (std::FILE* f = std::fopen(path.c_str(), "w")) {
        std::fprintf(f, "language cmn-latn-pinyin\nphonemes cmn\ndictionary cmn\nwords 1\ndict_min 100000\n%s\n",
                     pitch.c_str());
        std::fclose(f);
    }
}

// Tiles pushed together in a few overlapping waves of clacks, each thickest and loudest in its
// middle; now and then a tile knocks on the table too.
void cascade(Synth& s, int waves, float seconds, int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_real_distribution<float> unit(0, 1);
    float wave = seconds / (waves + 0.4f);
    for (int w = 0; w < waves; ++w) {
        int count = 14 + static_cast<int>(8 * unit(random));
        for (int i = 0; i < count; ++i) {
            float u = (unit(random) + unit(random)) / 2;
            float at = (w + 1.4f * u) * wave, loud = (0.35f + 0.65f * unit(random)) * (1 - 0.6f * std::abs(2 * u - 1));
            s.clack(at, loud, 0.85f + 0.35f * unit(random), seed * 100 + w * 40 + i);
            if (unit(random) < 0.25f) s.tone(at, 0.06f, 190 + 80 * unit(random), 0.25f * loud, 60, {1}, {1}, 0.0005f);
        }
    }
}

}  // namespace

SoundMaker::SoundMaker(std::string outDir)
    : outDir_(std::move(outDir)),
      scratch_((std::filesystem::temp_directory_path() / ("assettool-" + std::to_string(getpid()))).string()),
      maleVoice_(scratch_ + "/male"),
      maleClaimVoice_(scratch_ + "/male-claim") {
    std::filesystem::create_directories(scratch_);
    // espeak-ng's Mandarin man speaks at about 80 Hz in a narrow range, which flattens the tones:
    // these voices raise him to a man's speaking pitch and widen his range, claims a little more.
    // The pitch line gives the lowest and highest pitch in Hz.
    writeVoice(maleVoice_, "pitch 66 200");
    writeVoice(maleClaimVoice_, "pitch 74 222");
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
    if (name == "select") {
        Synth s(0.25f);
        s.knock(0, 1.0f, 1.4f, 3);
        return write(s);
    }
    if (name == "send") {
        // A tile set down on the table: its click, and a short thud of the table under it.
        Synth s(0.2f);
        s.clack(0, 1.0f, 1.0f, 1);
        s.tone(0, 0.09f, 210, 0.35f, 45, {1, 2.3f}, {1, 0.3f}, 0.0005f);
        return write(s);
    }
    if (name == "shuffle") {
        Synth s(1.5f);
        cascade(s, 3, 1.4f, 7);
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

bool SoundMaker::speak(const std::string& text, bool female, bool claim, const std::string& wav) const {
    // Claims are called out: slower, and pitched higher (the level and louder sound come from sox).
    std::string speed = claim ? " -s 140" : " -s 160";
    if (female) {
        // espeak-ng's female voice at a woman's pitch, its tones stretched to the widest range.
        std::string pitch = claim ? " -p 77" : " -p 71";
        std::string marked = "<speak><prosody range=\"200%\">" + text + "</prosody></speak>";
        return run("espeak-ng -m -v cmn-latn-pinyin+f3" + pitch + speed + " -w " + quote(wav) + " " + quote(marked));
    }
    return run("espeak-ng --load -v " + quote(claim ? maleClaimVoice_ : maleVoice_) + speed + " -w " + quote(wav) +
               " " + quote(text));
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
        bool claim = asset.has("claim");
        made = speak(asset.arg(1), asset.arg(0) == "female", claim, wav);
        // Calls must start at once: cut the silence espeak leaves at both ends, and fade out the
        // cut end (faded in while reversed) so it does not click. Claims are squeezed and levelled
        // a few dB above tile names.
        encode = "sox -q " + quote(wav) + " -r 44100 -C 5 " + quote(ogg) +
                 " silence 1 0.02 0.5% reverse silence 1 0.02 0.5% fade 0.02 reverse pad 0.01 0.05" +
                 (claim ? " compand 0.005,0.1 -60,-60,-30,-21,0,-4 0 -90 0.01 gain -n -1" : " gain -n -1");
    } else {
        std::fprintf(stderr, "assettool: line %d: unknown sound painter %s\n", asset.line, asset.painter.c_str());
        return false;
    }
    // Lossy encoding overshoots the level it was given, and so do the peaks between samples: the
    // sound is encoded again, softer, until it stays at or below -1 dBFS as played.
    const double limit = std::pow(10.0, -1.0 / 20);
    bool ok = made && run(encode);
    double gain = 0, peak = ok ? truePeak(ogg) : 0;
    for (int tries = 0; ok && peak > limit && tries < 4; ++tries) {
        gain -= 20 * std::log10(peak / limit) + 0.05;
        ok = run(encode + " gain " + std::to_string(gain));
        peak = ok ? truePeak(ogg) : 0;
    }
    if (ok && (peak < 0 || peak > limit)) {
        std::fprintf(stderr, "assettool: %s peaks at %.3f, above -1 dBFS\n", asset.name.c_str(), peak);
        ok = false;
    }
    std::remove(wav.c_str());
    return ok;
}

}  // namespace assets
