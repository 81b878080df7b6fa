/*
 * Turns scheme and language names into colours, fonts and letter styles, and supplies repeatable
 * noise for textures. lettering() is where the parts meet: it takes a palette already looked up,
 * picks the font through fontFor() and the thickness through letterWeight(). The functions keep no
 * changing state, so they can be called in any order.
 */
#include "Style.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace assets {

Palette palette(const std::string& name) {
    static const std::map<std::string, Palette> palettes = {
        {"red", {rgb(0xe5493a), rgb(0xa41c1c), rgb(0xf4c95d), rgb(0xfff3d2), rgb(0x6a0d0d)}},
        {"green", {rgb(0x45b56e), rgb(0x1a7541), rgb(0xf4c95d), rgb(0xfff8e0), rgb(0x0b3d20)}},
        {"blue", {rgb(0x4b92e2), rgb(0x1d55a5), rgb(0xf4c95d), rgb(0xffffff), rgb(0x0c2a57)}},
        {"gold", {rgb(0xfbe08a), rgb(0xc98f1e), rgb(0x8a5a12), rgb(0x5a2d06), rgb(0xfff4cf)}},
        {"purple", {rgb(0xa56bdb), rgb(0x642a9e), rgb(0xf4c95d), rgb(0xffffff), rgb(0x32104f)}},
        {"gray", {rgb(0xb5b1a8), rgb(0x6d6a64), rgb(0xe8dcc0), rgb(0xffffff), rgb(0x2e2c29)}},
        {"wood", {rgb(0x8f5126), rgb(0x55290e), rgb(0xe9b954), rgb(0xfbe6b5), rgb(0x3a1a06)}},
        {"fire", {rgb(0xfff7b0), rgb(0xff8c1a), rgb(0xfff2c0), rgb(0xfff7b0), rgb(0x7a1205)}},
        {"ice", {rgb(0xf2f8ff), rgb(0x7fb2e6), rgb(0xe8f3ff), rgb(0xf2f8ff), rgb(0x0d2a55)}},
        {"bloom", {rgb(0xfff0f6), rgb(0xf06aa0), rgb(0xfff0f6), rgb(0xfff0f6), rgb(0x6a0c36)}},
    };
    auto it = palettes.find(name);
    // The fallback needs the "red" entry: at() throws if it is ever dropped from the table.
    return it != palettes.end() ? it->second : palettes.at("red");
}

std::string fontFor(const std::string& language) {
    if (language == "zh") return "HYXingKaiJ.ttf";
    if (language == "zht") return "HYXingKaiF.ttf";
    return "MaiandraGD.ttf";
}

bool isChinese(const std::string& language) { return language == "zh" || language == "zht"; }

float letterWeight(float size) {
    // The share grows from 2% at size 70 and below to 2.8% at 180 and above: size 125 gives 0.024
    // * 125 = 3 pixels.
    float large = std::clamp((size - 70) / 110, 0.0f, 1.0f);
    return size * (0.02f + 0.008f * large);
}

TextStyle lettering(const Palette& p, const std::string& language, float size, float edge) {
    TextStyle s;
    s.font = fontFor(language);
    s.size = size;
    s.top = shade(p.text, 1.1f);
    s.bottom = p.text;
    s.outline = edge;
    s.outlineColor = p.textEdge;
    s.shadowY = size * 0.04f;
    s.shadowColor = rgb(0x000000, 0.35f);
    s.weight = letterWeight(size);
    return s;
}

float grain(int x, int y, int seed) {
    // Unsigned arithmetic lets the products wrap without undefined behaviour, also for negative
    // coordinates.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeping 24 bits makes the value exact in a float and its maximum 16777215 / 16777216, just
    // under 1.
    return (h & 0xffffff) / 16777216.0f;
}

}  // namespace assets
