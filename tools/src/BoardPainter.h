// The table and start-screen pictures and the table's markers, dice and digit strips.
#pragma once

#include <string>

#include "Canvas.h"
#include "Fonts.h"
#include "TilePainter.h"

namespace assets {

class BoardPainter {
public:
    BoardPainter(const Fonts& fonts, const TilePainter& tiles) : fonts_(fonts), tiles_(tiles) {}

    // Green felt with the game's name faintly in the middle.
    Canvas tableCloth(int w, int h, const std::string& language, const std::string& text) const;
    // Red lacquer with a gold lattice and a row of tiles; text, when given, is written large.
    Canvas startScreen(int w, int h, const std::string& language, const std::string& text) const;
    Canvas title(int w, int h, const std::string& language, const std::string& text) const;
    // The glow along one screen edge: side 0 bottom, 1 right, 2 top, 3 left.
    Canvas edgeGlow(int w, int h, int side) const;
    // Frames of 106 × 99 side by side: a die tumbling, the last frame showing the face.
    Canvas diceStrip(int w, int h, int face, int seed) const;
    // 10, 11 or 12 glyphs: digits, then plus and minus as the strip's count has them.
    Canvas digitStrip(int w, int h, int glyphs, const std::string& style) const;
    // 5 × 4 seat-wind markers: rows east-seat / other seats in Chinese, then in English.
    Canvas windMarkers(int w, int h) const;
    // A round badge with one word (the dealer marker).
    Canvas badge(int w, int h, const std::string& language, const std::string& text) const;
    Canvas arrow(int w, int h) const;
    Canvas flowerIcon(int w, int h) const;

private:
    Canvas die(int size, int face, float degrees) const;

    const Fonts& fonts_;
    const TilePainter& tiles_;
};

}  // namespace assets
