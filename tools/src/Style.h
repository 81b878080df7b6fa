// The game's colour schemes and the font that writes each language.
#pragma once

#include <string>

#include "Canvas.h"
#include "Fonts.h"

namespace assets {

struct Palette {
    Color top, bottom;      // body gradient
    Color border;           // rim
    Color text, textEdge;   // lettering and its outline
};

// Buttons: "red", "green", "blue", "gold", "purple", "gray", "wood"; banner words: "fire", "ice",
// "bloom". Red for an unknown name.
Palette palette(const std::string& name);

// "zh" simplified Chinese, "zht" traditional Chinese, anything else English.
std::string fontFor(const std::string& language);
bool isChinese(const std::string& language);

// The weight that thickens the thin brush faces at a letter size, in pixels: lighter on small
// words, whose close strokes (the dots at the foot of 糸, the box inside 國) run together else.
float letterWeight(float size);

// Lettering in a palette's colours, weighted for the language's face.
TextStyle lettering(const Palette& p, const std::string& language, float size, float edge);

// A deterministic noise value in [0, 1) for a pixel, for textures that must not change between runs.
float grain(int x, int y, int seed);

}  // namespace assets
