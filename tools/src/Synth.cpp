/*
 * Builds short sounds by adding decaying sines and noise into one mono float buffer, then saves it
 * as a 16-bit WAV. tone() and noise() do the mixing; knock() and clack() are recipes made of those
 * two. Sounds add up and may pass 1.0 on the way, so normalize() belongs after the last sound and
 * before writeWav(), which clips whatever is still too loud.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assets {

namespace {

constexpr float kTwoPi = 6.2831853f;

// A xorshift step; a state of zero would stay zero for ever, so the seed must not produce it.
uint32_t nextRandom(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// Low byte first, as WAV requires, whatever the byte order of the machine.
void put16(std::FILE* f, uint16_t v) {
    std::fputc(v & 0xff, f);
    std::fputc(v >> 8, f);
}

void put32(std::FILE* f, uint32_t v) {
    put16(f, v & 0xffff);
    put16(f, v >> 16);
}

}  // namespace

Synth::Synth(float seconds) : samples_(static_cast<size_t>(seconds * kRate), 0.0f) {}

void Synth::tone(float start, float seconds, float frequency, float gain, float decay,
                 const std::vector<float>& ratios, const std::vector<float>& gains, float attack) {
    // Start must not be negative, since it becomes an unsigned index. Whatever runs past the end
    // of the buffer is dropped.
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(seconds * kRate);
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        float rise = std::min(1.0f, t / attack);
        // The last 10 ms ramp down to zero, so a tone that has not died away yet ends without a
        // click.
        float release = std::min(1.0f, (seconds - t) / 0.01f);
        float v = 0;
        for (size_t k = 0; k < ratios.size(); ++k) {
            float g = k < gains.size() ? gains[k] : 0;
            // Higher partials die away faster, as struck things do.
            v += g * std::exp(-decay * t * (1 + 0.5f * k)) * std::sin(kTwoPi * frequency * ratios[k] * t);
        }
        samples_[first + i] += gain * rise * release * v;
    }
}

void Synth::noise(float start, float seconds, float gain, float decay, float brightness, int seed) {
    size_t first = static_cast<size_t>(start * kRate);
    size_t count = static_cast<size_t>(seconds * kRate);
    uint32_t state = 2463534242u + static_cast<uint32_t>(seed) * 7919u;
    float low = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Maps the low 16 bits, 0 to 65535, onto -1 up to just under 1.
        float white = (nextRandom(state) & 0xffff) / 32768.0f - 1.0f;
        low += (white - low) * (1 - brightness * 0.95f);
        float v = brightness * white + (1 - brightness) * low * 3;
        samples_[first + i] += gain * std::exp(-decay * t) * std::min(1.0f, (seconds - t) / 0.005f) * v;
    }
}

void Synth::knock(float start, float gain, float pitch, int seed) {
    noise(start, 0.03f, gain * 0.5f, 160, 0.7f, seed);
    tone(start, 0.12f, 1850 * pitch, gain * 0.6f, 55, {1, 1.58f}, {1, 0.5f});
    tone(start, 0.1f, 620 * pitch, gain * 0.35f, 40);
}

void Synth::clack(float start, float gain, float pitch, int seed) {
    const float sharp = 0.0002f;  // struck, not swelling
    noise(start, 0.006f, gain * 0.7f, 500, 1.0f, seed);
    tone(start, 0.05f, 3200 * pitch, gain * 0.45f, 120, {1, 1.41f, 2.17f}, {1, 0.7f, 0.4f}, sharp);
    tone(start, 0.04f, 1250 * pitch, gain * 0.25f, 110, {1}, {1}, sharp);
}

void Synth::normalize(float peak) {
    float top = 0;
    for (float s : samples_) top = std::max(top, std::abs(s));
    // A silent buffer is left alone; scaling it would divide by zero.
    if (top <= 0) return;
    for (float& s : samples_) s *= peak / top;
}

bool Synth::writeWav(const std::string& path) const {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    uint32_t bytes = static_cast<uint32_t>(samples_.size() * 2);
    std::fputs("RIFF", f);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8, plus the samples.
    put32(f, 36 + bytes);
    std::fputs("WAVEfmt ", f);
    put32(f, 16);
    put16(f, 1);
    put16(f, 1);
    put32(f, kRate);
    put32(f, kRate * 2);
    put16(f, 2);
    put16(f, 16);
    std::fputs("data", f);
    put32(f, bytes);
    for (float s : samples_) {
        // Clamping first keeps the conversion in range: 1.5 becomes 32767 instead of wrapping to a
        // negative sample.
        auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
        put16(f, static_cast<uint16_t>(v));
    }
    // Closing flushes buffered bytes, so a failure there, such as a full disk, must count as a
    // failed write.
    return std::fclose(f) == 0;
}

}  // namespace assets
