// The backs of the tiles must stand out from the cloth: walls and the opponents' hands are all back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "AssetFiles.h"

namespace {

using asset_test::picture;

struct Lab {
    double l, a, b;
};

double linear(double u) { return u <= 0.04045 ? u / 12.92 : std::pow((u + 0.055) / 1.055, 2.4); }

// sRGB to CIELAB under D65.
Lab toLab(const assets::Color& c) {
    double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double cie76(const Lab& p, const Lab& q) { return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b); }

// The mean colour of the opaque pixels of a region given in fractions of the picture.
assets::Color meanColour(const assets::Canvas& c, double x0, double y0, double x1, double y1) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = static_cast<int>(y0 * c.height()); y < static_cast<int>(y1 * c.height()); ++y) {
        for (int x = static_cast<int>(x0 * c.width()); x < static_cast<int>(x1 * c.width()); ++x) {
            assets::Color p = c.pixel(x, y);
            if (p.a < 0.99f) continue;
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    }
    if (n == 0) return {};
    return {static_cast<float>(r / n), static_cast<float>(g / n), static_cast<float>(b / n), 1};
}

// Where the back shows in each picture that shows it: the whole top of a face-down tile, the body
// of a tile standing with its back to the player, the inner half of a side seat's standing tile,
// and the lower half of the edge under a face-up tile.
struct BackView {
    const char* picture;
    double x0, y0, x1, y1;
};

const BackView kBackViews[] = {
    {"up_stand.png", 0.1, 0.35, 0.9, 0.95},       {"right_stand.png", 0.05, 0.05, 0.55, 0.95},
    {"left_stand.png", 0.45, 0.05, 0.95, 0.95},   {"down_stand.png", 0.1, 0.01, 0.9, 0.08},
    {"down_cover_big.png", 0.1, 0.05, 0.9, 0.6},  {"down_cover_mid.png", 0.1, 0.05, 0.9, 0.75},
    {"down_cover.png", 0.1, 0.05, 0.9, 0.65},     {"up_cover.png", 0.1, 0.05, 0.9, 0.65},
    {"right_cover.png", 0.1, 0.05, 0.9, 0.5},     {"left_cover.png", 0.1, 0.05, 0.9, 0.5},
    {"down_lie_big.png", 0.1, 0.85, 0.9, 0.97},   {"down_lie.png", 0.1, 0.86, 0.9, 0.96},
    {"right_lie.png", 0.1, 0.8, 0.9, 0.94},       {"up_lie.png", 0.1, 0.86, 0.9, 0.96},
};

// A CIE76 distance of 25 is told apart at a glance; the test holds the backs to it against the
// cloth where the walls stand (its outer ring, the darkest) and under the hands and discards.
TEST(TileBacks, StandOutFromTheCloth) {
    const auto& cloth = picture("bg-big.png");
    ASSERT_FALSE(cloth.empty());
    const struct {
        const char* where;
        double x0, y0, x1, y1;
    } kCloth[] = {{"whole cloth", 0, 0, 1, 1}, {"middle", 0.25, 0.25, 0.75, 0.75}, {"left wall", 0.08, 0.2, 0.16, 0.8},
                  {"top wall", 0.2, 0.12, 0.8, 0.22}};
    for (const auto& where : kCloth) {
        Lab table = toLab(meanColour(cloth, where.x0, where.y0, where.x1, where.y1));
        for (const auto& view : kBackViews) {
            const auto& body = picture(view.picture);
            ASSERT_FALSE(body.empty()) << view.picture;
            double distance = cie76(toLab(meanColour(body, view.x0, view.y0, view.x1, view.y1)), table);
            EXPECT_GE(distance, 25) << view.picture << " against the " << where.where;
        }
    }
}

}  // namespace
