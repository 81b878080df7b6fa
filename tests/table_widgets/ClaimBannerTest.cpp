// The seat banners: the picture each banner shows in each language, the pop of the word from
// eight times its size (one and a half for the flower banner) over the flash, both gone at
// 1.2 s, and a banner repeated while it runs starting over.
#include "table/CNOutTips.h"
#include "table_widgets/WidgetFixture.h"

namespace {

using widgets::shows;

// Plays seat banners on a CNOutTips layer and samples the scale and opacity of their sprites at
// chosen moments. Each play call starts a word and a flash together, and the claim banners share
// one flash while the flower banner has its own. Tests take a first step of 1 ms, so that the
// actions have begun but hardly progressed, and then advance in steps of 0.01 s to the next moment
// of interest. A finished banner stays visible at opacity 0, so visibility tells which banners
// have been played, not which can still be seen.
class SeatBanner : public WidgetTable {
protected:
    SeatBanner() { tips = onTable(CNOutTips::create(), 300); }
    // The banner sprites now shown (visible at any opacity).
    std::vector<eng::Sprite*> shown() const {
        // The sprites come in child order, which the picture test relies on to tell the flash from
        // the word. The cast holds as long as the layer has no children but sprites.
        std::vector<eng::Sprite*> out;
        for (eng::Node* child : tips->getChildren())
            if (child->isVisible()) out.push_back(static_cast<eng::Sprite*>(child));
        return out;
    }
    CNOutTips* tips = nullptr;
};

struct BannerCase {
    void (CNOutTips::*play)();
    int language;
    const char* picture;
    const char* flash;
};

TEST_F(SeatBanner, EveryBannerShowsThePictureOfTheLanguage) {
    // Languages 1 and 2 are expected to give the plain claim words, and 0 and 3 the "_en" ones.
    // The flower word differs: language 1 has a picture of its own, "_t".
    const BannerCase cases[] = {
        {&CNOutTips::playChiAnimate, 2, "chi_tip.png", "action_back.png"},
        {&CNOutTips::playChiAnimate, 0, "chi_tip_en.png", "action_back.png"},
        {&CNOutTips::playPengAnimate, 1, "peng_tip.png", "action_back.png"},
        {&CNOutTips::playPengAnimate, 3, "peng_tip_en.png", "action_back.png"},
        {&CNOutTips::playGangAnimate, 2, "gang_tip.png", "action_back.png"},
        {&CNOutTips::playGangAnimate, 0, "gang_tip_en.png", "action_back.png"},
        {&CNOutTips::playHuAnimate, 1, "hu_tip.png", "action_back.png"},
        {&CNOutTips::playHuAnimate, 0, "hu_tip_en.png", "action_back.png"},
        {&CNOutTips::playZimoAnimate, 2, "zimo_tip.png", "action_back.png"},
        {&CNOutTips::playZimoAnimate, 0, "zimo_tip_en.png", "action_back.png"},
        {&CNOutTips::playBuhuaAnimata, 2, "buhua_tip.png", "flower_back.png"},
        {&CNOutTips::playBuhuaAnimata, 1, "buhua_tip_t.png", "flower_back.png"},
        {&CNOutTips::playBuhuaAnimata, 3, "buhua_tip_en.png", "flower_back.png"},
    };
    for (const BannerCase& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + " in language " + std::to_string(c.language));
        // A new layer for each case, because sprites of a banner already played stay visible and
        // would push the count of shown sprites above two.
        tips->removeFromParent();
        tips = onTable(CNOutTips::create(), 300);
        EXPECT_TRUE(shown().empty()) << "every banner starts hidden";
        // The language changes after the layer is built, so the choice of picture has to follow
        // the language at the time of the play call.
        widgets::setLanguage(c.language);
        CNOutTips* banner = tips;
        (banner->*c.play)();
        const std::vector<eng::Sprite*> now = shown();
        ASSERT_EQ(now.size(), 2u);
        EXPECT_TRUE(shows(now[0], c.flash)) << "the flash lies under the word";
        EXPECT_TRUE(shows(now[1], c.picture));
    }
}

