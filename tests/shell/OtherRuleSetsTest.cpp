// The start button and the room panel under the rule-set codes other than Guobiao's, which this
// game never sets: the launch fixes the code at 4, so each test sets it after the launch. And the
// start screen an iPad would show, which the desktop never reports.
#include "shell/ShellFixture.h"

#include "shell/LoadingPanel.h"
#include "support/DeskSetup.h"
#include "table/SeatCoins.h"

namespace {

// Each test sets the rule-set code first and then taps the start button or rebuilds the room
// panel, because both branch on the code current at that moment.
class ChangshaStart : public ShellTest {
protected:
    // Puts back only the rule-set code. A test that also turns on shopEnabled clears it itself on
    // its last line, which is reached because its checks are EXPECTs and do not return early.
    void TearDown() override { app().gameKind = GAME_GUOBIAO; }
    // The start menu's room panel made again under the current code, as a launch under it would.
    void rebuildRooms() {
        // The old panel has to leave the container while rooms() still finds it; after the next
        // assignment rooms() is the new panel.
        start()->container->removeChild(rooms());
        start()->selectRoomPanel = SelectRoomPanel::create();
        start()->container->addChild(rooms(), 500);
    }
    // The veils the cross-fade lays over the main scene.
    size_t sceneChildren() const { return app().mainScene->getChildrenCount(); }
    int ticks = 0;
};

TEST_F(ChangshaStart, TheStartButtonStartsAHandAtOnceAtTheLowestStake) {
    app().gameKind = GAME_CHANGSHA;
    // A stored 3 lets the 0 read after the tap prove that the tap wrote it; the -1 fallback there
    // tells a missing key from a stored 0.
    eng::Settings::get().setIntegerForKey("sel_room", 3);
    desksetup::handsPlayed(desk(), 5);
    // The probe and the 30 s delay stand for work pending on the table. The delay outlasts the
    // test, so it can only vanish by being stopped: one running action after the tap means the
    // delay went and the hand start came.
    desk()->schedule("probe", [this](float) { ++ticks; }, 0.1f);
    desk()->runAction(eng::act::delay(30));
    tap(start()->startItem);
    EXPECT_FALSE(rooms()->isVisible()) << "no rooms for this rule set";
    EXPECT_EQ(storedInt("sel_room", -1), 0);
    EXPECT_EQ(app().sceneState, 1);
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 1u);
    EXPECT_FALSE(desk()->isScheduled("probe")) << "the table's steps are dropped";
    EXPECT_EQ(desk()->getNumberOfRunningActions(), 1u) << "only the hand start is left";
    EXPECT_EQ(desk()->handCount, 5) << "the game's hand count goes on";
    EXPECT_FALSE(start()->startItem->isEnabled());
    // The two advances bracket the 0.8 s delay: still stopped at 0.75 s, running at 0.85 s.
    advance(0.75f);
    EXPECT_TRUE(desk()->gameStopped);
    EXPECT_EQ(start()->title->getOpacity(), 0) << "the start screen faded out";
    advance(0.1f);
    EXPECT_FALSE(desk()->gameStopped) << "the hand starts 0.8 s after the tap";
    EXPECT_EQ(desk()->baseScore, 100);
}

TEST_F(ChangshaStart, InShopModeTheStartButtonOpensThePanelWithTheCoins) {
    app().gameKind = GAME_CHANGSHA;
    app().shopEnabled = true;
    rebuildRooms();
    // Stored after the panel was rebuilt, so the label can show 1234 only if opening the panel
    // reads the coins again.
    storeSeatCoins(0, 1234);
    tap(start()->startItem);
    advance(0.2f);
    EXPECT_TRUE(rooms()->isVisible());
    EXPECT_EQ(rooms()->coinLabel->getString(), "您当前金币：1234");
    EXPECT_EQ(app().sceneState, 2);
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 1u);
    app().shopEnabled = false;
}

