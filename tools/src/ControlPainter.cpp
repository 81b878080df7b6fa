/*
 * Paints menu controls as pictures: each painter makes a canvas of the asked size, fills shapes
 * into it from back to front and returns it. Where a control has a word, Fonts::draw puts it on
 * last so that it lies over the body. Sizes are mostly fractions of the width or height, but some
 * margins are fixed pixel counts, so a very small canvas leaves no room for the body. Nothing is
 * kept between calls, and the Fonts object is only borrowed, so it must outlive the painter.
 */
#include "ControlPainter.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace assets {

using namespace shapes;

namespace {

constexpr float kPi = 3.14159265f;
const Color kGold = rgb(0xf0c35a);
const Color kDarkGold = rgb(0x9a6a1c);

// A glossy body of a palette: rim, gradient and a soft highlight over the upper half.
void glossy(Canvas& c, const Shape& outer, const Palette& p, bool pressed, float rim) {
    float y0 = outer.bounds.y0, y1 = outer.bounds.y1;
    // This dark edge reaches one pixel beyond the shape, so callers leave at least that much room
    // around the body.
    c.fill(inflate(outer, 1), rgb(0x000000, 0.35f));
    c.fill(outer, linear(0, y0, shade(p.border, 1.25f), 0, y1, shade(p.border, 0.7f)));
    // The face covers all but a ring of width rim, which is what remains visible of the border
    // gradient beneath it.
    Shape inner = inflate(outer, -rim);
    float k = pressed ? 0.8f : 1.0f;
    c.fill(inner, linear(0, y0, shade(p.top, k), 0, y1, shade(p.bottom, k)));
    float mid = y0 + (y1 - y0) * 0.48f;
    // The highlight is inset by a further 0.6 of the rim and cut off flat at mid. For a body from
    // y 2 to 94 with a rim of 5, it lies 8 pixels in from the sides and ends near y 46.
    c.fill(intersect(inflate(inner, -rim * 0.6f), rect(outer.bounds.x0, y0, outer.bounds.x1, mid)),
           linear(0, y0, rgb(0xffffff, pressed ? 0.12f : 0.3f), 0, mid, rgb(0xffffff, 0.02f)));
}

// One upright tooth is turned in steps of 45 degrees and joined to a disc. Teeth start at half of
// r, inside the disc's 0.72, so no gap opens at their feet, and outside the hole's 0.3, so the
// hole leaves them whole.
Shape gear(float cx, float cy, float r) {
    Shape g = circle(cx, cy, r * 0.72f);
    for (int i = 0; i < 8; ++i) {
        g = unite(g, turn(roundRect(cx - r * 0.16f, cy - r, cx + r * 0.16f, cy - r * 0.5f, r * 0.06f), i * 45.0f, cx, cy));
    }
    return subtract(g, circle(cx, cy, r * 0.3f));
}

}  // namespace

Canvas ControlPainter::button(int w, int h, const Palette& p, const std::string& language, const std::string& text,
                              bool pressed) const {
    Canvas c(w, h);
    float r = h * 0.36f;
    c.fill(roundRect(4, 7, w - 4, h - 1, r), rgb(0x000000, 0.3f));
    // The body ends 5 pixels above the shadow's lower edge, and that strip is what shows as depth
    // under the button.
    Shape body = roundRect(3, 2, w - 3, h - 6, r);
    glossy(c, body, p, pressed, std::max(3.0f, h * 0.05f));
    // Only the word moves when pressed; the body keeps its place, so the two states line up when
    // one picture replaces the other.
    float shift = pressed ? 3 : 0;
    float size = h * (isChinese(language) ? 0.56f : 0.44f);
    // The width limit keeps long words away from the round ends. At 300x100, r is 36 and the word
    // gets at most 249.6 by 62 pixels; a larger one is shrunk by Fonts::draw.
    fonts_.draw(c, text, lettering(p, language, size, h * 0.045f), w / 2.0f, (h - 6) / 2.0f + shift, w - r * 1.4f,
                h * 0.62f);
    return c;
}

Canvas ControlPainter::roundButton(int w, int h, const Palette& p, const std::string& language,
                                   const std::string& text, bool pressed) const {
    Canvas c(w, h);
    // The 5 pixels taken off the radius make room for the shadow, which lies 4 lower. With d at
    // 100, r is 45 and the shadow ends at 50 + 4 + 45 = 99, just inside the canvas.
    float d = std::min(w, h), cx = w / 2.0f, cy = h / 2.0f, r = d / 2 - 5;
    c.fill(circle(cx, cy + 4, r), rgb(0x000000, 0.3f));
    glossy(c, circle(cx, cy, r), p, pressed, d * 0.05f);
    c.fill(outline(circle(cx, cy, r * 0.8f), 2), rgb(0xffffff, 0.35f));
    float shift = pressed ? 3 : 0;
    float size = isChinese(language) ? d * 0.56f : d * 0.3f;
    fonts_.draw(c, text, lettering(p, language, size, d * 0.04f), cx, cy + shift, r * 1.6f, r * 1.3f);
    return c;
}

