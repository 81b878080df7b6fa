// System-font labels draw what their Latin face lacks with the bundled CJK faces, as a phone's
// system font draws every script; labels with a font file keep to that file. Rendered headless
// with the generated assets and compared with the same text drawn by each face on its own.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "eng/Engine.h"
#include "eng/Headless.h"

using namespace eng;

namespace {

constexpr int kW = 640, kH = 400;
constexpr float kSize = 40;
const std::string kMixed = "English 简体中文";
const std::string kMissing = "\uE000\uE000\uE000\uE000";  // in no bundled face

// A rectangle of the frame, half open, y from the bottom.
struct Box {
    int x0, y0, x1, y1;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
};

// Ascent of a bundled face, to find a label's baseline from its top.
int ascentOf(const std::string& file) {
    if (TTF_Init() != 0) return -1;
    TTF_Font* f = TTF_OpenFont((std::string(TEST_ASSET_DIR) + "/" + file).c_str(), int(kSize));
    const int ascent = f ? TTF_FontAscent(f) : -1;
    if (f) TTF_CloseFont(f);
    TTF_Quit();
    return ascent;
}

class SystemFontFallback : public ::testing::Test {
protected:
    void SetUp() override {
        headless = std::make_unique<Headless>(Size(kW, kH), TEST_ASSET_DIR);
        scene = Scene::create();
        Director::get().runWithScene(scene);
        headless->step();
    }
    void TearDown() override { headless.reset(); }

    // Puts a label's bottom-left corner at (x, y); its box in the frame.
    Box place(Label* label, int x, int y) {
        label->setAnchorPoint({0, 0});
        label->setPosition(float(x), float(y));
        scene->addChild(label);
        const Size s = label->getContentSize();
        return {x, y, x + int(s.width), y + int(s.height)};
    }
    void render(const std::string& name) {
        ASSERT_TRUE(headless->renderToPNG(std::string(TEST_OUTPUT_DIR) + "/render/" + name + ".png"));
    }
    static bool inked(Headless::Pixel p) { return p.r + p.g + p.b > 0; }

    // The smallest box holding every drawn pixel of area (empty when none is).
    Box ink(Box area) const {
        Box b{area.x1, area.y1, area.x0, area.y0};
        for (int y = area.y0; y < area.y1; ++y)
            for (int x = area.x0; x < area.x1; ++x)
                if (inked(headless->pixelAt(x, y)))
                    b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
        return b;
    }

