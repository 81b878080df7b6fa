// System-font text draws what its Latin face lacks with the bundled CJK faces, as a phone's
// system font draws every script; font files keep to their own glyphs. The rasteriser's surfaces
// are compared exactly with each face's own rendering (the frame resamples textures slightly, by
// their size); labels are drawn headless with the generated assets.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/FontResolver.h"
#include "backend/TextRasterizer.h"
#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/TestPictures.h"

using namespace eng;

namespace {

constexpr float kSize = 40;
const std::string kMixed = "English 简体中文";
const std::string kMissing = "\uE000\uE000\uE000\uE000";  // in no bundled face

// A rectangle, half open.
struct Box {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t pixel(const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x];
}

Box whole(const SDL_Surface* s) { return {0, 0, s->w, s->h}; }

// The smallest box holding every painted pixel of area (rows from the top).
Box ink(const SDL_Surface* s, Box area) {
    Box b{area.x1, area.y1, area.x0, area.y0};
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x)
            if (pixel(s, x, y) >> 24)
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
    return b;
}

// Compares two boxes pixel by pixel; get(which, x, y) reads picture 0 or 1.
template <class Get>
::testing::AssertionResult samePicture(Box a, Box b, Get get) {
    if (a.width() <= 0 || a.height() <= 0) return ::testing::AssertionFailure() << "nothing drawn";
    if (a.width() != b.width() || a.height() != b.height())
        return ::testing::AssertionFailure() << a.width() << "x" << a.height() << " against " << b.width() << "x"
                                             << b.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (get(0, a.x0 + x, a.y0 + y) != get(1, b.x0 + x, b.y0 + y)) ++differing;
    if (differing) return ::testing::AssertionFailure() << differing << " pixels differ";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult samePixels(const SDL_Surface* s, Box a, const SDL_Surface* t, Box b) {
    return samePicture(a, b, [&](int which, int x, int y) { return pixel(which ? t : s, x, y); });
}

// Ascent of a bundled face at kSize: where its baseline sits below the top of its line.
int ascentOf(const std::string& file) {
    if (TTF_Init() != 0) return -1;
    TTF_Font* f = TTF_OpenFont((std::string(TEST_ASSET_DIR) + "/" + file).c_str(), int(kSize));
    const int ascent = f ? TTF_FontAscent(f) : -1;
    if (f) TTF_CloseFont(f);
    TTF_Quit();
    return ascent;
}

TEST(FallbackFaces, SystemNamesGetTheBundledCjkFacesThatExist) {
    testpics::TempDir partial;
    ASSERT_TRUE(testpics::copyFont("DejaVuSans.ttf", partial.file("fonts/FZLanTingHeiT.ttf")));
    ASSERT_TRUE(testpics::copyFont("DejaVuSans.ttf", partial.file("HYXingKaiJ.ttf")));
    struct Case {
        std::string assets, name;
        std::vector<std::string> faces;  // relative to assets
    };
    const std::vector<std::string> all{"FZLanTingHeiS.ttf", "FZLanTingHeiT.ttf", "HYXingKaiJ.ttf"};
    const Case cases[] = {
        {TEST_ASSET_DIR, "Helvetica", all},
        {TEST_ASSET_DIR, "Arial", all},
        {TEST_ASSET_DIR, "HelveticaNeue.ttf", {}},
        {TEST_ASSET_DIR, "fonts/FZLanTingHeiS.ttf", {}},
        {partial.path(), "Helvetica", {"fonts/FZLanTingHeiT.ttf", "HYXingKaiJ.ttf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assets + " " + c.name);
        setAssetDirectory(c.assets);
        std::vector<std::string> got;
        for (const std::string& path : fallbackFontPaths(c.name))
            got.push_back(std::filesystem::path(path).lexically_relative(c.assets).string());
        EXPECT_EQ(got, c.faces);
    }
}

class FallbackText : public ::testing::Test {
protected:
    void SetUp() override { setAssetDirectory(TEST_ASSET_DIR); }

    // Text styled as a label with this font name has it.
    static TextStyle styleFor(const std::string& font, int outline = 0, float wrap = 0, int align = 0) {
        TextStyle s;
        s.fontPath = resolveFontPath(font);
        s.fallbackFontPaths = fallbackFontPaths(font);
        s.fontSize = kSize;
        s.outlineColor = {255, 0, 0, 255};
        s.outlineWidth = outline;
        s.wrapWidth = wrap;
        s.hAlign = align;
        return s;
    }
    Surface render(const std::string& text, const TextStyle& style) {
        Surface s(raster.render(text, style), SDL_FreeSurface);
        EXPECT_TRUE(s) << text;
        return s;
    }

    TextRasterizer raster;
};

TEST_F(FallbackText, MixedTextDrawsEachPartWithItsFaceOnOneBaseline) {
    const int latinAscent = ascentOf("HelveticaNeue.ttf"), cjkAscent = ascentOf("FZLanTingHeiS.ttf");
    ASSERT_GT(latinAscent, 0);
    ASSERT_GT(cjkAscent, 0);
    ASSERT_NE(latinAscent, cjkAscent);  // else the baseline check shows nothing
    const Surface prefix = render("English ", styleFor("Helvetica"));
    ASSERT_TRUE(prefix);

    for (int outline : {0, 3}) {
        SCOPED_TRACE(outline);
        const Surface mixed = render(kMixed, styleFor("Helvetica", outline));
        const Surface latin = render("English", styleFor("HelveticaNeue.ttf", outline));
        const Surface cjk = render("简体中文", styleFor("FZLanTingHeiS.ttf", outline));
        ASSERT_TRUE(mixed && latin && cjk);
        // The CJK rim starts where the pen stands after "English ".
        const Box mixedLatin = ink(mixed.get(), {0, 0, prefix->w, mixed->h});
        const Box mixedCjk = ink(mixed.get(), {prefix->w, 0, mixed->w, mixed->h});
        const Box refLatin = ink(latin.get(), whole(latin.get())), refCjk = ink(cjk.get(), whole(cjk.get()));
        EXPECT_TRUE(samePixels(mixed.get(), mixedLatin, latin.get(), refLatin));
        EXPECT_TRUE(samePixels(mixed.get(), mixedCjk, cjk.get(), refCjk));
        // One baseline: each part keeps its height above the baseline it has alone.
        EXPECT_EQ(mixedCjk.y0 - mixedLatin.y0, (refCjk.y0 - cjkAscent) - (refLatin.y0 - latinAscent));
    }
}

TEST_F(FallbackText, WrappingAndAlignmentMeasureTheFallbackGlyphs) {
    // Less than one more ideograph fits after "English 简体": the rest goes to a second line.
    const Surface firstLine = render("English 简体", styleFor("Helvetica"));
    ASSERT_TRUE(firstLine);
    const float wrap = firstLine->w + kSize * 0.75f;
    const Surface wrapped = render(kMixed, styleFor("Helvetica", 0, wrap));
    const Surface broken = render("English 简体\n中文", styleFor("Helvetica", 0, wrap));
    ASSERT_TRUE(wrapped && broken);
    EXPECT_TRUE(samePixels(wrapped.get(), whole(wrapped.get()), broken.get(), whole(broken.get())));

    // In a wider box the line moves by the free width, or half of it.
    const Surface natural = render(kMixed, styleFor("Helvetica"));
    ASSERT_TRUE(natural);
    const int boxWidth = 600, free = boxWidth - natural->w;
    const int shifts[] = {0, free / 2, free};  // left, centre, right
    for (int align = 0; align < 3; ++align) {
        SCOPED_TRACE(align);
        const Surface aligned = render(kMixed, styleFor("Helvetica", 0, float(boxWidth), align));
        ASSERT_TRUE(aligned);
        // Left-aligned lines need no surface past their own width.
        if (align == 0) {
            EXPECT_GE(aligned->w, natural->w);
            EXPECT_LE(aligned->w, boxWidth);
        } else {
            EXPECT_EQ(aligned->w, boxWidth);
        }
        EXPECT_TRUE(samePixels(aligned.get(), {shifts[align], 0, shifts[align] + natural->w, aligned->h},
                               natural.get(), whole(natural.get())));
    }
}

TEST(SystemFontLabel, DrawsWhatItsFaceLacksWithTheCjkFaceAndFontFilesKeepTheirOwn) {
    constexpr int kW = 640, kH = 400;
    Headless headless(Size(kW, kH), TEST_ASSET_DIR);
    Scene* scene = Scene::create();
    Director::get().runWithScene(scene);
    headless.step();
    const auto place = [&](Label* label, int x, int y) {
        label->setAnchorPoint({0, 0});
        label->setPosition(float(x), float(y));
        scene->addChild(label);
        const Size s = label->getContentSize();
        return Box{x, y, x + int(s.width), y + int(s.height)};
    };
    // For a person to look at: the settings panel's English-mode choices.
    place(Label::createWithSystemFont(kMixed, "Helvetica", kSize), 10, 330);
    place(Label::createWithSystemFont("繁體中文", "Helvetica", kSize), 330, 330);

    struct Case {
        const char* what;
        Label* label;
        Label* drawsLike;
    };
    const Case cases[] = {
        {"system font", Label::createWithSystemFont("简体中文", "Helvetica", kSize),
         Label::createWithTTF("简体中文", "FZLanTingHeiS.ttf", kSize)},
        {"font file", Label::createWithTTF("简体中文", "HelveticaNeue.ttf", kSize),
         Label::createWithTTF(kMissing, "HelveticaNeue.ttf", kSize)},
        {"in no face", Label::createWithSystemFont(kMissing, "Helvetica", kSize),
         Label::createWithTTF(kMissing, "HelveticaNeue.ttf", kSize)},
    };
    std::vector<std::pair<Box, Box>> boxes;
    for (const Case& c : cases) {
        const int y = 230 - 100 * int(boxes.size());
        boxes.emplace_back(place(c.label, 10, y), place(c.drawsLike, 330, y));
    }
    ASSERT_TRUE(headless.renderToPNG(std::string(TEST_OUTPUT_DIR) + "/render/system_font_fallback.png"));

    const auto frame = [&](int, int x, int y) {
        const Headless::Pixel p = headless.pixelAt(x, y);
        return (p.r << 16) | (p.g << 8) | p.b;
    };
    for (size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        EXPECT_TRUE(samePicture(boxes[i].first, boxes[i].second, frame));
    }
    // The fallback glyphs are not the missing-glyph boxes.
    EXPECT_FALSE(samePicture(boxes[0].first, boxes[1].second, frame));
}

}  // namespace
