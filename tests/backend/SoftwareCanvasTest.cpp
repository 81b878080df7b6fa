// The software canvas's shortcuts for large draws: a large picture drawn at the same scaled size
// frame after frame is scaled once and then copied 1:1 (only the part of it that can be seen),
// the opaque part of a picture is copied without blending, and blended fills are written
// straight into the frame. Each must give what SDL's own drawing gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "backend/SdlCanvas.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/TestPictures.h"

using namespace eng;

namespace {

constexpr int kW = 1000, kH = 700;

SDL_Surface* picture(int w, int h, const testpics::PixelFn& pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = pixel(x, y);
    }
    return s;
}

// Pictures of 800 x 600, large enough to be looked through for an opaque part.
const testpics::PixelFn kOpaque = [](int x, int y) { return 0xFF000000u | testpics::noise(x, y, 1); };
// Transparent corners and a translucent band round an opaque middle, like a framed panel.
const testpics::PixelFn kFramed = [](int x, int y) {
    const int edge = std::min({x, y, 799 - x, 599 - y});
    const uint32_t alpha = edge < 4 ? 0 : edge < 12 ? 0x30 + 0x18 * uint32_t(edge - 4) : 0xFF;
    return alpha << 24 | testpics::noise(x, y, 2);
};
// Opaque but for a translucent spot off the middle, which the opaque part must go round.
const testpics::PixelFn kSpotted = [](int x, int y) {
    const bool spot = std::abs(x - 600) < 20 && std::abs(y - 150) < 20;
    return (spot ? 0x80000000u : 0xFF000000u) | testpics::noise(x, y, 3);
};
// A ring: its middle is see-through, so nothing of it is copied unblended.
const testpics::PixelFn kRing = [](int x, int y) {
    const bool hole = std::abs(x - 400) < 150 && std::abs(y - 300) < 100;
    return (hole ? 0x20000000u : 0xFF000000u) | testpics::noise(x, y, 4);
};

// The pixels an upright quad from (x0, y0) to (x1, y1) (y up) covers in a frame of that height:
// those whose centre lies inside.
SDL_Rect covered(float x0, float y0, float x1, float y1, int frameHeight = kH) {
    const auto edge = [](float v) { return int(std::ceil(v - 0.5f)); };
    const int left = edge(x0), top = edge(float(frameHeight) - y1);
    return SDL_Rect{left, top, edge(x1) - left, edge(float(frameHeight) - y0) - top};
}

// The largest channel difference between two frames of one size.
int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    int largest = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(a->pixels) + y * a->pitch);
        const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            for (int shift : {0, 8, 16})
                largest = std::max(largest, std::abs(int(ra[x] >> shift & 0xFF) - int(rb[x] >> shift & 0xFF)));
    }
    return largest;
}

// The frame a reference is drawn in: its size, the clip (SDL pixels, none when null) and how the
// picture's texture scales.
struct View {
    int width = kW, height = kH;
    const SDL_Rect* clip = nullptr;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
};