    // The two boxes hold the same picture.
    ::testing::AssertionResult samePicture(Box a, Box b) const {
        if (a.width() <= 0 || a.height() <= 0) return ::testing::AssertionFailure() << "nothing drawn";
        if (a.width() != b.width() || a.height() != b.height())
            return ::testing::AssertionFailure() << a.width() << "x" << a.height() << " against " << b.width() << "x"
                                                 << b.height();
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const Headless::Pixel p = headless->pixelAt(a.x0 + x, a.y0 + y);
                const Headless::Pixel q = headless->pixelAt(b.x0 + x, b.y0 + y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) ++differing;
            }
        if (differing) return ::testing::AssertionFailure() << differing << " pixels differ";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<Headless> headless;
    Scene* scene = nullptr;
};

TEST_F(SystemFontFallback, MixedTextDrawsEachPartWithItsFaceOnOneBaseline) {
    const int latinAscent = ascentOf("HelveticaNeue.ttf"), cjkAscent = ascentOf("FZLanTingHeiS.ttf");
    ASSERT_GT(latinAscent, 0);
    ASSERT_GT(cjkAscent, 0);
    const int prefix = int(Label::createWithSystemFont("English ", "Helvetica", kSize)->getContentSize().width);

    struct Case {
        const char* name;
        int outline;
    };
    const Case cases[] = {{"system_font_fallback", 0}, {"system_font_fallback_outlined", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        const auto make = [&](Label* label) {
            if (c.outline) label->enableOutline(Color4B{255, 0, 0, 255}, c.outline);
            return label;
        };
        const Box mixed = place(make(Label::createWithSystemFont(kMixed, "Helvetica", kSize)), 10, 300);
        const Box latin = place(make(Label::createWithSystemFont("English", "Helvetica", kSize)), 10, 200);
        const Box cjk = place(make(Label::createWithTTF("简体中文", "FZLanTingHeiS.ttf", kSize)), 300, 200);
        render(c.name);

        // The CJK rim starts where the pen is after "English ".
        const int split = mixed.x0 + prefix;
        const Box mixedLatin = ink({mixed.x0, mixed.y0, split, mixed.y1});
        const Box mixedCjk = ink({split, mixed.y0, mixed.x1, mixed.y1});
        const Box refLatin = ink(latin), refCjk = ink(cjk);
        EXPECT_TRUE(samePicture(mixedLatin, refLatin));
        EXPECT_TRUE(samePicture(mixedCjk, refCjk));
        // Each part stands on its baseline as it does on its own.
        const int latinBaseline = latin.y1 - c.outline - latinAscent, cjkBaseline = cjk.y1 - c.outline - cjkAscent;
        EXPECT_EQ(mixedCjk.y0 - mixedLatin.y0, (refCjk.y0 - cjkBaseline) - (refLatin.y0 - latinBaseline));
    }
}

TEST_F(SystemFontFallback, CharactersNoFaceHasAndFontFilesDrawMissingGlyphBoxes) {
    // A font file is the game's chosen face: its missing glyphs stay missing. A system font falls
    // back only for what some face has.
    const Box boxes = place(Label::createWithTTF(kMissing, "HelveticaNeue.ttf", kSize), 10, 300);
    const Box fileCjk = place(Label::createWithTTF("简体中文", "HelveticaNeue.ttf", kSize), 10, 200);
    const Box systemMissing = place(Label::createWithSystemFont(kMissing, "Helvetica", kSize), 10, 100);
    const Box systemCjk = place(Label::createWithSystemFont("简体中文", "Helvetica", kSize), 300, 100);
    render("system_font_missing_glyphs");
    EXPECT_TRUE(samePicture(ink(fileCjk), ink(boxes)));
    EXPECT_TRUE(samePicture(ink(systemMissing), ink(boxes)));
    EXPECT_FALSE(samePicture(ink(systemCjk), ink(boxes)));
}

TEST_F(SystemFontFallback, WrappingAndAlignmentMeasureTheFallbackGlyphs) {
    // Wrapped at the width of "English 简体", the rest goes to a second line.
    const float firstLine = Label::createWithSystemFont("English 简体", "Helvetica", kSize)->getContentSize().width;
    const Box wrapped =
        place(Label::createWithSystemFont(kMixed, "Helvetica", kSize, Size(firstLine, 0)), 10, 250);
    const Box broken = place(Label::createWithSystemFont("English 简体\n中文", "Helvetica", kSize), 330, 250);
    EXPECT_EQ(wrapped.height(), broken.height());

    // In a wide box the line moves by the free width, or half of it.
    const Box natural = place(Label::createWithSystemFont(kMixed, "Helvetica", kSize), 10, 10);
    const int boxWidth = 600, free = boxWidth - natural.width();
    struct Case {
        TextHAlignment align;
        int shift;
    };
    const Case cases[] = {{TextHAlignment::Left, 0}, {TextHAlignment::Center, free / 2}, {TextHAlignment::Right, free}};
    Box aligned[3];
    for (int i = 0; i < 3; ++i)
        aligned[i] = place(Label::createWithSystemFont(kMixed, "Helvetica", kSize, Size(float(boxWidth), 0),
                                                       cases[i].align),
                           10, 70 + 55 * i);
    render("system_font_layout");

    EXPECT_TRUE(samePicture(ink(wrapped), ink(broken)));
    const Box line = ink(natural);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i].align));
        const Box got = ink(aligned[i]);
        EXPECT_EQ(got.x0 - aligned[i].x0, line.x0 - natural.x0 + cases[i].shift);
        EXPECT_TRUE(samePicture(got, line));
    }
}

}  // namespace
