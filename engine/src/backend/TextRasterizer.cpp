#include "TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "FileBytes.h"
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

int sizeWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

using Run = TextRasterizer::Run;

int lineWidth(const std::vector<Run>& runs) {
    int w = 0;
    for (const Run& run : runs) w += run.width;
    return w;
}

// Lines of several faces on one baseline: the highest ascent, the lowest bottom, the widest skip.
struct LineMetrics {
    int ascent = 0, height = 0, skip = 0;
};

LineMetrics lineMetrics(const std::vector<TTF_Font*>& faces) {
    LineMetrics m;
    for (TTF_Font* f : faces) m.ascent = std::max(m.ascent, TTF_FontAscent(f));
    for (TTF_Font* f : faces) {
        m.height = std::max(m.height, m.ascent - TTF_FontAscent(f) + TTF_FontHeight(f));
        m.skip = std::max(m.skip, TTF_FontLineSkip(f));
    }
    return m;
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
    // Onto a clear pixel the blend is the colour itself at the coverage's alpha.
    if (dst == 0) {
        dst = (alpha << 24) | (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
        return;
    }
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

void paintRun(SDL_Surface* target, const Run& run, int x, int y, Color4B color) {
    SDL_Surface* coverage = TTF_RenderUTF8_Blended(run.face, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!coverage) return;
    paintCoverage(target, coverage, x, y, color);
    SDL_FreeSurface(coverage);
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
    TTF_Font* opened = nullptr;
    if (!path.empty()) {
        // Glyphs are read from memory: a font file read through the file system costs a seek and a
        // read for every glyph the cache misses.
        auto file = fontFiles_.find(path);
        if (file == fontFiles_.end()) {
            std::string bytes, why;
            if (!readRegularFile(path, bytes, why, kMostFontBytes)) TTF_SetError("%s", why.c_str());
            file = fontFiles_.emplace(path, std::move(bytes)).first;
        }
        if (!file->second.empty())
            opened = TTF_OpenFontRW(SDL_RWFromConstMem(file->second.data(), int(file->second.size())), 1, size);
    }
    if (!opened) log("text: cannot open font \"%s\": %s", path.c_str(), TTF_GetError());
    fonts_.emplace(key, opened);  // a failure is remembered too, so it is reported once
    return opened;
}

TextRasterizer::Faces TextRasterizer::faces(const TextStyle& style, int size) {
    Faces chain;
    TTF_Font* primary = font(style.fontPath, size);
    if (!primary) return chain;
    chain.push_back(primary);
    for (const std::string& path : style.fallbackFontPaths) {
        TTF_Font* f = font(path, size);
        if (f && std::find(chain.begin(), chain.end(), f) == chain.end()) chain.push_back(f);
    }
    return chain;
}

struct TextRasterizer::Layout {
    std::vector<std::vector<Run>> lines;
    Faces used;
    LineMetrics metrics;
    int outline = 0, step = 0, width = 0, height = 0;
};

// Cuts text where the drawing face changes. A character no face has goes to the first face,
// which draws its missing-glyph box.
std::vector<Run> TextRasterizer::splitRuns(const Faces& faces, const std::string& s) {
    std::unordered_map<uint32_t, TTF_Font*>& known = chains_[faces].faceOf;
    std::vector<Run> runs;
    for (size_t i = 0; i < s.size();) {
        const size_t start = i;
        const uint32_t cp = decodeUtf8(s, i);
        auto it = known.find(cp);
        if (it == known.end()) {
            const auto has = std::find_if(faces.begin(), faces.end(),
                                          [cp](TTF_Font* f) { return TTF_GlyphIsProvided32(f, cp) != 0; });
            it = known.emplace(cp, has == faces.end() ? faces.front() : *has).first;
        }
        if (runs.empty() || runs.back().face != it->second) runs.push_back({it->second, {}, 0});
        runs.back().text.append(s, start, i - start);
    }
    for (Run& run : runs) run.width = sizeWidth(run.face, run.text);
    return runs;
}

int TextRasterizer::textWidth(const Faces& faces, const std::string& s) { return lineWidth(splitRuns(faces, s)); }

TextRasterizer::UnitWidth TextRasterizer::unitWidth(const Faces& faces, const std::string& unit) {
    std::unordered_map<std::string, UnitWidth>& known = chains_[faces].units;
    auto it = known.find(unit);
    if (it == known.end()) it = known.emplace(unit, UnitWidth{textWidth(faces, trimRight(unit)), textWidth(faces, unit)}).first;
    return it->second;
}

// Greedy filling: each line takes as many pieces as fit, at least one. A line's width only grows
// as pieces are added, so the longest prefix that fits is found from an estimate (the sum of the
// pieces' own widths) and settled with a few measurements of whole lines.
std::vector<std::string> TextRasterizer::layoutLines(const Faces& faces, const std::string& utf8, float wrapWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t end = utf8.find('\n', start);
        const std::string paragraph = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (wrapWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            // A word wider than the line is broken between its characters.
            std::vector<std::string> pieces;
            for (const std::string& unit : breakUnits(paragraph)) {
                if (unitWidth(faces, unit).trimmed > wrapWidth) {
                    for (std::string& c : splitCodePoints(unit)) pieces.push_back(std::move(c));
                } else {
                    pieces.push_back(unit);
                }
            }
            const auto fits = [&](size_t from, size_t count) {
                std::string line;
                for (size_t k = from; k < from + count; ++k) line += pieces[k];
                return textWidth(faces, trimRight(line)) <= wrapWidth;
            };
            for (size_t from = 0; from < pieces.size();) {
                size_t count = 1;
                float estimate = float(unitWidth(faces, pieces[from]).trimmed);
                for (size_t k = from; k + 1 < pieces.size(); ++k) {
                    const UnitWidth here = unitWidth(faces, pieces[k]);
                    const float next = estimate + float(here.whole - here.trimmed + unitWidth(faces, pieces[k + 1]).trimmed);
                    if (next > wrapWidth) break;
                    estimate = next;
                    ++count;
                }
                while (count > 1 && !fits(from, count)) --count;
                while (from + count < pieces.size() && fits(from, count + 1)) ++count;
                std::string line;
                for (size_t k = from; k < from + count; ++k) line += pieces[k];
                lines.push_back(trimRight(line));
                from += count;
            }
            if (pieces.empty()) lines.push_back("");
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

bool TextRasterizer::layout(const std::string& utf8, const TextStyle& style, Layout& out) {
    const int size = std::max(1, static_cast<int>(std::lround(style.fontSize)));
    const Faces chain = faces(style, size);
    if (chain.empty()) return false;
    out.used = {chain.front()};
    for (const std::string& line : layoutLines(chain, utf8, style.wrapWidth)) {
        out.lines.push_back(splitRuns(chain, line));
        for (const Run& run : out.lines.back())
            if (std::find(out.used.begin(), out.used.end(), run.face) == out.used.end()) out.used.push_back(run.face);
    }
    out.metrics = lineMetrics(out.used);
    out.outline = std::max(0, style.outlineWidth);
    out.step = out.metrics.skip + static_cast<int>(std::lround(style.lineSpacing));
    int widest = 1;
    for (const auto& runs : out.lines) widest = std::max(widest, lineWidth(runs) + 2 * out.outline);
    out.width = widest;
    if (style.wrapWidth > 0) {
        out.width = static_cast<int>(std::ceil(style.wrapWidth));
        // Left-aligned lines need no surface past the widest one; half a size more keeps any
        // glyph that reaches past its advance.
        if (style.hAlign == 0) out.width = std::min(out.width, widest + size / 2);
    }
    out.height = std::max(1, static_cast<int>(out.lines.size() - 1) * out.step + out.metrics.height + 2 * out.outline);
    return true;
}

bool TextRasterizer::measure(const std::string& utf8, const TextStyle& style, int& width, int& height) {
    Layout l;
    if (!layout(utf8, style, l)) return false;
    width = l.width;
    height = l.height;
    return true;
}

SDL_Surface* TextRasterizer::render(const std::string& utf8, const TextStyle& style) {
    Layout l;
    if (!layout(utf8, style, l)) return nullptr;
    const int width = l.width, outline = l.outline;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, l.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);

    // Top-left corner of each run's fill, every face's baseline on the line's. Alignment is
    // within the wrapping width, which the surface of a left-aligned text may stop short of.
    const int box = style.wrapWidth > 0 ? static_cast<int>(std::ceil(style.wrapWidth)) : width;
    struct Placed {
        const Run* run;
        int x, y;
    };
    std::vector<Placed> placed;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const int w = lineWidth(l.lines[i]) + 2 * outline;
        int x = (style.hAlign == 1 ? (box - w) / 2 : style.hAlign == 2 ? box - w : 0) + outline;
        const int top = static_cast<int>(i) * l.step + outline;
        for (const Run& run : l.lines[i]) {
            placed.push_back({&run, x, top + l.metrics.ascent - TTF_FontAscent(run.face)});
            x += run.width;
        }
    }
    // All rims before any fill, so no rim covers a neighbouring run's letters.
    if (outline > 0) {
        for (TTF_Font* f : l.used) TTF_SetFontOutline(f, outline);
        for (const Placed& p : placed) paintRun(target, *p.run, p.x - outline, p.y - outline, style.outlineColor);
        for (TTF_Font* f : l.used) TTF_SetFontOutline(f, 0);
    }
    for (const Placed& p : placed) paintRun(target, *p.run, p.x, p.y, style.color);
    return target;
}

}  // namespace eng
