/*
 * Software drawing on a grid of float RGBA pixels whose colours are stored already multiplied by
 * their alpha. A shape supplies a signed distance and a paint supplies a colour for a position;
 * fill turns the distance into edge coverage and blends the two into the grid. Scaling, turning
 * and layering work directly on the stored values, so transparent pixels add no colour of their
 * own. Straight colours come back only through pixel, which savePng uses for export.
 */
#include "Canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace

Color rgb(uint32_t hex, float alpha) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

Color mix(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Up to 1 the factor darkens towards black; from 1 to 2 it lightens towards white. A channel of
// 0.6 with factor 1.25 becomes 0.6 + 0.4 * 0.25 = 0.7. Alpha stays as it is.
Color shade(Color c, float factor) {
    if (factor <= 1) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    float t = factor - 1;
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Paint solid(Color c) {
    return [c](float, float) { return c; };
}

Paint linear(float x0, float y0, Color c0, float x1, float y1, Color c1) {
    float dx = x1 - x0, dy = y1 - y0;
    float len2 = dx * dx + dy * dy;
    // When both ends coincide the division would be by zero; with 1 instead, the projection is 0
    // and the paint is c0 everywhere.
    if (len2 <= 0) len2 = 1;
    // The point is projected onto the line from start to end. mix clamps the result, so the end
    // colours continue flat beyond both ends.
    return [=](float x, float y) { return mix(c0, c1, ((x - x0) * dx + (y - y0) * dy) / len2); };
}

Paint radial(float cx, float cy, float radius, Color inner, Color outer) {
    return [=](float x, float y) { return mix(inner, outer, std::hypot(x - cx, y - cy) / radius); };
}

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      px_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {}

Color Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const float* p = at(x, y);
    // Without alpha there is no colour to recover, and dividing by it would fail.
    if (p[3] <= 0) return {};
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

// Takes a straight colour and lays it over the stored one. Half-opaque red over opaque blue gives
// 0.5, 0, 0.5 with alpha 1. Points outside the canvas are ignored, so callers need not clip.
void Canvas::blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float a = clamp01(c.a * coverage);
    if (a <= 0) return;
    float* p = at(x, y);
    float k = 1 - a;
    p[0] = c.r * a + p[0] * k;
    p[1] = c.g * a + p[1] * k;
    p[2] = c.b * a + p[2] * k;
    p[3] = a + p[3] * k;
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the shape.
    int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.x0)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.y0)) - 1);
    int x1 = std::min(width_, static_cast<int>(std::ceil(shape.bounds.x1)) + 1);
    int y1 = std::min(height_, static_cast<int>(std::ceil(shape.bounds.y1)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float cx = x + 0.5f, cy = y + 0.5f;
            // Distance is negative inside. A pixel centre on the outline gets coverage 0.5, one
            // half a pixel inside gets 1, and one half a pixel outside gets 0.
            float coverage = clamp01(0.5f - shape.distance(cx, cy));
            if (coverage > 0) blend(x, y, paint(cx, cy), coverage);
        }
    }
}

// Only the mask's alpha counts. The paint is asked at canvas positions, so a gradient runs on
// across several masks instead of restarting in each.
void Canvas::fillMask(const Canvas& mask, int x, int y, const Paint& paint) {
    for (int my = 0; my < mask.height_; ++my) {
        for (int mx = 0; mx < mask.width_; ++mx) {
            float a = mask.at(mx, my)[3];
            if (a > 0) blend(x + mx, y + my, paint(x + mx + 0.5f, y + my + 0.5f), a);
        }
    }
}

void Canvas::draw(const Canvas& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height_; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= height_) continue;
        for (int sx = 0; sx < src.width_; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= width_) continue;
            const float* s = src.at(sx, sy);
            float a = s[3] * opacity;
            if (a <= 0) continue;
            float* d = at(dx, dy);
            float k = 1 - a;
            // The source colour already contains its own alpha, so it is scaled by opacity alone;
            // using a here would darken translucent pixels.
            d[0] = s[0] * opacity + d[0] * k;
            d[1] = s[1] * opacity + d[1] * k;
            d[2] = s[2] * opacity + d[2] * k;
            d[3] = a + d[3] * k;
        }
    }
}

Canvas Canvas::resizedWidth(int width) const {
    Canvas out(width, height_);
    float scale = static_cast<float>(width_) / width;
    for (int x = 0; x < width; ++x) {
        if (scale >= 1) {
            float s0 = x * scale, s1 = (x + 1) * scale;
            for (int y = 0; y < height_; ++y) {
                float acc[4] = {0, 0, 0, 0};
                for (int sx = static_cast<int>(s0); sx < std::min(width_, static_cast<int>(std::ceil(s1))); ++sx) {
                    // Weight is the part of the source column that falls within this output
                    // column. Shrinking 5 columns to 2 gives a scale of 2.5, so the first output
                    // takes weights 1, 1 and 0.5, and dividing by 2.5 averages them.
                    float w = std::min(s1, sx + 1.0f) - std::max(s0, static_cast<float>(sx));
                    const float* p = at(sx, y);
                    for (int i = 0; i < 4; ++i) acc[i] += p[i] * w;
                }
                float* d = out.at(x, y);
                for (int i = 0; i < 4; ++i) d[i] = acc[i] / scale;
            }
        } else {
            // Enlarging interpolates between pixel centres. From 2 columns to 4, output 1 lies at
            // 1.5 * 0.5 - 0.5 = 0.25, so it takes 75% of column 0 and 25% of column 1. The clamp
            // repeats the edge columns.
            float sx = std::clamp((x + 0.5f) * scale - 0.5f, 0.0f, width_ - 1.0f);
            int a = static_cast<int>(sx), b = std::min(width_ - 1, a + 1);
            float t = sx - a;
            for (int y = 0; y < height_; ++y) {
                float* d = out.at(x, y);
                for (int i = 0; i < 4; ++i) d[i] = at(a, y)[i] * (1 - t) + at(b, y)[i] * t;
            }
        }
    }
    return out;
}

