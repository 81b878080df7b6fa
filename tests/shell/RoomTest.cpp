// The start button, the room choice and the start screen's fade; the table waiting under the
// rules and the settings during a hand, and the room choice ending a pause left by back-to-menu.
#include "shell/ShellFixture.h"
#include "support/DeskSetup.h"

namespace {

class RoomChoice : public ShellTest {
protected:
    void openRooms() {
        tap(start()->startItem);
        advance(0.2f);  // the panel has popped in
    }
    // A timer on the table counts while the table runs.
    void watchTable() {
        ticks = 0;
        desk()->schedule("probe", [this](float) { ++ticks; }, 0.1f);
    }
    void startHand(eng::MenuItem* room) {
        openRooms();
        tap(room);
    }
    int ticks = 0;
};

TEST_F(RoomChoice, StartOpensTheRoomPanelWithAClick) {
    openRooms();
    EXPECT_TRUE(rooms()->isVisible());
    EXPECT_EQ(soundsPlayed("ogg/click.ogg"), 1u);
    EXPECT_EQ(app().sceneState, 2);
}

TEST_F(RoomChoice, ARoomStartsTheHandAndFadesTheStartScreen) {
    desksetup::handsPlayed(desk(), 7);
    desk()->runAction(eng::act::delay(30));  // left over from an earlier game
    watchTable();
    openRooms();
    eng::Sound::get().clearJournal();
    tap(rooms()->fan8Item);
    EXPECT_FALSE(rooms()->isVisible());
    EXPECT_EQ(app().sceneState, 1);
    EXPECT_EQ(desk()->handCount, 0);
    EXPECT_TRUE(eng::Sound::get().journal().empty()) << "a room button plays no click";
    // Only the delayed hand start is left on the table.
    EXPECT_EQ(desk()->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(desk()->isScheduled("probe"));
    EXPECT_FALSE(start()->startItem->isEnabled());
    advance(0.5f);
    for (const eng::Node* node : {static_cast<const eng::Node*>(start()->background),
                                  static_cast<const eng::Node*>(start()->title),
                                  static_cast<const eng::Node*>(start()->startItem)}) {
        EXPECT_EQ(node->getOpacity(), 0);
    }
    // The rules, settings and coins stay.
    EXPECT_EQ(start()->buttonMenu->getOpacity(), 255);
    EXPECT_EQ(start()->coinNumber->getOpacity(), 255);
    EXPECT_EQ(desk()->startFan, 8);
    advance(0.25f);
    EXPECT_TRUE(desk()->gameStopped);
    advance(0.1f);
    EXPECT_FALSE(desk()->gameStopped) << "the hand starts 0.8 s after the tap";
    EXPECT_EQ(desk()->handCount, 1);
}

TEST_F(RoomChoice, TheFadedStartButtonDoesNothing) {
    startHand(rooms()->fan0Item);
    advance(1);
    eng::Sound::get().clearJournal();
    game->headless.tap(centreOf(start()->startItem));
    EXPECT_FALSE(rooms()->isVisible());
    EXPECT_TRUE(eng::Sound::get().journal().empty());
}

TEST_F(RoomChoice, RulesAndSettingsPauseOnlyARunningHand) {
    watchTable();
    for (eng::MenuItem* button : {buttonItem(1), buttonItem(2)}) {
        tap(button);
        EXPECT_FALSE(desk()->areActionsPaused());
        EXPECT_FALSE(desk()->areTimersPaused());
        settings()->unshow();
        start()->helpPanel->unshow();
    }
    startHand(rooms()->fan4Item);
    advance(1);
    watchTable();
    tap(buttonItem(1));  // rules
    advance(1);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(desk()->areActionsPaused());
    tap(start()->helpPanel->closeButton);
    advance(1.05f);
    EXPECT_EQ(ticks, 10);
    tap(buttonItem(2));  // settings
    advance(1);
    EXPECT_EQ(ticks, 10);
    tap(settings()->continueItem);
    EXPECT_FALSE(desk()->areTimersPaused());
    advance(1);
    EXPECT_EQ(ticks, 20);
}

TEST_F(RoomChoice, BackToMenuLeavesTheTablePausedUntilTheNextRoom) {
    startHand(rooms()->fan0Item);
    advance(1);
    tap(buttonItem(2));
    ASSERT_TRUE(settings()->playMenu->isVisible());
    tap(settings()->mainMenuItem);
    EXPECT_EQ(app().sceneState, 2);
    EXPECT_TRUE(desk()->areActionsPaused());
    EXPECT_TRUE(start()->startItem->isEnabled());
    advance(0.5f);
    EXPECT_EQ(start()->background->getOpacity(), 255);
    EXPECT_EQ(start()->title->getOpacity(), 255);

    // Work added to the paused table waits, until a room clears the table and starts afresh.
    watchTable();
    advance(1);
    EXPECT_EQ(ticks, 0);
    startHand(rooms()->fan8Item);
    EXPECT_FALSE(desk()->areActionsPaused());
    EXPECT_FALSE(desk()->areTimersPaused());
    EXPECT_TRUE(desk()->gameStopped);
    advance(0.85f);
    EXPECT_FALSE(desk()->gameStopped);
    EXPECT_EQ(desk()->handCount, 1);
    EXPECT_EQ(desk()->startFan, 8);
}

TEST_F(RoomChoice, SettingsModeFollowsTheScreen) {
    tap(buttonItem(2));
    EXPECT_TRUE(settings()->closeMenu->isVisible());
    EXPECT_FALSE(settings()->playMenu->isVisible());
    tap(settings()->closeItem);
    startHand(rooms()->fan0Item);
    tap(buttonItem(2));
    EXPECT_FALSE(settings()->closeMenu->isVisible());
    EXPECT_TRUE(settings()->playMenu->isVisible());
}

}  // namespace
