// The digit strip: which glyphs are cut for a value and where each one stands, with the exact
// integer truncations of the nominal width and the first centre.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "eng/Headless.h"
#include "render/TestPictures.h"
#include "table/Number.h"

namespace {

struct Glyph {
    int index;  // glyph of the strip
    float x;
};

struct NumberCase {
    const char* tag;
    int glyphs;
    int glyphWidth;  // in the strip picture
    int align;
    int value;
    std::vector<Glyph> expected;
};

// At half the design size (s = 0.5). Glyphs 40 wide stand 20 wide on the screen and advance 19;
// glyphs 42 wide stand 21 wide and advance 19.95, and give odd nominal widths.
const NumberCase kCases[] = {
    {"ZeroHasNoPlusEvenWithTwelveGlyphs", 12, 40, 0, 0, {{0, 10}}},
    {"PlusOnlyOnTwelveGlyphs", 12, 40, 0, 150, {{10, 10}, {1, 29}, {5, 48}, {0, 67}}},
    {"NoSignForPositiveOnEleven", 11, 40, 0, 150, {{1, 10}, {5, 29}, {0, 48}}},
    {"MinusIsGlyphTenOfEleven", 11, 40, 0, -2400, {{10, 10}, {2, 29}, {4, 48}, {0, 67}, {0, 86}}},
    {"MinusIsGlyphElevenOfTwelve", 12, 40, 0, -2400, {{11, 10}, {2, 29}, {4, 48}, {0, 67}, {0, 86}}},
    {"TenGlyphsSignWithTheZeroGlyph", 10, 40, 0, -7, {{0, 10}, {7, 29}}},
    // W = 60, x0 = trunc(-60 + 10) = -50.
    {"RightAlignedNegative", 12, 40, 2, -35, {{11, -50}, {3, -31}, {5, -12}}},
    // W = 80, x0 = trunc(-40 + 10) = -30.
    {"CentredPositive", 12, 40, 1, 150, {{10, -30}, {1, -11}, {5, 8}, {0, 27}}},
    // W = 63: -W / 2 rounds toward zero to -31, and x0 = trunc(-31 + 10.5) = -20 (not -21).
    {"CentredOddWidthTruncatesTowardZero", 12, 42, 1, -35, {{11, -20}, {3, -0.05f}, {5, 19.9f}}},
    // x0 = trunc(-63 + 10.5) = -52 (not -53).
    {"RightAlignedOddWidth", 12, 42, 2, -35, {{11, -52}, {3, -32.05f}, {5, -12.1f}}},
    // trunc(10.5) = 10.
    {"LeftAlignedHalfGlyph", 11, 42, 0, 7, {{7, 10}}},
    {"UnknownAlignmentCentresTheFirstGlyphOnTheOrigin", 12, 40, 7, 42, {{10, 0}, {4, 19}, {2, 38}}},
    {"MostNegativeValue", 11, 40, 0, INT_MIN,
     {{10, 10}, {2, 29}, {1, 48}, {4, 67}, {7, 86}, {4, 105}, {8, 124}, {3, 143}, {6, 162}, {4, 181}, {8, 200}}},
};

class DigitStrip : public ::testing::TestWithParam<NumberCase> {
protected:
    static void SetUpTestSuite() {
        assets = std::make_unique<testpics::TempDir>();
        for (int glyphs : {10, 11, 12})
            for (int width : {40, 42})
                ASSERT_TRUE(testpics::writeSolid(assets->file(strip(glyphs, width)), glyphs * width, 50, 0xFFFFFFFF));
    }
    static void TearDownTestSuite() { assets.reset(); }
    static std::string strip(int glyphs, int glyphWidth = 40) {
        return "strip" + std::to_string(glyphs) + "x" + std::to_string(glyphWidth) + ".png";
    }

    void SetUp() override { headless = std::make_unique<eng::Headless>(eng::Size(1104, 621), assets->path()); }
    void TearDown() override { headless.reset(); }

    static void expectGlyphs(const Number* number, const std::vector<Glyph>& expected, float glyphWidth = 40) {
        ASSERT_EQ(number->glyphSprites.size(), expected.size());
        ASSERT_EQ(number->getChildrenCount(), expected.size());
        for (size_t k = 0; k < expected.size(); ++k) {
            SCOPED_TRACE("glyph " + std::to_string(k));
            const eng::Sprite* glyph = number->glyphSprites[k];
            EXPECT_EQ(glyph->getTextureRect(), eng::Rect(float(expected[k].index) * glyphWidth, 0, glyphWidth, 50));
            EXPECT_NEAR(glyph->getPositionX(), expected[k].x, 1e-3f);
            EXPECT_FLOAT_EQ(glyph->getPositionY(), 0);
            EXPECT_FLOAT_EQ(glyph->getScale(), 0.5f);
        }
    }

    static std::unique_ptr<testpics::TempDir> assets;
    std::unique_ptr<eng::Headless> headless;
};
std::unique_ptr<testpics::TempDir> DigitStrip::assets;

TEST_P(DigitStrip, CutsAndPlacesTheGlyphs) {
    const NumberCase& c = GetParam();
    Number* number = Number::create(strip(c.glyphs, c.glyphWidth).c_str(), c.glyphs);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->getNumberSize(), eng::Size(float(c.glyphWidth), 50));
    number->setTextAlign(c.align);
    number->setNumber(c.value);
    expectGlyphs(number, c.expected, float(c.glyphWidth));
}

INSTANTIATE_TEST_SUITE_P(Cases, DigitStrip, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.tag; });

// Every redraw replaces the glyphs, whether the value or the alignment changed.
TEST_F(DigitStrip, RedrawsReplaceEveryGlyph) {
    Number* number = Number::create(strip(12).c_str(), 12);
    expectGlyphs(number, {{0, 10}});  // drawn at creation, left-aligned
    number->setNumber(150);
    number->setNumber(150);
    expectGlyphs(number, {{10, 10}, {1, 29}, {5, 48}, {0, 67}});
    number->setTextAlign(1);
    expectGlyphs(number, {{10, -30}, {1, -11}, {5, 8}, {0, 27}});
    number->setNumber(-35);
    number->setTextAlign(2);
    expectGlyphs(number, {{11, -50}, {3, -31}, {5, -12}});
}

// A fade of the widget reaches its glyphs.
TEST_F(DigitStrip, OpacityCascadesToTheGlyphs) {
    Number* number = Number::create(strip(11).c_str(), 11);
    number->setNumber(12);
    number->setOpacity(64);
    for (eng::Sprite* glyph : number->glyphSprites) EXPECT_EQ(glyph->getDisplayedOpacity(), 64);
}

}  // namespace