// A frame in memory with its software renderer and canvas; direct: the canvas may write the
// frame's pixels itself.
struct Target {
    explicit Target(bool direct, int width = kW, int height = kH) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        canvas = std::make_unique<SdlCanvas>(renderer, height, direct ? surface : nullptr);
    }
    ~Target() {
        canvas.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Texture* upload(SDL_Surface* pixels) {
        Texture* t = canvas->makeTexture(pixels, "picture", false);
        t->retain();
        return t;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<SdlCanvas> canvas;
};

class SoftwareCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        floorPixels = picture(kW, kH, [](int x, int y) { return 0xFF000000u | testpics::noise(x, y, 9); });
        scene = Scene::create();
        scene->retain();
    }
    void TearDown() override {
        safeRelease(scene);
        SDL_FreeSurface(floorPixels);
        AutoreleasePool::drain();
    }

    // A noisy floor 1:1 under everything, so that blending shows.
    Sprite* addFloor(Texture* texture) {
        Sprite* floor = Sprite::createWithTexture(texture);
        floor->setAnchorPoint({0, 0});
        scene->addChild(floor);
        return floor;
    }
    // The floor and a sprite of the picture, uploaded to target: the sprite from its bottom-left
    // corner, scaled and tinted, not yet in the scene.
    Sprite* overFloor(Target& target, SDL_Surface* pixels, float scaleX, float scaleY, Color4B tint) {
        textures = {target.upload(pixels), target.upload(floorPixels)};
        scene->removeAllChildren();
        addFloor(textures[1]);
        Sprite* sprite = Sprite::createWithTexture(textures[0]);
        sprite->setAnchorPoint({0, 0});
        sprite->setScale(scaleX, scaleY);
        sprite->setColor({tint.r, tint.g, tint.b});
        sprite->setOpacity(tint.a);
        return sprite;
    }
    // The scene emptied and the textures overFloor made let go.
    void dropTextures() {
        scene->removeAllChildren();
        for (Texture* t : textures) t->release();
        textures.clear();
    }
    // What SDL's software renderer itself draws: the floor, then the picture scaled into dst,
    // by way of a scaled copy when dst reaches past the frame or a clip cuts it.
    SDL_Surface* reference(SDL_Surface* pixels, const SDL_Rect& dst, Color4B tint = {}, const View& view = {}) {
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, view.width, view.height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(floorPixels, SDL_BLENDMODE_NONE);
        SDL_Rect floor{0, view.height - floorPixels->h, floorPixels->w, floorPixels->h};  // at the bottom, as y goes up
        SDL_BlitSurface(floorPixels, nullptr, frame, &floor);
        SDL_SetClipRect(frame, view.clip);
        SDL_Surface* drawn = pixels;
        SDL_Rect to = dst;
        if (view.clip || dst.x < 0 || dst.y < 0 || dst.x + dst.w > view.width || dst.y + dst.h > view.height) {
            // Scaled whole, as the renderer draws a texture of the picture into one of dst's size.
            drawn = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_Renderer* scaler = SDL_CreateSoftwareRenderer(drawn);
            SDL_Texture* texture = SDL_CreateTextureFromSurface(scaler, pixels);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(texture, view.scaling);
            SDL_RenderCopy(scaler, texture, nullptr, nullptr);
            SDL_RenderFlush(scaler);
            SDL_DestroyTexture(texture);
            SDL_DestroyRenderer(scaler);
        }
        SDL_SetSurfaceBlendMode(drawn, SDL_BLENDMODE_BLEND);
        SDL_SetSurfaceColorMod(drawn, tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(drawn, tint.a);
        SDL_BlitScaled(drawn, nullptr, frame, &to);
        if (drawn != pixels) SDL_FreeSurface(drawn);
        return frame;
    }

    Headless headless{Size(kW, kH)};  // the engine around the canvases under test
    SDL_Surface* floorPixels = nullptr;
    Scene* scene = nullptr;
    std::vector<Texture*> textures;
};

