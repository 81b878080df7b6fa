// The modal panel base: a shown panel takes every touch; a hidden one lets touches through;
// showing pops the content in over a backdrop that dims to 125.
#include "shell/ShellFixture.h"

namespace {

// Counts the touches that reach the table.
class TouchProbe : public eng::Layer {
public:
    static TouchProbe* create() { return eng::createAndInit<TouchProbe>(); }
    bool init() override {
        if (!eng::Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(eng::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

class PanelTouch : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        probe = TouchProbe::create();
        desk()->addChild(probe, -1000);
    }
    // A point that no button of the start menu or of the settings panel covers.
    static eng::Vec2 bare() { return {30, 30}; }
    TouchProbe* probe = nullptr;
};

TEST_F(PanelTouch, SwallowsOnlyWhileShown) {
    game->headless.tap(bare());
    EXPECT_EQ(probe->began, 1);

    tap(buttonItem(2));  // settings
    ASSERT_TRUE(settings()->isVisible());
    game->headless.tap(bare());
    tap(buttonItem(1));  // the rules button lies beside the panel, under its backdrop
    EXPECT_EQ(probe->began, 1);
    EXPECT_FALSE(start()->helpPanel->isVisible());

    tap(settings()->closeItem);
    EXPECT_FALSE(settings()->isVisible());
    game->headless.tap(bare());
    EXPECT_EQ(probe->began, 2);
    tap(buttonItem(1));
    EXPECT_TRUE(start()->helpPanel->isVisible());
}

TEST_F(PanelTouch, AHiddenPanelsButtonsRefuse) {
    // The close button of the hidden settings panel lies over the start button's column but not
    // over it; a tap there reaches the table.
    tap(settings()->closeItem);
    EXPECT_EQ(probe->began, 1);
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 0u);
}

TEST_F(PanelTouch, ACancelledPressActivatesNothing) {
    tap(buttonItem(2));
    eng::Sound::get().clearJournal();
    const eng::Vec2 close = centreOf(settings()->closeItem);
    game->headless.touchBegan(0, close);
    EXPECT_TRUE(settings()->closeItem->isSelected());
    game->headless.touchCancelled(0, close);
    EXPECT_FALSE(settings()->closeItem->isSelected());
    EXPECT_TRUE(settings()->isVisible());
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 0u);
    tap(settings()->closeItem);
    EXPECT_FALSE(settings()->isVisible());
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 1u);
}

TEST_F(PanelTouch, ShowPopsTheContentInOverADimmedBackdrop) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        rooms()->show();
        EXPECT_TRUE(rooms()->isVisible());
        EXPECT_TRUE(rooms()->isSwallowTouches());
        EXPECT_EQ(rooms()->getOpacity(), 0);
        EXPECT_EQ(rooms()->contentLayer->getOpacity(), 0);
        step();
        EXPECT_NEAR(rooms()->contentLayer->getScale(), 0.9f + 0.1f * (1 / 60.0f) / 0.1f, 1e-4f);
        advance(0.2f);
        EXPECT_EQ(rooms()->getOpacity(), 125);
        EXPECT_EQ(rooms()->contentLayer->getOpacity(), 255);
        EXPECT_FLOAT_EQ(rooms()->contentLayer->getScale(), 1.0f);
        rooms()->unshow();
        EXPECT_FALSE(rooms()->isVisible());
        EXPECT_FALSE(rooms()->isSwallowTouches());
    }
}

}  // namespace
