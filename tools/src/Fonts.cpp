/*
 * Renders UTF-8 text through SDL_ttf into white masks, then colours them onto a canvas as shadow,
 * stroke and fill, in that order. Fitting is by trial: draw asks mask for pictures at falling
 * sizes until the ink fits. Opened fonts are cached by file and size until the Fonts object goes,
 * which must happen before TTF_Quit. One mutex, held for the whole of mask, guards both the cache
 * and the style set on the shared fonts.
 */
#include "Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assets {

Fonts::Fonts(std::string folder) : folder_(std::move(folder)) {}

Fonts::~Fonts() {
    for (auto& entry : open_) TTF_CloseFont(entry.second);
}

// Takes no lock itself, so the caller must hold mutex_, as mask does.
TTF_Font* Fonts::open(const std::string& font, int size) const {
    auto key = std::make_tuple(font, size);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    std::string path = folder_ + "/" + font;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) std::fprintf(stderr, "assettool: cannot open font %s: %s\n", path.c_str(), TTF_GetError());
    // A failed open is stored too, as null, so the same font and size is reported once and not
    // tried again.
    open_[key] = f;
    return f;
}

Canvas Fonts::mask(const std::string& font, int size, const std::string& text, bool bold, int outline) const {
    std::lock_guard<std::mutex> lock(mutex_);
    TTF_Font* f = open(font, std::max(1, size));
    if (!f) return {};
    // Cached fonts keep their last settings, so style, outline and alignment are set anew before
    // each rendering.
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontOutline(f, outline);
    TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    TTF_SetFontOutline(f, 0);
    if (!rendered) return {};
    // This format puts alpha in the fourth byte on any byte order, which the copy below relies on.
    // Rows are stepped by pitch, since they may be padded.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    Canvas out(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) out.blend(x, y, rgb(0xffffff), row[x * 4 + 3] / 255.0f);
    }
    SDL_FreeSurface(surface);
    return out;
}

Box Fonts::draw(Canvas& canvas, const std::string& text, const TextStyle& style, float cx, float cy,
                float maxWidth, float maxHeight) const {
    float size = style.size;
    int outline = 0;
    Canvas fill, stroke;
    Box ink;
    // Outline and weight shrink along with the glyphs: an outline of 5 at size 100 becomes 3 at
    // size 60. The style's size must be above zero.
    auto pixels = [&](float v) { return std::max(0, static_cast<int>(std::lround(v * size / style.size))); };
    // Shrink until the inked box fits; a few rounds settle it, glyph sizes being nearly linear.
    for (int attempt = 0; attempt < 4; ++attempt) {
        int px = static_cast<int>(std::lround(size)), weight = pixels(style.weight);
        outline = pixels(style.outline);
        // Weight is a stroke of its own around the glyphs, filled in with them: unlike the font's
        // bold, which widens strokes only sideways, it closes no gap between strokes side by side.
        fill = mask(style.font, px, text, style.bold, weight);
        // The outlined picture is larger by weight on each side, so the plain glyphs go in at that
        // offset to fill its middle.
        if (weight > 0) fill.draw(mask(style.font, px, text, style.bold, 0), weight, weight);
        stroke = outline > 0 ? mask(style.font, px, text, style.bold, weight + outline) : Canvas();
        ink = (outline > 0 ? stroke : fill).inkBounds();
        float w = ink.x1 - ink.x0, h = ink.y1 - ink.y0;
        float fit = 1;
        if (maxWidth > 0 && w > maxWidth) fit = std::min(fit, maxWidth / w);
        if (maxHeight > 0 && h > maxHeight) fit = std::min(fit, maxHeight / h);
        if (fit >= 0.999f) break;
        // The extra 2 percent undershoots, so that rounding does not cost another round. Ink 200
        // wide with a limit of 150 is scaled by 0.735, to about 147.
        size *= fit * 0.98f;
    }
    if (fill.empty()) return {};
    // The stroke picture is `outline` larger on every side than the fill picture.
    const Canvas& outer = outline > 0 ? stroke : fill;
    int ox = static_cast<int>(std::lround(cx - (ink.x0 + ink.x1) / 2));
    int oy = static_cast<int>(std::lround(cy - (ink.y0 + ink.y1) / 2));
    Box drawn{ox + ink.x0, oy + ink.y0, ox + ink.x1, oy + ink.y1};
    if (style.shadowX != 0 || style.shadowY != 0) {
        canvas.fillMask(outer, ox + static_cast<int>(style.shadowX), oy + static_cast<int>(style.shadowY),
                        solid(style.shadowColor));
    }
    if (outline > 0) canvas.fillMask(stroke, ox, oy, solid(style.outlineColor));
    canvas.fillMask(fill, ox + outline, oy + outline, linear(0, drawn.y0, style.top, 0, drawn.y1, style.bottom));
    return drawn;
}

}  // namespace assets