TEST_F(SoftwareCanvas, LargeScaledPicturesLookAsSdlScalesThem) {
    struct Case {
        const char* what;
        const testpics::PixelFn* pixels;
        float scaleX, scaleY;
        Color4B tint;
        // Scaled into a copy and copied 1:1, translucent pixels blend with SDL's 1:1 rounding,
        // which differs from its scaled one by 2 at most.
        int tolerance;
    };
    const Case cases[] = {
        {"opaque, a little larger", &kOpaque, 1 + 1 / 256.0f, 1 + 1 / 256.0f, {}, 0},
        {"opaque, smaller", &kOpaque, 0.875f, 0.9f, {}, 0},
        {"opaque, tinted", &kOpaque, 1.125f, 1.125f, {200, 255, 120, 255}, 0},
        {"framed, a little larger", &kFramed, 1 + 1 / 256.0f, 1 + 1 / 512.0f, {}, 2},
        {"framed, faded", &kFramed, 1.125f, 1.0625f, {255, 255, 255, 180}, 2},
        {"spotted", &kSpotted, 1.0625f, 1.0625f, {}, 2},
        {"a ring", &kRing, 0.9375f, 1.0625f, {}, 2},
        {"past the frame's edge, where SDL copies a scaled copy too", &kFramed, 1.25f, 1.25f, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target target(true);
        SDL_Surface* pixels = picture(800, 600, *c.pixels);
        Sprite* sprite = overFloor(target, pixels, c.scaleX, c.scaleY, c.tint);
        sprite->setPosition(50, 40);
        scene->addChild(sprite);
        SDL_Surface* want = reference(pixels, covered(50, 40, 50 + 800 * c.scaleX, 40 + 600 * c.scaleY), c.tint);
        // The first frame scales into a scratch copy; the second makes the kept copy; later ones
        // copy it. All look the same.
        SDL_Surface* first = nullptr;
        for (int frame = 1; frame <= 4; ++frame) {
            SCOPED_TRACE(frame);
            target.canvas->drawScene(scene, 1, 1);
            EXPECT_LE(largestDifference(target.surface, want), c.tolerance);
            if (!first) first = SDL_DuplicateSurface(target.surface);
            EXPECT_EQ(largestDifference(target.surface, first), 0);
        }
        SDL_FreeSurface(first);
        EXPECT_EQ(target.canvas->scaledCopyCount(), 1);
        SDL_FreeSurface(want);
        SDL_FreeSurface(pixels);
        dropTextures();
    }
}

// A size that changes every frame, as in a panel's pop-in, is never copied; one that stays is,
// from its second frame.
TEST_F(SoftwareCanvas, OnlySizesDrawnAgainAreCopied) {
    Target target(true);
    SDL_Surface* pixels = picture(800, 600, kOpaque);
    Texture* texture = target.upload(pixels);
    Sprite* sprite = Sprite::createWithTexture(texture);
    scene->addChild(sprite);
    sprite->setPosition(500, 350);
    for (int frame = 0; frame < 30; ++frame) {
        sprite->setScale(0.9f + 0.003f * float(frame));
        target.canvas->drawScene(scene, 1, 1);
    }
    EXPECT_EQ(target.canvas->scaledCopyCount(), 0);
    target.canvas->drawScene(scene, 1, 1);
    EXPECT_EQ(target.canvas->scaledCopyCount(), 1);
    SDL_FreeSurface(pixels);
    texture->release();
}

// Many large sizes at once: the copies kept stay few, the older ones give way, and every frame
// still shows what SDL draws.
TEST_F(SoftwareCanvas, CopiesAreBoundedAndTheFrameStaysRight) {
    Target target(true);
    SDL_Surface* pixels = picture(800, 600, kOpaque);
    Texture* texture = target.upload(pixels);
    Texture* floor = target.upload(floorPixels);
    addFloor(floor);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(10, 10);
    scene->addChild(sprite);
    for (int size = 0; size < 40; ++size) {
        const float scale = 0.7f + 0.01f * float(size);
        sprite->setScale(scale);
        for (int frame = 0; frame < 3; ++frame) target.canvas->drawScene(scene, 1, 1);
        EXPECT_LE(target.canvas->scaledCopyCount(), 128);
        SDL_Surface* want = reference(pixels, covered(10, 10, 10 + 800 * scale, 10 + 600 * scale));
        EXPECT_EQ(largestDifference(target.surface, want), 0) << "size " << size;
        SDL_FreeSurface(want);
    }
    SDL_FreeSurface(pixels);
    scene->removeAllChildren();
    texture->release();
    floor->release();
}

// A picture scaled past the frame's edges or a scroll view's clip, as a background scaled to
// cover a frame of another shape is, or shown through a window of its own: the copy holds only
// the pixels that can be seen, and they are those SDL's scaler gives the whole picture there,
// nearest or blended (as the window scales), from pictures of each kind of pixel the textures
// are made of. Drawn again where it changed (tinted anew), it is the same again.
TEST_F(SoftwareCanvas, APictureScaledPastWhatCanBeSeenIsCopiedOnlyWhereItIsSeen) {
    const struct Case {
        const char* what;
        int width, height;
        const testpics::PixelFn* pixels;
        Uint32 format;  // of the picture's surface
        Vec2 position;  // of the bottom-left corner
        float scaleX, scaleY;
        bool clipped;  // inside a scroll view from (300, 200) to (700, 500)
        Color4B tint;
        SDL_ScaleMode scaling;
    } cases[] = {
        {"opaque, ten times its size past every edge", 120, 90, &kOpaque, SDL_PIXELFORMAT_ARGB8888, {-380, -240}, 9.7f,
         9.9f, false, {}, SDL_ScaleModeNearest},
        {"framed, as RGBA bytes, past the left and bottom edges", 800, 600, &kFramed, SDL_PIXELFORMAT_ABGR8888,
         {-230, -175}, 1.37f, 1.41f, false, {}, SDL_ScaleModeNearest},
        {"without alpha, shrunk, past the right and top edges", 800, 600, &kOpaque, SDL_PIXELFORMAT_RGB24, {640, 330},
         0.61f, 0.73f, false, {}, SDL_ScaleModeNearest},
        {"a strip of two rows, three hundred times as wide and tall", 32, 2, &kOpaque, SDL_PIXELFORMAT_ARGB8888,
         {-4300, -60}, 300, 300, false, {}, SDL_ScaleModeNearest},
        {"spotted and faded, in a scroll view", 800, 600, &kSpotted, SDL_PIXELFORMAT_ARGB8888, {-100, -50}, 1.13f, 1.09f,
         true, {255, 255, 255, 170}, SDL_ScaleModeNearest},
        {"a ring, tinted, in a scroll view it overhangs on the right", 800, 600, &kRing, SDL_PIXELFORMAT_RGB24,
         {420, 260}, 0.45f, 0.39f, true, {200, 230, 255, 255}, SDL_ScaleModeNearest},
        {"blended, ten times its size past every edge", 120, 90, &kFramed, SDL_PIXELFORMAT_ARGB8888, {-380, -240}, 9.7f,
         9.9f, false, {}, SDL_ScaleModeLinear},
        {"blended, as RGBA bytes, shrunk past the right and top edges", 800, 600, &kSpotted, SDL_PIXELFORMAT_ABGR8888,
         {640, 330}, 0.61f, 0.73f, false, {}, SDL_ScaleModeLinear},
        {"blended, without alpha, in a scroll view, faded", 800, 600, &kRing, SDL_PIXELFORMAT_RGB24, {-100, -50}, 1.13f,
         1.09f, true, {255, 255, 255, 170}, SDL_ScaleModeLinear},
        {"blended, a strip of two rows three hundred times as large", 32, 2, &kOpaque, SDL_PIXELFORMAT_ARGB8888,
         {-4300, -60}, 300, 300, false, {}, SDL_ScaleModeLinear},
        {"blended, a single row and column", 1, 1, &kOpaque, SDL_PIXELFORMAT_ABGR8888, {-20, -30}, 1500, 900, false, {},
         SDL_ScaleModeLinear},
        {"blended, a single row, larger and smaller", 900, 1, &kOpaque, SDL_PIXELFORMAT_RGB24, {-150, 100}, 0.7f, 400,
         true, {}, SDL_ScaleModeLinear},
    };
    const SDL_Rect clip{300, kH - 500, 400, 300};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target target(true);
        SDL_Surface* argb = picture(c.width, c.height, *c.pixels);
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(argb, c.format, 0);
        SDL_FreeSurface(argb);
        // Textures take the scaling the hint names when they are made, as in the window.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, c.scaling == SDL_ScaleModeLinear ? "linear" : "nearest");
        Sprite* sprite = overFloor(target, pixels, c.scaleX, c.scaleY, c.tint);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        if (c.clipped) {
            ScrollView* view = ScrollView::create({400, 300});
            view->setPosition(300, 200);
            view->setContentSize({400, 300});
            sprite->setPosition(c.position - Vec2{300, 200});
            view->addChild(sprite);
            scene->addChild(view);
        } else {
            sprite->setPosition(c.position);
            scene->addChild(sprite);
        }
        const SDL_Rect dst = covered(c.position.x, c.position.y, c.position.x + float(c.width) * c.scaleX,
                                     c.position.y + float(c.height) * c.scaleY);
        SDL_Rect shown{0, 0, kW, kH};
        ASSERT_TRUE(SDL_IntersectRect(&dst, c.clipped ? &clip : &shown, &shown));
        ASSERT_FALSE(shown.w == dst.w && shown.h == dst.h) << "all of it is seen";
        const View view{kW, kH, c.clipped ? &clip : nullptr, c.scaling};
        SDL_Surface* want = reference(pixels, dst, c.tint, view);
        // The first frame scales into the scratch texture, the second makes the copy.
        for (int frame = 1; frame <= 3; ++frame) {
            SCOPED_TRACE(frame);
            target.canvas->drawScene(scene, 1, 1);
            EXPECT_EQ(largestDifference(target.surface, want), 0);
        }
        EXPECT_EQ(target.canvas->scaledCopyCount(), 1);
        EXPECT_EQ(target.canvas->scaledCopyPixels(), long(shown.w) * shown.h);
        SDL_FreeSurface(want);
        const Color4B again{120, 255, 140, 220};
        sprite->setColor({again.r, again.g, again.b});
        sprite->setOpacity(again.a);
        want = reference(pixels, dst, again, view);
        std::vector<SDL_Rect> changed;
        target.canvas->drawChanges(scene, 1, 1, changed);
        EXPECT_FALSE(changed.empty());
        EXPECT_EQ(largestDifference(target.surface, want), 0);
        SDL_FreeSurface(want);
        SDL_FreeSurface(pixels);
        dropTextures();
    }
}

