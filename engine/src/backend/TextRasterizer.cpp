#include "TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "eng/Log.h"

namespace eng {

namespace {

uint32_t decodeUtf8(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const uint32_t c = byte(i);
    if (c < 0x80) { i += 1; return c; }
    if ((c >> 5) == 0x6) { uint32_t cp = ((c & 0x1F) << 6) | (byte(i + 1) & 0x3F); i += 2; return cp; }
    if ((c >> 4) == 0xE) {
        uint32_t cp = ((c & 0x0F) << 12) | ((byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
        i += 3;
        return cp;
    }
    uint32_t cp = ((c & 0x07) << 18) | ((byte(i + 1) & 0x3F) << 12) | ((byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F);
    i += 4;
    return cp;
}

// Ideographic text has no spaces: a line may break between any two of its characters.
bool isIdeographic(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Punctuation that must not start a line.
bool isClosingPunctuation(uint32_t cp) {
    switch (cp) {
        case 0x3001: case 0x3002: case 0xFF0C: case 0xFF01: case 0xFF1F: case 0xFF1B: case 0xFF1A:
        case 0xFF09: case 0x300D: case 0x300F: case 0x300B: case 0x3011: case 0x30FB:
        case ',': case '.': case '!': case '?': case ';': case ':': case ')':
            return true;
        default:
            return false;
    }
}

// Pieces of a paragraph between which a line may break (a word with its trailing spaces, or one
// ideographic character with any closing punctuation after it).
std::vector<std::string> breakUnits(const std::string& text) {
    std::vector<std::string> units;
    uint32_t previous = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const uint32_t cp = decodeUtf8(text, i);
        const bool breakBefore = !units.empty() && !isClosingPunctuation(cp) && cp != ' ' &&
                                 (previous == ' ' || isIdeographic(cp) || isIdeographic(previous));
        if (units.empty() || breakBefore) units.emplace_back();
        units.back().append(text, start, i - start);
        previous = cp;
    }
    return units;
}

std::string trimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

int textWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> splitCodePoints(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        decodeUtf8(s, i);
        out.push_back(s.substr(start, i - start));
    }
    return out;
}

// Straight-alpha "over" of one colour with coverage alpha onto an ARGB8888 pixel.
void blendOver(uint32_t& dst, Color4B color, unsigned alpha) {
    if (alpha == 0) return;
    const float sa = alpha / 255.0f;
    const float da = (dst >> 24) / 255.0f;
    const float oa = sa + da * (1 - sa);
    const auto channel = [&](unsigned src, unsigned shift) {
        const float d = static_cast<float>((dst >> shift) & 0xFF);
        return static_cast<uint32_t>(std::lround((src * sa + d * da * (1 - sa)) / oa));
    };
    dst = (static_cast<uint32_t>(std::lround(oa * 255)) << 24) | (channel(color.r, 16) << 16) |
          (channel(color.g, 8) << 8) | channel(color.b, 0);
}

// Paints the coverage of a rendered glyph run (its alpha) in colour onto target at (x, y).
void paintCoverage(SDL_Surface* target, SDL_Surface* coverage, int x, int y, Color4B color) {
    SDL_Surface* src = SDL_ConvertSurfaceFormat(coverage, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return;
    for (int row = 0; row < src->h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target->h) continue;
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + row * src->pitch);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + ty * target->pitch);
        for (int col = 0; col < src->w; ++col) {
            const int tx = x + col;
            if (tx < 0 || tx >= target->w) continue;
            blendOver(out[tx], color, (in[col] >> 24) * color.a / 255);
        }
    }
    SDL_FreeSurface(src);
}

}  // namespace

TextRasterizer::TextRasterizer() {
    // Counted by the library: every init is matched by the quit in the destructor.
    if (TTF_Init() != 0) log("text: cannot start the font library: %s", TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    for (auto& entry : fonts_) TTF_CloseFont(entry.second);
    TTF_Quit();
}

TTF_Font* TextRasterizer::font(const std::string& path, int size) {
    const auto key = std::make_pair(path, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* opened = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!opened) log("text: cannot open font \"%s\": %s", path.c_str(), TTF_GetError());
    fonts_.emplace(key, opened);  // a failure is remembered too, so it is reported once
    return opened;
}

std::vector<std::string> TextRasterizer::layoutLines(TTF_Font* font, const std::string& utf8, float wrapWidth) const {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = utf8.find('\n', start);
        const std::string paragraph = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            for (const std::string& unit : breakUnits(paragraph)) {
                // A word wider than the line is broken between its characters.
                const bool tooWide = textWidth(font, trimRight(unit)) > wrapWidth;
                for (const std::string& piece : tooWide ? splitCodePoints(unit) : std::vector<std::string>{unit}) {
                    const std::string candidate = line + piece;
                    if (!line.empty() && textWidth(font, trimRight(candidate)) > wrapWidth) {
                        lines.push_back(trimRight(line));
                        line = piece;
                    } else {
                        line = candidate;
                    }
                }
            }
            lines.push_back(trimRight(line));
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

SDL_Surface* TextRasterizer::render(const std::string& utf8, const TextStyle& style) {
    const int size = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    TTF_Font* f = font(style.fontPath, size);
    if (!f) return nullptr;

    const std::vector<std::string> lines = layoutLines(f, utf8, style.wrapWidth);
    const int outline = std::max(0, style.outlineWidth);
    const int step = TTF_FontLineSkip(f) + static_cast<int>(std::lround(style.lineSpacing));
    int widest = 1;
    for (const std::string& line : lines) widest = std::max(widest, textWidth(f, line) + 2 * outline);
    const int width = style.wrapWidth > 0 ? static_cast<int>(std::ceil(style.wrapWidth)) : widest;
    const int height = std::max(1, static_cast<int>(lines.size() - 1) * step + TTF_FontHeight(f) + 2 * outline);

    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        SDL_Surface* fill = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white);
        if (!fill) continue;
        SDL_Surface* rim = nullptr;
        if (outline > 0) {
            TTF_SetFontOutline(f, outline);
            rim = TTF_RenderUTF8_Blended(f, lines[i].c_str(), white);
            TTF_SetFontOutline(f, 0);
        }
        const int lineWidth = rim ? rim->w : fill->w;
        const int x = style.hAlign == 1 ? (width - lineWidth) / 2 : style.hAlign == 2 ? width - lineWidth : 0;
        const int y = static_cast<int>(i) * step;
        if (rim) paintCoverage(target, rim, x, y, style.outlineColor);
        paintCoverage(target, fill, x + (rim ? outline : 0), y + (rim ? outline : 0), style.color);
        SDL_FreeSurface(rim);
        SDL_FreeSurface(fill);
    }
    return target;
}

}  // namespace eng