Canvas ControlPainter::panel(int w, int h, const std::string& language, const std::string& title, int frame) const {
    Canvas c(w, h);
    Palette wood = palette("wood");
    // The corner radius grows with the frame up to 48: a frame of 20 gives 36, and one of 30 or
    // more gives 48. The paper's radius is this less the frame, so both corners curve around the
    // same centre until the floor of 6 applies.
    float r = std::min(frame * 1.2f + 12, 48.0f);
    Shape outer = roundRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, r);
    c.fill(outer, linear(0, 0, wood.top, 0, h, wood.bottom));
    c.fill(outline(inflate(outer, -frame * 0.45f), std::max(2.0f, frame * 0.12f)), kGold);
    Shape paper = roundRect(frame, frame, w - frame, h - frame, std::max(6.0f, r - frame));
    const Color light = rgb(0xf8ebc9), dark = rgb(0xe6cc92);
    // Reach is the distance from the centre to a canvas corner, so the mixing ratio below starts
    // at 0 in the middle and stays under 1 on the paper.
    float cx = w / 2.0f, cy = h / 2.0f, reach = std::hypot(cx, cy);
    c.fill(paper, [=](float x, float y) {
        Color base = mix(light, dark, std::hypot(x - cx, y - cy) / reach);
        return shade(base, 0.96f + 0.05f * grain(static_cast<int>(x), static_cast<int>(y), 7));
    });
    c.fill(outline(inflate(paper, -12), 2), rgb(0x8b5a22, 0.45f));
    // The studs share the 12 pixel inset of the thin line above, so they sit where its straight
    // edges would meet; change both together.
    for (float x : {frame + 12.0f, w - frame - 12.0f})
        for (float y : {frame + 12.0f, h - frame - 12.0f}) c.fill(circle(x, y, 7), kDarkGold);
    if (title.empty()) return c;
    // The title ribbon across the top edge, with swallow-tail ends.
    float rw = std::min(w * 0.46f, 720.0f), rh = std::min(104.0f, h * 0.13f);
    // For a 1000x600 panel the ribbon is 460 wide and 78 high, so it spans x 270 to 730 and y 10
    // to 88.
    float x0 = cx - rw / 2, x1 = cx + rw / 2, y0 = 10, y1 = y0 + rh;
    Palette red = palette("red");
    // Tails go in before the ribbon, whose ends then cover the seam. The notch is at 0.59 of the
    // height, midway between the tail's top at 0.18 and its bottom at 1. On the left of a 460x78
    // ribbon starting at x 270, the tips are at 199.8 and the notch at 223.2.
    for (int sideSign : {-1, 1}) {
        float xe = sideSign < 0 ? x0 : x1, xo = xe + sideSign * rh * 0.9f;
        c.fill(polygon({{xe, y0 + rh * 0.18f}, {xo, y0 + rh * 0.18f}, {xo - sideSign * rh * 0.3f, y0 + rh * 0.59f},
                        {xo, y1}, {xe, y1}}),
               shade(red.bottom, 0.75f));
    }
    glossy(c, roundRect(x0, y0, x1, y1, rh * 0.2f), red, false, 4);
    TextStyle words = lettering(red, language, rh * 0.7f, rh * 0.06f);
    words.top = rgb(0xfff3b8);
    words.bottom = rgb(0xf0c050);
    words.outlineColor = rgb(0x4a0606);
    fonts_.draw(c, title, words, cx, (y0 + y1) / 2, rw * 0.86f, rh * 0.72f);
    return c;
}