// A frame larger than the copies may hold between them (4100 x 3100) and a picture scaled to
// cover it: no copy is kept, and the part drawn through the scratch texture, a band of rows at a
// time, is still what SDL draws.
TEST_F(SoftwareCanvas, APartTooLargeToKeepIsDrawnInBands) {
    constexpr int kWide = 4100, kTall = 3100;
    Target target(true, kWide, kTall);
    SDL_Surface* pixels = picture(400, 300, kFramed);
    Sprite* sprite = overFloor(target, pixels, 10.5f, 10.5f, {});
    sprite->setPosition(-53, -27);
    scene->addChild(sprite);
    SDL_Surface* want = reference(pixels, covered(-53, -27, -53 + 4200, -27 + 3150, kTall), {}, View{kWide, kTall});
    for (int frame = 1; frame <= 2; ++frame) {
        SCOPED_TRACE(frame);
        target.canvas->drawScene(scene, 1, 1);
        EXPECT_EQ(largestDifference(target.surface, want), 0);
    }
    EXPECT_EQ(target.canvas->scaledCopyCount(), 0);
    SDL_FreeSurface(want);
    SDL_FreeSurface(pixels);
    dropTextures();
}

// The copy goes with its picture: a new picture, even one that lands where the old one was in
// memory, is scaled afresh.
TEST_F(SoftwareCanvas, ACopyDiesWithItsPicture) {
    Target target(true);
    SDL_Surface* first = picture(800, 600, kOpaque);
    SDL_Surface* second = picture(800, 600, kSpotted);
    Texture* floor = target.upload(floorPixels);
    addFloor(floor);
    Texture* texture = target.upload(first);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(1.125f);
    scene->addChild(sprite);
    for (int frame = 0; frame < 3; ++frame) target.canvas->drawScene(scene, 1, 1);
    ASSERT_EQ(target.canvas->scaledCopyCount(), 1);
    sprite->setTexture(nullptr);
    texture->release();
    AutoreleasePool::drain();
    EXPECT_EQ(target.canvas->scaledCopyCount(), 0);
    texture = target.upload(second);
    sprite->setTexture(texture);
    SDL_Surface* want = reference(second, covered(0, 0, 900, 675));
    for (int frame = 1; frame <= 3; ++frame) {
        target.canvas->drawScene(scene, 1, 1);
        EXPECT_LE(largestDifference(target.surface, want), 2) << "frame " << frame;
    }
    SDL_FreeSurface(want);
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
    scene->removeAllChildren();
    texture->release();
    floor->release();
}

