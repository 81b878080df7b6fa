#pragma once
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Backend.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Lays text out (line breaks, wrapping, alignment, outline) and rasterises it into a surface.
// Each character is drawn by the first face of the style that has it (the font, then its
// fallbacks), all at one size on one baseline. Font files are read into memory once and fonts
// stay open for the rasteriser's lifetime; widths of break units and the face of each character
// are remembered per font, so laying out costs a few measurements per line.
class TextRasterizer {
public:
    TextRasterizer();
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The size of the surface render would make; false when the font cannot be opened.
    bool measure(const std::string& utf8, const TextStyle& style, int& width, int& height);
    // A new ARGB surface holding the text in its colours; null when the font cannot be opened.
    SDL_Surface* render(const std::string& utf8, const TextStyle& style);

    using Faces = std::vector<TTF_Font*>;  // the font first, then its fallbacks
    // A stretch of a line drawn with one face.
    struct Run {
        TTF_Font* face;
        std::string text;
        int width;
    };
    struct Layout;

private:
    TTF_Font* font(const std::string& path, int size);
    Faces faces(const TextStyle& style, int size);
    bool layout(const std::string& utf8, const TextStyle& style, Layout& out);
    std::vector<std::string> layoutLines(const Faces& faces, const std::string& utf8, float wrapWidth);
    std::vector<Run> splitRuns(const Faces& faces, const std::string& s);
    int textWidth(const Faces& faces, const std::string& s);
    // Widths of a break unit with its trailing spaces trimmed and whole, remembered per chain of
    // faces.
    struct UnitWidth {
        int trimmed, whole;
    };
    UnitWidth unitWidth(const Faces& faces, const std::string& unit);

    std::map<std::string, std::string> fontFiles_;  // path -> bytes; outlives the fonts below
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    // What is known of one chain of faces: the face that draws each character, the widths of
    // break units. A font file and a system font may share a first face but not the rest.
    struct ChainCache {
        std::unordered_map<uint32_t, TTF_Font*> faceOf;
        std::unordered_map<std::string, UnitWidth> units;
    };
    std::map<Faces, ChainCache> chains_;
};

}  // namespace eng
