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
// Each character is drawn by the first face of the style that has it (the font, then its
// fallbacks), all at one size on one baseline. Fonts stay open for the rasteriser's lifetime.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // A new ARGB surface holding the text in its colours; null when the font cannot be opened.
    SDL_Surface* render(const std::string& utf8, const TextStyle& style);

private:
    using Faces = std::vector<TTF_Font*>;  // the font first, then its fallbacks

    TTF_Font* font(const std::string& path, int size);
    Faces faces(const TextStyle& style, int size);
    std::vector<std::string> layoutLines(const Faces& faces, const std::string& utf8, float wrapWidth) const;

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace eng
