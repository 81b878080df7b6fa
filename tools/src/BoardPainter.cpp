/*
 * Builds each picture in layers, back to front, on a canvas that starts transparent: shadows and
 * rims first, then bodies, then lettering. Most measures are fractions of the requested size, so
 * pictures scale, while a few rims and offsets are fixed pixels. startScreen places tiles drawn by
 * the tile painter, diceStrip assembles frames from die, and goldWords letters both the start
 * screen and the titles. The painter holds just two references, so the fonts and the tile painter
 * must outlive it.
 */
#include "BoardPainter.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"
#include "Style.h"

namespace assets {

using namespace shapes;

namespace {

constexpr float kPi = 3.14159265f;

// The result lies from 0 up to m for negative v too: -10 with m 72 gives 62. std::fmod would give
// -10 and break patterns left of or above the origin.
float positiveMod(float v, float m) { return v - m * std::floor(v / m); }

// Gold letters with a dark edge and a light halo, for titles.
void goldWords(const Fonts& fonts, Canvas& c, const std::string& language, const std::string& text, float cx,
               float cy, float maxW, float maxH, float size) {
    // The text is drawn twice at one centre. This wide pale outline goes first and carries the
    // shadow; the second pass covers its inner part and leaves a light rim.
    TextStyle halo = lettering(palette("gold"), language, size, size * 0.12f);
    halo.outlineColor = rgb(0xfff2c0, 0.9f);
    halo.shadowY = size * 0.05f;
    halo.shadowColor = rgb(0x000000, 0.5f);
    fonts.draw(c, text, halo, cx, cy, maxW, maxH);
    // The narrower outline lets the halo show, and the shadow is off so that none falls on it. The
    // box shrinks by 0.1 of the size, twice the difference between the outlines: 2 × (0.12 -
    // 0.07).
    TextStyle word = lettering(palette("gold"), language, size, size * 0.07f);
    word.top = rgb(0xfff3b8);
    word.bottom = rgb(0xe39a1c);
    word.outlineColor = rgb(0x5a0a0a);
    word.shadowY = 0;
    fonts.draw(c, text, word, cx, cy, maxW - size * 0.1f, maxH - size * 0.1f);
}

// The gradient's centre sits up and to the left of the pip's, which makes the light seem to come
// from there.
void pip(Canvas& c, float x, float y, float r, Color color) {
    c.fill(circle(x, y, r), radial(x - r * 0.3f, y - r * 0.3f, r * 1.3f, shade(color, 1.35f), shade(color, 0.8f)));
}

}  // namespace

Canvas BoardPainter::tableCloth(int w, int h, const std::string& language, const std::string& text) const {
    Canvas c(w, h);
    // reach is the distance from the centre to a corner, so the blend below runs from 0 in the
    // middle to 1 in the corners. The power 1.4 keeps the middle bright: halfway out, the blend is
    // about 0.38.
    float cx = w / 2.0f, cy = h / 2.0f, reach = std::hypot(cx, cy);
    const Color centre = rgb(0x24834f), edge = rgb(0x0b3a21);
    c.fill(rect(0, 0, w, h), [=](float x, float y) {
        Color base = mix(centre, edge, std::pow(std::hypot(x - cx, y - cy) / reach, 1.4f));
        // x + y and x - y are constant along the two diagonals, so small remainders mark crossing
        // slanted lines. They repeat every 72 pixels along a row and are 5% brighter than the
        // felt.
        float u = positiveMod(x + y, 72), v = positiveMod(x - y, 72);
        float lattice = (u < 1.6f || v < 1.6f) ? 1.05f : 1.0f;
        return shade(base, lattice * (0.95f + 0.07f * grain(static_cast<int>(x), static_cast<int>(y), 3)));
    });
    float r = h * 0.3f;
    c.fill(outline(circle(cx, cy, r), 6), rgb(0xffffff, 0.07f));
    c.fill(outline(circle(cx, cy, r * 0.92f), 2), rgb(0xffffff, 0.06f));
    TextStyle faint;
    faint.font = fontFor(language);
    faint.size = h * 0.1f;
    faint.top = faint.bottom = rgb(0xffffff, 0.12f);
    faint.weight = letterWeight(faint.size);
    fonts_.draw(c, text, faint, cx, cy, r * 1.6f, r);
    return c;
}

Canvas BoardPainter::startScreen(int w, int h, const std::string& language, const std::string& text) const {
    Canvas c(w, h);
    // The light is centred at 0.4 of the height, so the farthest points are the bottom corners,
    // 0.6 of the height below it. Full dark red is reached there.
    float cx = w / 2.0f, reach = std::hypot(w / 2.0f, h * 0.6f);
    const float cell = h / 10.0f;
    c.fill(rect(0, 0, w, h), [=](float x, float y) {
        Color base = mix(rgb(0xb3241c), rgb(0x3d0505), std::hypot(x - cx, y - h * 0.4f) / reach);
        // A faint gold key pattern: two nested squares in every cell.
        float fx = positiveMod(x, cell), fy = positiveMod(y, cell);
        // a is the distance to the nearest cell edge, and equal distances form a square. With h
        // 1080 a cell is 108 pixels, and the lines run about 15 and 35 pixels inside it.
        float a = std::min({fx, fy, cell - fx, cell - fy});
        bool line = std::abs(a - cell * 0.14f) < 1.2f || std::abs(a - cell * 0.32f) < 1.0f;
        Color gold = rgb(0xf0c35a);
        return mix(shade(base, 0.97f + 0.05f * grain(static_cast<int>(x), static_cast<int>(y), 5)), gold,
                   line ? 0.09f : 0.0f);
    });
    float m = h * 0.02f;
    c.fill(outline(roundRect(m, m, w - m, h - m, m), 4), rgb(0xf0c35a, 0.8f));
    c.fill(outline(roundRect(m * 1.8f, m * 1.8f, w - m * 1.8f, h - m * 1.8f, m), 1.5f), rgb(0xf0c35a, 0.6f));
    // A row of tiles at the foot of the screen.
    const int codes[] = {1, 19, 37, 50, 51, 52, 69};
    // Sizes are cut to whole pixels for the tile canvas. With h 1080 a tile is 91 wide and 161
    // high, with thickness 45.
    int tw = static_cast<int>(h * 0.085f), th = static_cast<int>(tw * 1.78f), thick = static_cast<int>(tw * 0.5f);
    float gap = tw * 0.18f, rowWidth = 7 * tw + 6 * gap;
    // The count 7 here and in rowWidth must match the length of codes, or the row is off centre or
    // reads past the array.
    for (int i = 0; i < 7; ++i) {
        Canvas tile = tiles_.lyingTile(codes[i], tw, th, thick);
        int x = static_cast<int>(cx - rowWidth / 2 + i * (tw + gap));
        int y = static_cast<int>(h * 0.93f - th);
        // The shadow is drawn before its tile, shifted right and down, so only its offset edge
        // stays visible.
        c.fill(roundRect(x + 4.0f, y + 6.0f, x + tw + 4.0f, y + th + 6.0f, 8), rgb(0x000000, 0.35f));
        c.draw(tile, x, y);
    }
    if (!text.empty()) goldWords(fonts_, c, language, text, cx, h * 0.4f, w * 0.8f, h * 0.35f, h * 0.22f);
    return c;
}

Canvas BoardPainter::title(int w, int h, const std::string& language, const std::string& text) const {
    Canvas c(w, h);
    // Chinese text starts from a larger letter size than other languages. The limits passed on
    // leave 3% of the width at each side and 7% of the height above and below.
    float size = isChinese(language) ? h * 0.72f : h * 0.42f;
    goldWords(fonts_, c, language, text, w / 2.0f, h / 2.0f, w * 0.94f, h * 0.86f, size);
    return c;
}

Canvas BoardPainter::edgeGlow(int w, int h, int side) const {
    Canvas c(w, h);
    c.fill(rect(0, 0, w, h), [=](float x, float y) {
        float depth = side % 2 == 0 ? h : w;
        // d is the distance from the glowing side and depth the picture's extent away from it.
        // Side 1 with w 100 at x 50 gives t 0.5 and, away from the ends, an alpha of about 0.28.
        // The colour stays fixed; only alpha fades.
        float d = side == 0 ? h - y : side == 1 ? w - x : side == 2 ? y : x;
        float along = side % 2 == 0 ? x / w : y / h;
        // The glow also fades over the first and last 12% of its length, so it has no hard ends.
        float ends = std::min({along / 0.12f, (1 - along) / 0.12f, 1.0f});
        float t = std::max(0.0f, 1 - d / depth);
        return rgb(0xffd35a, 0.85f * std::pow(t, 1.6f) * ends);
    });
    return c;
}

Canvas BoardPainter::die(int size, int face, float degrees) const {
    Canvas c(size, size);
    // The margin and rounded corners keep the body within about 0.48 of the size from the centre,
    // so die can turn it on a canvas of the same size.
    float s = size, m = s * 0.1f;
    Shape body = roundRect(m, m, s - m, s - m, s * 0.2f);
    c.fill(inflate(body, 1.5f), rgb(0x6a625a));
    c.fill(body, linear(0, m, rgb(0xffffff), 0, s - m, rgb(0xd8d2c6)));
    c.fill(outline(inflate(body, -3), 1.5f), rgb(0xffffff, 0.8f));
    const float lo = s * 0.3f, mid = s * 0.5f, hi = s * 0.7f;
    const Color dark = rgb(0x262626), red = rgb(0xcc1f24);
    float r = s * 0.075f;
    auto put = [&](std::initializer_list<std::pair<float, float>> spots, Color color) {
        for (const auto& p : spots) pip(c, p.first, p.second, r, color);
    };
    // Faces 1 and 4 are red, and the single pip is almost twice as large as the others. Any value
    // outside 1 to 5 draws six pips.
    switch (face) {
        case 1: pip(c, mid, mid, s * 0.14f, red); break;
        case 2: put({{lo, lo}, {hi, hi}}, dark); break;
        case 3: put({{lo, lo}, {mid, mid}, {hi, hi}}, dark); break;
        case 4: put({{lo, lo}, {hi, lo}, {lo, hi}, {hi, hi}}, red); break;
        case 5: put({{lo, lo}, {hi, lo}, {mid, mid}, {lo, hi}, {hi, hi}}, dark); break;
        default: put({{lo, lo}, {hi, lo}, {lo, mid}, {hi, mid}, {lo, hi}, {hi, hi}}, dark);
    }
    // An upright die skips the resampling in turned.
    return degrees == 0 ? c : c.turned(degrees);
}

Canvas BoardPainter::diceStrip(int w, int h, int face, int seed) const {
    const int frameW = 106;
    // A height of 99 gives a die of 84 pixels, centred in its 106 pixel frame. Width left over
    // after the last whole frame stays transparent.
    int frames = w / frameW, size = std::min(h - 10, 84);
    Canvas c(w, h);
    for (int k = 0; k < frames; ++k) {
        bool last = k == frames - 1;
        // t runs from 0 at the first frame to 1 at the last; a single frame gets 1 and avoids a
        // division by zero.
        float t = frames > 1 ? static_cast<float>(k) / (frames - 1) : 1.0f;
        int shown = last ? face : 1 + static_cast<int>(grain(k, face, seed) * 6);
        float degrees = last ? 0 : -50 + 100 * grain(k, seed, face);
        // The sine lifts the die by up to 10 pixels midway and back to rest, while the shadow
        // stays on the ground. The last frame is exactly at rest.
        float lift = last ? 0 : std::sin(t * kPi) * 10;
        float x0 = k * frameW + (frameW - size) / 2.0f, y0 = (h - size) / 2.0f - 3;
        float cx = k * frameW + frameW / 2.0f;
        c.fill(ellipse(cx, y0 + size - 4, size * 0.38f, 6), rgb(0x000000, 0.25f));
        c.draw(die(size, shown, degrees), static_cast<int>(x0), static_cast<int>(y0 - lift));
    }
    return c;
}

Canvas BoardPainter::digitStrip(int w, int h, int glyphs, const std::string& style) const {
    Canvas c(w, h);
    // These warm colours stay for any style other than "lose" or "money".
    Color top = rgb(0xfff4a0), bottom = rgb(0xf09a1a), edge = rgb(0x6a1a00);
    if (style == "lose") { top = rgb(0xeef6ff); bottom = rgb(0x6ea6e6); edge = rgb(0x0c2a55); }
    if (style == "money") { top = rgb(0xfff8dc); bottom = rgb(0xf0c050); edge = rgb(0x4a2808); }
    // The cell width is a float, so w need not divide evenly. With w 480 and 12 glyphs a cell is
    // 40 wide and glyph 3 is centred at 140.
    float cw = static_cast<float>(w) / glyphs, stroke = h * 0.07f;
    TextStyle s;
    s.font = fontFor("en");
    s.size = h * 0.92f;
    s.top = top;
    s.bottom = bottom;
    s.outline = stroke;
    s.outlineColor = edge;
    s.bold = true;
    for (int i = 0; i < glyphs; ++i) {
        float cx = (i + 0.5f) * cw, cy = h / 2.0f;
        if (i < 10) {
            fonts_.draw(c, std::to_string(i), s, cx, cy, cw * 0.86f, h * 0.9f);
            continue;
        }
        // Plus and minus as bars of the digits' weight, so signs and digits match.
        bool plus = glyphs == 12 && i == 10;
        // With 12 glyphs, cell 10 is the plus and cell 11 the minus; with 11 glyphs, cell 10 is
        // the minus.
        float half = cw * 0.3f, r = h * 0.065f;
        auto bars = [&](float grow, Paint paint) {
            c.fill(capsule(cx - half, cy, cx + half, cy, r + grow), paint);
            if (plus) c.fill(capsule(cx, cy - half, cx, cy + half, r + grow), paint);
        };
        // Both dark bars are finished before either bright one, so no dark edge cuts through the
        // crossing of the plus.
        bars(stroke, solid(edge));
        bars(0, linear(0, cy - half, top, 0, cy + half, bottom));
    }
    return c;
}

Canvas BoardPainter::windMarkers(int w, int h) const {
    Canvas c(w, h);
    int cw = w / 5, ch = h / 4;
    const char* const chinese[] = {"东", "南", "西", "北", "東"};
    const char* const english[] = {"E", "S", "W", "N", "E"};
    for (int row = 0; row < 4; ++row) {
        // Even rows are the red east-seat style and odd rows the wooden one, while the first two
        // rows are Chinese and the last two English.
        bool east = row % 2 == 0;
        Palette p = palette(east ? "red" : "wood");
        for (int col = 0; col < 5; ++col) {
            float cx = col * cw + cw / 2.0f, cy = row * ch + ch / 2.0f, r = std::min(cw, ch) * 0.44f;
            c.fill(circle(cx, cy + 2, r), rgb(0x000000, 0.3f));
            c.fill(circle(cx, cy, r), linear(0, cy - r, shade(p.border, 1.2f), 0, cy + r, shade(p.border, 0.7f)));
            c.fill(circle(cx, cy, r - 3), linear(0, cy - r, p.top, 0, cy + r, p.bottom));
            // The last column repeats east in its traditional form, 東, and so asks for "zht"
            // rather than "zh". In the English rows it is a second E.
            std::string language = row < 2 ? (col == 4 ? "zht" : "zh") : "en";
            TextStyle s = lettering(palette(east ? "gold" : "wood"), language, r * (row < 2 ? 1.3f : 1.1f), r * 0.08f);
            s.top = east ? rgb(0xfff3b8) : rgb(0xfbe6b5);
            s.bottom = east ? rgb(0xf0b030) : rgb(0xe0c890);
            s.outlineColor = rgb(0x2a1204);
            fonts_.draw(c, row < 2 ? chinese[col] : english[col], s, cx, cy, r * 1.4f, r * 1.4f);
        }
    }
    return c;
}

Canvas BoardPainter::badge(int w, int h, const std::string& language, const std::string& text) const {
    Canvas c(w, h);
    // The 3 pixel inset leaves room for the shadow, which sits 2 pixels lower than the disc.
    float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f - 3;
    Palette p = palette("red");
    c.fill(circle(cx, cy + 2, r), rgb(0x000000, 0.3f));
    c.fill(circle(cx, cy, r), linear(0, cy - r, rgb(0xffe48a), 0, cy + r, rgb(0xb07a16)));
    c.fill(circle(cx, cy, r * 0.86f), linear(0, cy - r, p.top, 0, cy + r, p.bottom));
    TextStyle s = lettering(palette("gold"), language, r * 1.2f, r * 0.06f);
    s.top = rgb(0xfff3b8);
    s.bottom = rgb(0xf0b030);
    s.outlineColor = rgb(0x4a0606);
    fonts_.draw(c, text, s, cx, cy, r * 1.3f, r * 1.3f);
    return c;
}

Canvas BoardPainter::arrow(int w, int h) const {
    Canvas c(w, h);
    float cx = w / 2.0f;
    // The points run clockwise from the shaft's top left to a tip at the bottom. The shaft is 36%
    // of the width, the head starts at 45% of the height, and the 3 pixel inset holds the 2.5
    // pixel rim.
    Shape a = polygon({{cx - w * 0.18f, 3},
                       {cx + w * 0.18f, 3},
                       {cx + w * 0.18f, h * 0.45f},
                       {w - 3.0f, h * 0.45f},
                       {cx, h - 3.0f},
                       {3, h * 0.45f},
                       {cx - w * 0.18f, h * 0.45f}});
    c.fill(inflate(a, 2.5f), rgb(0x5a2d06));
    c.fill(a, linear(0, 0, rgb(0xfff3a8), 0, h, rgb(0xf08a1a)));
    return c;
}

Canvas BoardPainter::flowerIcon(int w, int h) const {
    Canvas c(w, h);
    float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f;
    c.fill(circle(cx, cy, r), radial(cx, cy, r, rgb(0xffe6f0, 0.7f), rgb(0xffe6f0, 0)));
    for (int i = 0; i < 5; ++i) {
        // Petals stand 72 degrees apart, starting at the top because y grows downwards. Their
        // centres are about 0.49 r apart and each has a radius of 0.36 r, so neighbours overlap,
        // and the yellow heart drawn afterwards covers the middle.
        float a = (i * 72 - 90) * kPi / 180;
        float px = cx + r * 0.42f * std::cos(a), py = cy + r * 0.42f * std::sin(a);
        c.fill(circle(px, py, r * 0.36f), radial(px, py, r * 0.36f, rgb(0xffb3cf), rgb(0xe8457e)));
    }
    c.fill(circle(cx, cy, r * 0.22f), rgb(0xf7c21c));
    c.fill(circle(cx, cy, r * 0.1f), rgb(0xd0801a));
    return c;
}

}  // namespace assets