Canvas ControlPainter::banner(int w, int h, const Palette& p, const std::string& language,
                              const std::string& text) const {
    Canvas c(w, h);
    float size = h * (isChinese(language) ? 0.82f : 0.5f);
    // The word is drawn twice: first with a wide outline in the border colour and a shadow, then
    // with a narrower outline and the gradient. The second pass has no shadow, as it would darken
    // the halo.
    TextStyle halo = lettering(p, language, size, h * 0.1f);
    halo.outlineColor = p.border;
    halo.shadowY = h * 0.05f;
    TextStyle word = lettering(p, language, size, h * 0.06f);
    word.top = p.top;
    word.bottom = p.bottom;
    word.shadowY = 0;
    float maxW = w * 0.92f, maxH = h * 0.84f;
    fonts_.draw(c, text, halo, w / 2.0f, h / 2.0f, maxW, maxH);
    // The halo's outline is 0.04 of h wider on each side than the word's, so this pass gets 0.08
    // of h less room. At h = 100 that is 10 against 6 pixels, 8 in total; without it a shrunk word
    // would come out larger than its halo.
    fonts_.draw(c, text, word, w / 2.0f, h / 2.0f, maxW - h * 0.08f, maxH - h * 0.08f);
    return c;
}

Canvas ControlPainter::burst(int w, int h, Color color, int rays) const {
    Canvas c(w, h);
    float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f;
    // The transparent end of the gradients keeps the same red, green and blue, so the flash fades
    // without drifting to another colour.
    Color clear = color;
    clear.a = 0;
    Color ray = color;
    ray.a = 0.55f;
    for (int i = 0; i < rays; ++i) {
        // Each ray takes 45 percent of its share of the circle. With 12 rays they are 30 degrees
        // apart and 13.5 wide. With none the loop is skipped and just the glow remains.
        float a = i * 2 * kPi / rays, half = kPi / rays * 0.45f;
        c.fill(polygon({{cx, cy},
                        {cx + r * std::cos(a - half), cy + r * std::sin(a - half)},
                        {cx + r * std::cos(a + half), cy + r * std::sin(a + half)}}),
               radial(cx, cy, r, ray, clear));
    }
    Color glow = color;
    glow.a = 0.9f;
    c.fill(circle(cx, cy, r * 0.75f), radial(cx, cy, r * 0.75f, glow, clear));
    return c;
}

Canvas ControlPainter::plate(int w, int h, float opacity) const {
    Canvas c(w, h);
    Shape body = roundRect(2, 2, w - 2, h - 2, std::min(h * 0.3f, 40.0f));
    c.fill(body, linear(0, 0, rgb(0x2a1a10, opacity), 0, h, rgb(0x120a05, opacity)));
    c.fill(outline(inflate(body, -3), 3), rgb(0xe0b458, 0.9f));
    c.fill(outline(inflate(body, -9), 1.2f), rgb(0xe0b458, 0.35f));
    return c;
}

Canvas ControlPainter::band(int w, int h) const {
    Canvas c(w, h);
    // Opacity rises from 0 at either end to 1 over 14 percent of the width, along a curve that is
    // flat at both ends of the rise. At w = 1000 the rise takes 140 pixels: x = 35 gives about
    // 0.16 and x = 70 gives 0.5.
    auto fade = [w](float x) {
        float edge = w * 0.14f;
        float t = std::min({x / edge, (w - x) / edge, 1.0f});
        return t * t * (3 - 2 * t);
    };
    c.fill(rect(0, 0, w, h), [&](float x, float y) {
        // The band is strongest along its middle, where v is 1, and falls to 0.65 at the top and
        // bottom.
        float v = 1 - std::abs(y - h / 2.0f) / (h / 2.0f) * 0.35f;
        return rgb(0x0a1628, 0.8f * fade(x) * v);
    });
    for (float y : {8.0f, h - 8.0f}) {
        c.fill(rect(0, y - 1.5f, w, y + 1.5f), [&](float x, float) { return rgb(0xe9c061, 0.9f * fade(x)); });
    }
    return c;
}

