// The chow chooser: the discard's face and one button per chow with the two hand tiles it would
// use, its slide in and out, one press per set of options, and dropping its options at a reset.
#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/TileFactory.h"
#include "table/SelectChiPanel.h"
#include "table_widgets/WidgetFixture.h"
#include "tiles/CHI.h"
#include "tiles/Sparrow.h"

namespace {

using widgets::onScreen;
using widgets::shows;

class ChowChooser : public WidgetTable, public TileFactory {
protected:
    ChowChooser() {
        panel = SelectChiPanel::create();
        panel->setPosition(W + 602 * s, 400 * s);
        onTable(panel, 400);
        if (desk->players.empty()) {
            CNPlayer* human = CNPlayer::create();
            desk->addChild(human);
            desk->players.pushBack(human);
        }
    }
    // The chows of a discard with the lowest codes of each, recorded as the player finds them:
    // the discard first, then the two hand tiles.
    eng::RefVector<CHI> chows(Sparrow* discard, const std::vector<int>& lowest) {
        eng::RefVector<CHI> out;
        for (int low : lowest) {
            CHI* chow = CHI::create();
            std::vector<int> others;
            for (int code = low; code < low + 3; ++code)
                if (code != discard->code) others.push_back(code);
            chow->first = discard;
            chow->second = tile(others[0]);
            chow->third = tile(others[1]);
            out.pushBack(chow);
        }
        return out;
    }
    // Offers the chows of the discard as the table's chow button does.
    void offer(int discardCode, const std::vector<int>& lowest) {
        Sparrow* discard = tile(discardCode);
        desksetup::chowOffer(desk, discard, chows(discard, lowest));
        panel->loadBtns(desk->chiOptions, discardCode);
    }
    static eng::Rect smallFace(int code) { return eng::Rect(76 * float(code % 16 - 1), 96 * float(code / 16), 76, 96); }
    eng::Vec2 offScreen() const { return {float(int(W)) + 600 * s, 400 * s}; }
    eng::Vec2 inView() const { return offScreen() - eng::Vec2(float(panel->displayWidth()), 0); }
    eng::MenuItem* option(int k) const { return static_cast<eng::MenuItem*>(panel->optionMenu->getChildren()[size_t(k)]); }

