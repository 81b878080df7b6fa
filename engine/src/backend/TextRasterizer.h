#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Backend.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Lays text out (line breaks, wrapping, alignment, outline) and rasterises it into a surface.
// Fonts stay open for the rasteriser's lifetime.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // A new ARGB surface holding the text in its colours; null when the font cannot be opened.
    SDL_Surface* render(const std::string& utf8, const TextStyle& style);

private:
    TTF_Font* font(const std::string& path, int size);
    std::vector<std::string> layoutLines(TTF_Font* font, const std::string& utf8, float wrapWidth) const;

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace eng