Canvas ControlPainter::icon(int w, int h, const std::string& kind, bool pressed) const {
    Canvas c(w, h);
    float cx = w / 2.0f, cy = h / 2.0f, r = std::min(w, h) / 2.0f - 4;
    Color brown = rgb(0x5a2d06);
    if (kind == "check" || kind == "uncheck") {
        // A square box at the left end; a wider picture leaves the rest clear, for the label the
        // settings place to the right of the box (so a tap on the label takes the box too).
        float b = static_cast<float>(h);
        // The box is measured by the height alone, so it stays square in a wide picture. The check
        // and loading kinds return early and take no notice of pressed.
        Shape box = roundRect(6, 6, b - 6, b - 6, r * 0.25f);
        c.fill(inflate(box, 2), rgb(0x5a3210));
        c.fill(box, linear(0, 0, rgb(0xfff8e6), 0, h, rgb(0xead9b0)));
        if (kind == "check") {
            // Both strokes of the tick share the point (0.43, 0.72) of the box, where their round
            // ends merge into a smooth corner.
            c.fill(capsule(b * 0.24f, b * 0.52f, b * 0.43f, b * 0.72f, b * 0.075f), rgb(0xc8262b));
            c.fill(capsule(b * 0.43f, b * 0.72f, b * 0.8f, b * 0.24f, b * 0.075f), rgb(0xc8262b));
        }
        return c;
    }
    if (kind == "loading") {
        // Twelve dots, 30 degrees apart, run clockwise from the right. Opacity climbs from 0.15
        // for the first to 1 for the last, so the brightest dot sits next to the faintest.
        for (int i = 0; i < 12; ++i) {
            float a = i * kPi / 6;
            c.fill(circle(cx + r * 0.75f * std::cos(a), cy + r * 0.75f * std::sin(a), r * 0.13f),
                   rgb(0xf3d27a, 0.15f + 0.85f * i / 11));
        }
        return c;
    }
    // From here on, a kind that is neither "close" nor "setting" gets the gold disc and the
    // question mark, including an unknown one.
    Palette p = palette(kind == "close" ? "red" : "gold");
    c.fill(circle(cx, cy + 3, r), rgb(0x000000, 0.3f));
    glossy(c, circle(cx, cy, r), p, pressed, r * 0.1f);
    float shift = pressed ? 2 : 0;
    if (kind == "close") {
        for (float a : {45.0f, -45.0f}) c.fill(turn(capsule(cx, cy - r * 0.5f, cx, cy + r * 0.5f, r * 0.12f), a, cx, cy), rgb(0xffffff));
    } else if (kind == "setting") {
        c.fill(gear(cx, cy + shift, r * 0.62f), brown);
    } else {
        TextStyle s = lettering(p, "en", r * 1.2f, 0);
        s.top = s.bottom = brown;
        s.shadowY = 0;
        fonts_.draw(c, "?", s, cx, cy + shift, r * 1.2f, r * 1.2f);
    }
    return c;
}

Canvas ControlPainter::coinFrame(int w, int h, bool withPlus, bool pressed) const {
    Canvas c(w, h);
    // The radius is half the body's height, which makes both ends full half circles.
    Shape body = roundRect(2, 2, w - 2, h - 2, h / 2.0f - 2);
    float k = pressed ? 0.75f : 1.0f;
    c.fill(body, linear(0, 0, rgb(0x3a2414, 0.8f * k), 0, h, rgb(0x160c06, 0.85f)));
    c.fill(outline(inflate(body, -3), 3), shade(kGold, k));
    float r = h * 0.36f;
    // With the plus sign the coin moves left by 0.8 of h to free the right end. At 300x100 the
    // coin is centred at 165 and the plus at 245; with radii of 36 that leaves 8 pixels between
    // them.
    float coinX = withPlus ? w - h * 1.35f : w - h * 0.55f;
    c.fill(circle(coinX, h / 2.0f, r), linear(0, h / 2.0f - r, rgb(0xfff0a0), 0, h / 2.0f + r, rgb(0xc98f1e)));
    c.fill(outline(circle(coinX, h / 2.0f, r * 0.78f), 2), rgb(0x8a5a12));
    c.fill(roundRect(coinX - r * 0.25f, h / 2.0f - r * 0.25f, coinX + r * 0.25f, h / 2.0f + r * 0.25f, 2), rgb(0x8a5a12));
    if (withPlus) {
        float px = w - h * 0.55f;
        glossy(c, circle(px, h / 2.0f, r), palette("green"), pressed, 3);
        c.fill(capsule(px - r * 0.5f, h / 2.0f, px + r * 0.5f, h / 2.0f, r * 0.13f), rgb(0xffffff));
        c.fill(capsule(px, h / 2.0f - r * 0.5f, px, h / 2.0f + r * 0.5f, r * 0.13f), rgb(0xffffff));
    }
    return c;
}

Canvas ControlPainter::card(int w, int h, bool pressed) const {
    Canvas c(w, h);
    Shape body = roundRect(3, 3, w - 3, h - 3, 16);
    // The edge grows the body by 2 of its 3 pixels of margin, leaving one clear. Pressed changes
    // colours only, so both states cover the same area.
    c.fill(inflate(body, 2), rgb(0x5a3210, 0.8f));
    c.fill(body, linear(0, 0, pressed ? rgb(0xfff1a8) : rgb(0xfaf0d8), 0, h, pressed ? rgb(0xf1c44a) : rgb(0xe2cd9c)));
    c.fill(outline(inflate(body, -5), 2), pressed ? rgb(0xc98f1e) : rgb(0xd9b870));
    return c;
}

}  // namespace assets