TEST_F(ChangshaStart, TheRoomPanelHasACloseButtonCoinsAndNoRooms) {
    app().gameKind = GAME_HEBEI;
    // Stored before the rebuild, so 77 checks the label as built; the later 5 checks refresh().
    storeSeatCoins(0, 77);
    rebuildRooms();
    SelectRoomPanel* panel = rooms();
    EXPECT_NE(panel->background->getTexture()->getPath().find("select_room_panel.png"), std::string::npos);
    EXPECT_FLOAT_EQ(panel->background->getScale(), 2056.0f / 2048.0f);
    EXPECT_EQ(panel->fan0Item, nullptr);
    for (const eng::MenuItemImage* item : panel->roomItems) EXPECT_EQ(item, nullptr);
    ASSERT_EQ(panel->panelMenus.size(), 2u);
    EXPECT_EQ(panel->panelMenus.at(0)->getPosition(), eng::Vec2(1104, 190));
    EXPECT_EQ(panel->panelMenus.at(1)->getChildrenCount(), 0u) << "the room menu is empty";
    EXPECT_EQ(panel->coinLabel->getString(), "您当前金币：77");
    EXPECT_EQ(panel->coinLabel->getPosition(), eng::Vec2(1104, 1000));
    EXPECT_EQ(panel->coinLabel->getTextColor(), (eng::Color4B{84, 49, 8, 255}));
    ASSERT_NE(panel->loadingPanel, nullptr);
    EXPECT_EQ(panel->loadingPanel->getParent(), panel);
    EXPECT_EQ(panel->loadingPanel->getLocalZOrder(), 5);
    EXPECT_FALSE(panel->loadingPanel->isVisible());

    storeSeatCoins(0, 5);
    panel->refresh();
    EXPECT_EQ(panel->coinLabel->getString(), "您当前金币：5");
    panel->changeLanguage();  // nothing of this layout has a language

    // The close button hides the panel with a click.
    panel->show();
    advance(0.3f);
    // Cleared after show() so that the one click counted below belongs to the close button.
    eng::Sound::get().clearJournal();
    tap(panel->panelMenus.at(0)->getChildren().at(0));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 1u);
}

TEST_F(ChangshaStart, TheRoomPanelFitsTheHeightOfAWideFrame) {
    launch("", {2436, 1125});
    app().gameKind = GAME_SICHUAN;
    rebuildRooms();
    EXPECT_FLOAT_EQ(rooms()->background->getScale(), 1125.0f / 1242 * 2056 / 2048);
    // The picture scales with the height (1125 / 1242, about 0.906) but the menu with the width
    // (about 1.103). The scaled design height of 1370.25 is centred on the frame, so the menu sits
    // at -122.6 + 209.6, about 87.
    const float s = 2436.0f / 2208;
    EXPECT_NEAR(rooms()->panelMenus.at(0)->getPositionY(), (1125 - 1242 * s) / 2 + 190 * s, 1e-3f);
}

TEST_F(ChangshaStart, OnRoomChoosedKeepsTheTablesStepsAndCrossFades) {
    app().gameKind = GAME_ZHUANZHUAN;
    rebuildRooms();
    desksetup::handsPlayed(desk(), 3);
    desk()->schedule("probe", [this](float) { ++ticks; }, 0.1f);
    desk()->runAction(eng::act::delay(30));
    const size_t children = sceneChildren();
    rooms()->onRoomChoosed();
    EXPECT_EQ(app().sceneState, 1);
    EXPECT_TRUE(desk()->isScheduled("probe"));
    // The 30 s delay is still running beside the new hand start, where the start button leaves one
    // action.
    EXPECT_EQ(desk()->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(desk()->handCount, 3);
    EXPECT_TRUE(start()->startItem->isEnabled()) << "the start screen is not faded";
    ASSERT_EQ(sceneChildren(), children + 1);
    // Read the veil only while the fade lasts; it leaves the scene at 0.5 s and the pointer may
    // dangle after that.
    const eng::Node* veil = app().mainScene->getChildren().back();
    advance(0.25f);
    EXPECT_EQ(veil->getOpacity(), 255) << "black half-way";
    advance(0.3f);
    EXPECT_EQ(sceneChildren(), children) << "gone after 0.5 s";
    EXPECT_EQ(eng::Director::get().getRunningScene(), app().mainScene);
    EXPECT_TRUE(desk()->gameStopped);
    advance(0.3f);
    EXPECT_FALSE(desk()->gameStopped) << "the hand starts 0.8 s after the choice";
}

TEST(StartBackground, AnIPadHasItsOwnPictureAtItsOwnSize) {
    // Set before the game is built, since the launch picks the picture. The setting is global, so
    // it is put back once the inner block has destroyed the game.
    eng::setTargetPlatform(eng::Platform::IPad);
    {
        HeadlessTable game({2048, 1536}, TEST_ASSET_DIR, HeadlessTable::Launch{});
        const eng::Sprite* background = game.startLayer->background;
        EXPECT_NE(background->getTexture()->getPath().find("start_bg-iPad.png"), std::string::npos);
        EXPECT_FLOAT_EQ(background->getScale(), 1.0f);
        EXPECT_EQ(background->getPosition(), eng::Vec2(1024, 768));
    }
    eng::setTargetPlatform(eng::Platform::Linux);
}

}  // namespace