    SelectChiPanel* panel = nullptr;
};

TEST_F(ChowChooser, ThreeChowsOfTheFourOfDotsShowTheirHandTiles) {
    offer(0x04, {0x02, 0x03, 0x04});
    EXPECT_EQ(panel->discardCode, 0x04);
    EXPECT_TRUE(shows(panel->discardSprite, "down_big_sparrow.png"));
    EXPECT_EQ(panel->discardSprite->getTextureRect(), eng::Rect(3 * 135, 0, 135, 176));
    EXPECT_EQ(panel->discardSprite->getPosition(), eng::Vec2(-470 * s, 0));

    ASSERT_NE(panel->optionMenu, nullptr);
    EXPECT_EQ(panel->optionMenu->getPosition(), eng::Vec2(-300 * s, 0));
    ASSERT_EQ(panel->optionMenu->getChildrenCount(), 3u);
    const float rows[] = {150, 0, -150};
    const int faces[3][2] = {{0x02, 0x03}, {0x03, 0x05}, {0x05, 0x06}};
    ASSERT_EQ(panel->faceSprites.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        auto* button = static_cast<eng::MenuItemImage*>(option(k));
        EXPECT_EQ(button->getTag(), k);
        EXPECT_TRUE(shows(button->getNormalImage(), "chi_back.png"));
        EXPECT_TRUE(shows(button->getSelectedImage(), "chi_back_on.png"));
        EXPECT_FLOAT_EQ(button->getScale(), s);
        EXPECT_EQ(button->getPosition(), eng::Vec2(0, rows[k] * s));
        // The faces stand over the button's centre, truncated to whole units.
        const float x = float(int(-300 * s)), y = float(int(rows[k] * s));
        for (int side = 0; side < 2; ++side) {
            const eng::Sprite* face = panel->faceSprites[size_t(2 * k + side)];
            EXPECT_TRUE(shows(face, "down_sparrow.png"));
            EXPECT_EQ(face->getTextureRect(), smallFace(faces[k][side]));
            EXPECT_FLOAT_EQ(face->getScale(), s);
            EXPECT_TRUE(near(face->getPosition(), eng::Vec2(x + (side ? 38 : -38) * s, y + 20 * s)));
        }
    }
}

TEST_F(ChowChooser, TwoChowsStandAHundredAboveAndBelow) {
    offer(0x27, {0x25, 0x27});
    ASSERT_EQ(panel->optionMenu->getChildrenCount(), 2u);
    EXPECT_EQ(option(0)->getPosition(), eng::Vec2(0, 100 * s));
    EXPECT_EQ(option(1)->getPosition(), eng::Vec2(0, -100 * s));
    EXPECT_EQ(panel->faceSprites[0]->getTextureRect(), smallFace(0x25));
    EXPECT_EQ(panel->faceSprites[1]->getTextureRect(), smallFace(0x26));
    EXPECT_EQ(panel->faceSprites[2]->getTextureRect(), smallFace(0x28));
    EXPECT_EQ(panel->faceSprites[3]->getTextureRect(), smallFace(0x29));
}

TEST_F(ChowChooser, ANewSetOfOptionsLeavesNothingOfTheLastOne) {
    offer(0x13, {0x12, 0x13});
    offer(0x06, {0x04, 0x05, 0x06});
    EXPECT_EQ(panel->optionMenu->getChildrenCount(), 3u);
    EXPECT_EQ(panel->faceSprites.size(), 6u);
    // The backdrop, the discard's face, one menu and six faces.
    EXPECT_EQ(panel->getChildrenCount(), 9u);
    EXPECT_EQ(panel->faceSprites[0]->getTextureRect(), smallFace(0x04));

    // Any count but two or three only clears.
    offer(0x08, {0x06});
    EXPECT_EQ(panel->optionMenu, nullptr);
    EXPECT_TRUE(panel->faceSprites.empty());
    EXPECT_EQ(panel->getChildrenCount(), 2u);
    EXPECT_EQ(panel->discardSprite->getTextureRect(), eng::Rect(7 * 135, 0, 135, 176));
}

TEST_F(ChowChooser, ShowAlwaysStartsOffScreen) {
    offer(0x04, {0x02, 0x03});
    EXPECT_EQ(panel->displayWidth(), int(424 * s));
    panel->show();
    EXPECT_TRUE(near(panel->getPosition(), offScreen()));
    headless.advance(0.1f);
    panel->show();
    EXPECT_TRUE(near(panel->getPosition(), offScreen()));
    headless.advance(0.3f);
    EXPECT_TRUE(near(panel->getPosition(), inView()));
    panel->unshow();
    EXPECT_TRUE(near(panel->getPosition(), inView()));
    headless.advance(0.3f);
    EXPECT_TRUE(near(panel->getPosition(), offScreen()));
}

// A second press while the panel slides out would make the chow again.
TEST_F(ChowChooser, TakesOnePressUntilTheNextOptions) {
    offer(0x04, {0x02, 0x03, 0x04});
    panel->show();
    headless.advance(0.3f);
    const eng::Vec2 middle = onScreen(option(1));

    headless.tap(middle);
    EXPECT_FALSE(panel->optionMenu->isEnabled()) << "the first press locks the options";
    headless.advance(0.1f);
    const eng::Vec2 sliding = panel->getPosition();
    ASSERT_GT(sliding.x, inView().x) << "the press slides the panel out";
    headless.tap(middle);
    panel->btnSelectChi(option(2));
    EXPECT_GE(panel->getPositionX(), sliding.x) << "no second press slides it back in to start over";
    headless.advance(0.3f);
    EXPECT_TRUE(near(panel->getPosition(), offScreen()));

    offer(0x15, {0x13, 0x14});
    EXPECT_TRUE(panel->optionMenu->isEnabled());
    panel->show();
    headless.advance(0.3f);
    headless.tap(onScreen(option(0)));
    EXPECT_FALSE(panel->optionMenu->isEnabled());
    headless.advance(0.1f);
    EXPECT_GT(panel->getPositionX(), inView().x) << "the new options take their one press";
}

// The table's reset drops the options, so no chow of an earlier hand can be chosen.
TEST_F(ChowChooser, ClearingDropsTheOptionsAndSlidesOutWhenInView) {
    offer(0x04, {0x02, 0x03, 0x04});
    panel->clearOptions();
    EXPECT_EQ(panel->optionMenu, nullptr);
    EXPECT_TRUE(panel->faceSprites.empty());
    EXPECT_TRUE(near(panel->getPosition(), eng::Vec2(W + 602 * s, 400 * s)));  // out of view it stays put
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);

    offer(0x04, {0x02, 0x03, 0x04});
    panel->show();
    headless.advance(0.3f);
    const eng::Vec2 middle = onScreen(option(1));
    panel->clearOptions();
    EXPECT_EQ(panel->optionMenu, nullptr);
    EXPECT_EQ(panel->getChildrenCount(), 2u);
    headless.advance(0.3f);
    EXPECT_TRUE(near(panel->getPosition(), offScreen()));
    panel->clearOptions();  // again, out of view
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
    headless.tap(middle);
    EXPECT_TRUE(near(panel->getPosition(), offScreen()));
}

// Options the table has dropped since the panel was filled are not chosen.
TEST_F(ChowChooser, PressOnOptionsTheTableNoLongerHoldsMakesNoChow) {
    offer(0x04, {0x02, 0x03, 0x04});
    panel->show();
    headless.advance(0.3f);
    desk->chiOptions.clear();
    panel->btnSelectChi(option(2));
    EXPECT_TRUE(eng::logJournalContains("选择的吃牌已不存在"));
    headless.advance(0.3f);
    EXPECT_TRUE(near(panel->getPosition(), offScreen()));
}

}  // namespace