// Fills of every strength over the floor, one clipped by a scroll view and one past the frame's
// edge: written into the frame directly they come out as SDL blends them.
TEST_F(SoftwareCanvas, BlendedFillsComeOutAsSdlBlendsThem) {
    Target direct(true), plain(false);
    Texture* floors[2] = {direct.upload(floorPixels), plain.upload(floorPixels)};
    Sprite* floor = addFloor(floors[0]);
    const Color4B colours[] = {{0, 0, 0, 125}, {255, 255, 255, 1}, {12, 200, 77, 254}, {255, 0, 128, 255},
                               {90, 91, 92, 64}, {200, 10, 10, 200}};
    int i = 0;
    for (const Color4B& c : colours) {
        LayerColor* fill = LayerColor::create(c, 300, 200);
        fill->setPosition(float(-50 + 170 * i), float(40 + 90 * (i % 3)));
        scene->addChild(fill);
        ++i;
    }
    ScrollView* view = ScrollView::create({200, 150});
    view->setPosition(600, 450);
    view->setContentSize({200, 600});
    view->addChild(LayerColor::create(Color4B{30, 60, 255, 150}, 400, 400));
    scene->addChild(view);
    direct.canvas->drawScene(scene, 1, 1);
    floor->setTexture(floors[1]);
    plain.canvas->drawScene(scene, 1, 1);
    EXPECT_EQ(largestDifference(direct.surface, plain.surface), 0);
    scene->removeAllChildren();
    for (Texture* t : floors) t->release();
}

}  // namespace