TEST_F(SeatBanner, WordPopsInOverTheFlashAndBothFadeAtOnePointTwoSeconds) {
    widgets::setLanguage(2);
    tips->playPengAnimate();
    eng::Sprite* word = tips->pengTip;
    eng::Sprite* flash = tips->actionBack;
    headless.step(0.001f);
    EXPECT_NEAR(word->getScale(), 8 * s, 0.1f * s);
    EXPECT_LE(word->getOpacity(), 3);
    // About 0.1 s in, the word is still popping; by 0.2 s it has its full size and opacity, and by
    // 0.45 s so has the flash.
    headless.advance(0.1f, 0.01f);
    EXPECT_FLOAT_EQ(flash->getScale(), 0) << "the flash waits for the word";
    headless.advance(0.1f, 0.01f);
    EXPECT_NEAR(word->getScale(), s, 0.001f);
    EXPECT_EQ(word->getOpacity(), 255);
    headless.advance(0.25f, 0.01f);
    EXPECT_NEAR(flash->getScale(), s, 0.001f);
    EXPECT_EQ(flash->getOpacity(), 255);
    // This reaches about 1.10 s, just before the end, and the next advance reaches 1.25 s, just
    // after it. The two samples enclose the 1.2 s mark without depending on the exact step.
    headless.advance(0.65f, 0.01f);
    EXPECT_EQ(word->getOpacity(), 255);
    EXPECT_EQ(flash->getOpacity(), 255);
    headless.advance(0.15f, 0.01f);
    EXPECT_EQ(word->getOpacity(), 0);
    EXPECT_EQ(flash->getOpacity(), 0);
    EXPECT_TRUE(word->isVisible()) << "a banner ends transparent, not hidden";
}

TEST_F(SeatBanner, FlowerBannerPopsFromOneAndAHalfAndRestartsWhenRepeated) {
    widgets::setLanguage(2);
    tips->playBuhuaAnimata();
    headless.step(0.001f);
    EXPECT_NEAR(tips->flowerTip->getScale(), 1.5f * s, 0.01f * s);
    headless.advance(0.5f, 0.01f);
    EXPECT_NEAR(tips->flowerBack->getScale(), s, 0.001f);

    tips->playBuhuaAnimata();
    headless.step(0.001f);
    EXPECT_NEAR(tips->flowerTip->getScale(), 1.5f * s, 0.01f * s) << "the second pop starts over";
    EXPECT_FLOAT_EQ(tips->flowerBack->getScale(), 0) << "and so does its flash";
    // By now 1.5 s have passed since the first call, beyond the 1.2 s of a single banner. Full
    // opacity therefore shows that the repeat cancelled the first fade.
    headless.advance(1.0f, 0.01f);
    EXPECT_EQ(tips->flowerTip->getOpacity(), 255) << "1.0 s into the second banner it still stands";
    headless.advance(0.25f, 0.01f);
    EXPECT_EQ(tips->flowerTip->getOpacity(), 0);
}

TEST_F(SeatBanner, DifferentBannersShareTheFlashButKeepTheirOwnWords) {
    widgets::setLanguage(0);
    tips->playChiAnimate();
    headless.advance(0.6f, 0.01f);
    tips->playHuAnimate();
    headless.step(0.001f);
    EXPECT_FLOAT_EQ(tips->actionBack->getScale(), 0) << "the shared flash restarts";
    EXPECT_EQ(tips->chiTipEn->getOpacity(), 255) << "the first word keeps its own time";
    // The chi word is now 1.25 s old and gone, while the hu word is 0.65 s old and still at full
    // opacity.
    headless.advance(0.65f, 0.01f);
    EXPECT_EQ(tips->chiTipEn->getOpacity(), 0);
    EXPECT_EQ(tips->huTipEn->getOpacity(), 255);
}

// The base layer's discard tip cuts the tile's cell out of its sheet (never shown in play).
TEST_F(SeatBanner, DiscardTipCutsTheCellOfTheCode) {
    OutTips* base = onTable(OutTips::create());
    // Code 0x23 is column 2, row 2 of a sheet with cells of 76 by 96. The tip starts at scale 0,
    // and out() and close() each finish within 0.25 s.
    base->out(0x23);
    EXPECT_FLOAT_EQ(base->getScale(), 0);
    EXPECT_EQ(base->outTipSparrow->getTextureRect(), eng::Rect(2 * 76, 2 * 96, 76, 96));
    headless.advance(0.25f, 0.01f);
    EXPECT_NEAR(base->getScale(), s, 0.001f);
    base->close();
    headless.advance(0.25f, 0.01f);
    EXPECT_NEAR(base->getScale(), 0, 0.001f);
}

}  // namespace