Canvas Canvas::resizedHeight(int height) const {
    // A quarter turn makes rows into columns so the width code can do the work; three more quarter
    // turns restore the orientation.
    return rotated(1).resizedWidth(height).rotated(3);
}

Canvas Canvas::resized(int width, int height) const {
    // An empty source or target size stops here, before resizedWidth would divide by it; the
    // result is a transparent canvas.
    if (empty() || width <= 0 || height <= 0) return Canvas(width, height);
    Canvas horizontal = width == width_ ? *this : resizedWidth(width);
    return height == height_ ? horizontal : horizontal.resizedHeight(height);
}

Canvas Canvas::rotated(int quarterTurns) const {
    // Brings negative turns into 0 to 3 as well: -1 becomes 3.
    int q = ((quarterTurns % 4) + 4) % 4;
    if (q == 0) return *this;
    Canvas out(q == 2 ? width_ : height_, q == 2 ? height_ : width_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            int nx = x, ny = y;
            // One turn is clockwise on screen, as y grows downwards: the top left pixel lands at
            // the top right.
            if (q == 1) { nx = height_ - 1 - y; ny = x; }
            if (q == 2) { nx = width_ - 1 - x; ny = height_ - 1 - y; }
            if (q == 3) { nx = y; ny = width_ - 1 - x; }
            std::copy_n(at(x, y), 4, out.at(nx, ny));
        }
    }
    return out;
}

// Walks the output pixels and looks up where each came from, so no holes appear. Positive degrees
// turn clockwise. The size is kept, so corners that swing outside are cut off.
Canvas Canvas::turned(float degrees) const {
    Canvas out(width_, height_);
    float rad = degrees * 3.14159265f / 180.0f;
    float c = std::cos(rad), s = std::sin(rad);
    float cx = width_ / 2.0f, cy = height_ / 2.0f;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float sx = c * dx + s * dy + cx - 0.5f, sy = -s * dx + c * dy + cy - 0.5f;
            // floor is needed because positions can be negative: -0.3 must give -1, where a plain
            // cast would give 0.
            int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            float tx = sx - ix, ty = sy - iy;
            float* d = out.at(x, y);
            for (int k = 0; k < 4; ++k) {
                auto sample = [&](int px, int py) {
                    // Neighbours outside count as transparent, which softens the picture's border
                    // as it turns.
                    if (px < 0 || py < 0 || px >= width_ || py >= height_) return 0.0f;
                    return at(px, py)[k];
                };
                d[k] = (sample(ix, iy) * (1 - tx) + sample(ix + 1, iy) * tx) * (1 - ty) +
                       (sample(ix, iy + 1) * (1 - tx) + sample(ix + 1, iy + 1) * tx) * ty;
            }
        }
    }
    return out;
}

Canvas Canvas::grayed(float brightness) const {
    Canvas out = *this;
    for (size_t i = 0; i < out.px_.size(); i += 4) {
        float* p = &out.px_[i];
        float luma = 0.3f * p[0] + 0.59f * p[1] + 0.11f * p[2];
        float v = luma * brightness;
        p[0] = v;
        p[1] = v;
        // Blue is capped at alpha, since a stored colour above its alpha would come back brighter
        // than 1.
        p[2] = std::min(p[3], v * 1.04f);  // a faint cool cast reads as "disabled"
    }
    return out;
}

Box Canvas::inkBounds(float threshold) const {
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y)[3] > threshold) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    // The far edges are exclusive: a single inked pixel at 3, 5 gives the box 3, 5, 4, 6.
    return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 + 1), static_cast<float>(y1 + 1)};
}

Canvas Canvas::cropped(int x, int y, int width, int height) const {
    Canvas out(width, height);
    // The negative offset moves the wanted corner to 0, 0. Parts of the area beyond this canvas
    // stay transparent.
    out.draw(*this, -x, -y);
    return out;
}

bool Canvas::savePng(const std::string& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch, as the surface may pad them beyond width * 4 bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            Color c = pixel(x, y);
            row[x * 4 + 0] = static_cast<uint8_t>(std::lround(clamp01(c.r) * 255));
            row[x * 4 + 1] = static_cast<uint8_t>(std::lround(clamp01(c.g) * 255));
            row[x * 4 + 2] = static_cast<uint8_t>(std::lround(clamp01(c.b) * 255));
            row[x * 4 + 3] = static_cast<uint8_t>(std::lround(clamp01(c.a) * 255));
        }
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace assets
