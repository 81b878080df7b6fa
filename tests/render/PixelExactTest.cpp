// A sprite drawn unrotated at whole-pixel positions must put every texel of its picture on
// exactly one frame pixel (or one block of pixels at a whole-number scale): labels are drawn
// that way, and a row or column shifted by the rasteriser shows as smeared text.
#include <gtest/gtest.h>

#include <string>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/TestPictures.h"

using namespace eng;

namespace {

constexpr int kW = 640, kH = 400;

// Opaque noise: neighbouring pixels differ, so any shift of a row or column shows.
uint32_t noise(int x, int y, int salt) { return 0xFF000000u | testpics::noise(x, y, salt); }

struct Case {
    int width, height;
    Vec2 position;  // of the bottom-left corner, frame pixels
    Rect cut;       // texture rectangle; empty: the whole picture
    bool flipX = false, flipY = false;
    int scale = 1;  // whole-number scales show each texel as a scale x scale block
};

// Counts pixels of the frame that differ from the texel that should sit there.
int wrongPixels(const Headless& headless, const Case& c, int salt) {
    const Rect cut = c.cut.size.width > 0 ? c.cut : Rect(0, 0, float(c.width), float(c.height));
    const int w = int(cut.size.width), h = int(cut.size.height);
    int wrong = 0;
    for (int row = 0; row < h * c.scale; ++row) {  // from the top of the shown rectangle
        for (int col = 0; col < w * c.scale; ++col) {
            const int tx = int(cut.minX()) + (c.flipX ? w - 1 - col / c.scale : col / c.scale);
            const int ty = int(cut.minY()) + (c.flipY ? h - 1 - row / c.scale : row / c.scale);
            const uint32_t want = noise(tx, ty, salt);
            const Headless::Pixel p = headless.pixelAt(int(c.position.x) + col, int(c.position.y) + h * c.scale - 1 - row);
            const uint32_t got = 0xFF000000u | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
            if (got != want) ++wrong;
        }
    }
    return wrong;
}

TEST(PixelExact, UprightSpritesReproduceTheirTextureTexelForTexel) {
    const Case cases[] = {
        {64, 64, {10, 10}, {}},
        {7, 5, {100, 20}, {}},
        {33, 17, {130, 40}, {}},
        {101, 37, {200, 10}, {}},
        {257, 61, {10, 300}, {}},
        {183, 45, {300, 100}, {}},  // about a two-word label
        {96, 64, {20, 150}, Rect(17, 9, 41, 23)},
        {50, 30, {500, 200}, {}, true, false},
        {50, 30, {500, 250}, {}, false, true},
        {21, 13, {400, 300}, {}, false, false, 2},
        {16, 16, {560, 10}, Rect(3, 2, 9, 11), false, false, 3},
    };
    testpics::TempDir assets;
    ASSERT_FALSE(assets.path().empty());
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(testpics::writePNG(assets.file("p" + std::to_string(i) + ".png"), c.width, c.height,
                                       [&](int x, int y) { return noise(x, y, int(i)); }));
    }
    Headless headless(Size(kW, kH), assets.path());
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Sprite* s = c.cut.size.width > 0 ? Sprite::create("p" + std::to_string(i) + ".png", c.cut)
                                         : Sprite::create("p" + std::to_string(i) + ".png");
        s->setAnchorPoint({0, 0});
        s->setPosition(c.position);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        s->setScale(float(c.scale));
        scene->addChild(s);
    }
    headless.step();
    headless.render();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(std::to_string(cases[i].width) + "x" + std::to_string(cases[i].height));
        EXPECT_EQ(wrongPixels(headless, cases[i], int(i)), 0);
    }
}

// A sprite turned by a quarter, half or three quarters shows its texture turned, texel for texel.
TEST(PixelExact, QuarterTurnedSpritesReproduceTheirTextureTurned) {
    constexpr int w = 40, h = 24;
    testpics::TempDir assets;
    ASSERT_TRUE(testpics::writePNG(assets.file("t.png"), w, h, [](int x, int y) { return noise(x, y, 7); }));
    Headless headless(Size(kW, kH), assets.path());
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    struct Turn {
        float degrees;
        Vec2 centre;
    };
    const Turn turns[] = {{90, {100, 100}}, {180, {200, 100}}, {270, {300, 100}}};
    for (const Turn& t : turns) {
        Sprite* s = Sprite::create("t.png");
        s->setPosition(t.centre);
        s->setRotation(t.degrees);
        scene->addChild(s);
    }
    headless.step();
    headless.render();
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.degrees);
        const bool quarter = t.degrees != 180;
        const int sw = quarter ? h : w, sh = quarter ? w : h;  // shown size
        const int left = int(t.centre.x) - sw / 2, top = int(t.centre.y) + sh / 2 - 1;
        int wrong = 0;
        for (int row = 0; row < sh; ++row) {
            for (int col = 0; col < sw; ++col) {
                int tx = 0, ty = 0;  // the texel clockwise turning puts at (col, row) from the top-left
                if (t.degrees == 90) tx = row, ty = h - 1 - col;
                if (t.degrees == 180) tx = w - 1 - col, ty = h - 1 - row;
                if (t.degrees == 270) tx = w - 1 - row, ty = col;
                const Headless::Pixel p = headless.pixelAt(left + col, top - row);
                const uint32_t got = 0xFF000000u | uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b;
                if (got != noise(tx, ty, 7)) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

}  // namespace
