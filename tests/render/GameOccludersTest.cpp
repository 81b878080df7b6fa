// The opaque rectangles the game declares: the help sheet's framed picture. Every texel inside
// must be fully opaque in each language's picture, and the open sheet must draw the frame it drew
// without the rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "eng/Engine.h"
#include "eng/Image.h"
#include "shell/HelpPanel.h"
#include "shell/StartLayer.h"
#include "support/HeadlessTable.h"
#include "table/LanguageCode.h"
#include "table/MyScrollView.h"

namespace {

// The launched game with the stored language; the help sheet open and scrolled into its middle.
struct OpenSheet {
    explicit OpenSheet(int language) : table({2208, 1242}, TEST_ASSET_DIR, HeadlessTable::Launch{}) {
        eng::Settings::get().setIntegerForKey("language", language);
        help()->changeLanguage();
        table.startLayer->menuRulesBtnCallback(nullptr);
        table.headless.advance(0.3f);
        help()->scrollView->setContentOffset({0, help()->scrollView->getContentOffset().y * 0.5f});
    }
    HelpPanel* help() const { return table.startLayer->helpPanel; }
    std::vector<eng::Headless::Pixel> frame() {
        table.headless.render();
        std::vector<eng::Headless::Pixel> pixels;
        for (int y = 0; y < 1242; ++y)
            for (int x = 0; x < 2208; ++x) pixels.push_back(table.headless.pixelAt(x, y));
        return pixels;
    }
    HeadlessTable table;
};

bool samePixels(const std::vector<eng::Headless::Pixel>& a, const std::vector<eng::Headless::Pixel>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto p, auto q) {
               return p.r == q.r && p.g == q.g && p.b == q.b;
           });
}

TEST(GameOccluders, TheHelpSheetsPictureIsOpaqueWhereItSaysSo) {
    for (int language : {LANGUAGE_ZH, LANGUAGE_ZHT, LANGUAGE_EN}) {
        SCOPED_TRACE(language);
        OpenSheet sheet(language);
        const eng::Sprite* picture = sheet.help()->background;
        const eng::Rect opaque = picture->getOpaqueRect();
        ASSERT_GT(opaque.size.width, 0);
        eng::Image s;
        ASSERT_TRUE(s.load(picture->getTexture()->getPath())) << picture->getTexture()->getPath();
        // Node space counts up from the bottom row of the picture.
        long seeThrough = 0;
        for (int y = int(opaque.minY()); y < int(opaque.maxY()); ++y)
            for (int x = int(opaque.minX()); x < int(opaque.maxX()); ++x)
                seeThrough += s.pixel(x, s.height() - 1 - y) >> 24 != 0xFF;
        EXPECT_EQ(seeThrough, 0);
    }
}

TEST(GameOccluders, TheOpenSheetLooksTheSameWithoutItsOpaqueRectangle) {
    OpenSheet sheet(LANGUAGE_EN);
    sheet.frame();  // the scaled copies are made by the third frame
    sheet.frame();
    const std::vector<eng::Headless::Pixel> with = sheet.frame();
    sheet.help()->background->setOpaqueRect(eng::Rect());
    EXPECT_TRUE(samePixels(sheet.frame(), with));
}

}  // namespace
