// An RGBA float picture with anti-aliased shape filling, compositing and resampling.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assets {

// Straight (not premultiplied) colour, every channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;
};

Color rgb(uint32_t hex, float alpha = 1.0f);
Color mix(Color a, Color b, float t);
Color shade(Color c, float factor);  // factor < 1 darkens, > 1 lightens towards white

// Colour of a point, in canvas pixels.
using Paint = std::function<Color(float x, float y)>;
Paint solid(Color c);
Paint linear(float x0, float y0, Color c0, float x1, float y1, Color c1);
Paint radial(float cx, float cy, float radius, Color inner, Color outer);

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Signed distance in pixels (negative inside) plus the box that holds the shape.
struct Shape {
    std::function<float(float x, float y)> distance;
    Box bounds;
};

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }

    // Straight colour of a pixel; transparent outside the canvas.
    Color pixel(int x, int y) const;
    void blend(int x, int y, Color c, float coverage);

    void fill(const Shape& shape, const Paint& paint);
    void fill(const Shape& shape, Color c) { fill(shape, solid(c)); }
    // Paints through an alpha mask (only its alpha is read) placed at (x, y).
    void fillMask(const Canvas& mask, int x, int y, const Paint& paint);
    // Source-over composite of another canvas at an integer offset.
    void draw(const Canvas& src, int x, int y, float opacity = 1.0f);

    // Area-filtered resize to any size (also anisotropic); bilinear where it enlarges.
    Canvas resized(int width, int height) const;
    // Turned clockwise by quarter turns.
    Canvas rotated(int quarterTurns) const;
    // Turned by any angle about the centre, same size, bilinear.
    Canvas turned(float degrees) const;
    // Desaturated and darkened copy, used for the gray tile pictures.
    Canvas grayed(float brightness) const;
    // Pixels whose alpha is above the threshold: the inked box, empty box when none.
    Box inkBounds(float threshold = 0.02f) const;
    Canvas cropped(int x, int y, int width, int height) const;

    bool savePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<float> px_;  // premultiplied RGBA
    float* at(int x, int y) { return &px_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    const float* at(int x, int y) const { return &px_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    Canvas resizedWidth(int width) const;
    Canvas resizedHeight(int height) const;
};

}  // namespace assets
