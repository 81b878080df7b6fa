// Text drawing through SDL_ttf with the game's own font files.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace assets {

struct TextStyle {
    std::string font;          // file name inside the font folder
    float size = 100;          // pixel size asked of the font
    Color top = rgb(0xffffff);  // fill, a vertical gradient over the inked box
    Color bottom = rgb(0xffffff);
    float outline = 0;          // stroke around the glyphs, in pixels
    Color outlineColor = rgb(0x000000);
    float shadowX = 0, shadowY = 0;
    Color shadowColor = rgb(0x000000, 0.5f);
    bool bold = false;          // the font's own bold, which widens strokes sideways only
    float weight = 0;           // width added all round every stroke, in pixels at size
};

class Fonts {
public:
    explicit Fonts(std::string folder);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // White text on transparent, lines split at '\n' and centred; outline > 0 gives the stroke only,
    // `outline` pixels wider on every side than the plain text.
    Canvas mask(const std::string& font, int size, const std::string& text, bool bold, int outline) const;

    // Draws text with its inked box centred on (cx, cy); a box of maxWidth × maxHeight (0: no limit)
    // shrinks it to fit. Returns the inked box drawn.
    Box draw(Canvas& canvas, const std::string& text, const TextStyle& style, float cx, float cy,
             float maxWidth = 0, float maxHeight = 0) const;

private:
    TTF_Font* open(const std::string& font, int size) const;

    std::string folder_;
    mutable std::mutex mutex_;
    mutable std::map<std::tuple<std::string, int>, TTF_Font*> open_;
};

}  // namespace assets
