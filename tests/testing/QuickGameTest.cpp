// The quick test game: four computer seats play hand after hand without animation, on the
// table's own machinery, started from the start menu's test start.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <string>

#include "eng/Engine.h"
#include "testing/QuickTestGame.h"
#include "shell/SelectRoomPanel.h"
#include "shell/StartLayer.h"
#include "support/LaunchedGame.h"
#include "support/TableDriver.h"
#include "table/ActionPanel.h"
#include "table/ZandrelleDesk.h"

namespace {

class QuickGame : public LaunchedGame {
protected:
    // Plays the hands, checking the table between frames after each one; the frames it took.
    int play(QuickTestGame* run, int frameLimit) {
        int frames = 0;
        while (!run->finished() && frames < frameLimit) {
            game.headless.step();
            ++frames;
        }
        return frames;
    }

    ZandrelleDesk* desk() const { return game.desk; }
};

// Hands to play: 2000, or QUICK_GAME_HANDS for a longer run.
int handsToPlay() {
    const char* text = std::getenv("QUICK_GAME_HANDS");
    const int hands = text ? std::atoi(text) : 0;
    return hands > 0 ? hands : 2000;
}

// Every hand ends with all 144 tiles in one place each and the coins moved between the seats
// summing to zero; the computer's discards are chosen on the main thread.
TEST_F(QuickGame, KeepsEveryTileAndCoinHandAfterHand) {
    const int kHands = handsToPlay();
    TableDriver driver(game);
    QuickTestGame* run = QuickTestGame::create(kHands);
    ASSERT_NE(run, nullptr);
    run->retain();
    int checked = 0, failures = 0, lastHandTotal = desk()->logHandCount;
    std::string first;
    const auto fail = [&](const std::string& what) {
        if (failures++ == 0) first = "hand " + std::to_string(checked) + ": " + what;
    };
    run->handEnded = [&] {
        ++checked;
        if (!desk()->gameStopped) fail("the table still runs");
        if (desk()->aiSearching) fail("a discard search runs on a worker thread");
        if (desk()->actionPanel->isShown) fail("the claim bar is shown");
        for (const std::string& p : driver.checkTiles()) fail(p);
        for (const std::string& p : driver.checkCoins()) fail(p);
        if (desk()->logHandCount != lastHandTotal + 1) fail("hands counted: " + std::to_string(desk()->logHandCount));
        lastHandTotal = desk()->logHandCount;
    };
    bool done = false;
    run->allPlayed = [&] { done = true; };
    const auto start = std::chrono::steady_clock::now();
    run->start();
    play(run, 3 * kHands + 600);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    EXPECT_TRUE(done);
    EXPECT_EQ(checked, kHands);
    EXPECT_EQ(run->won + run->drawn, kHands);
    EXPECT_EQ(failures, 0) << first;
    EXPECT_EQ(desk()->logLiuJuCount, run->drawn);
    EXPECT_GT(run->won, 0);
    EXPECT_GT(run->drawn, 0);
    std::printf("quick game: %d hands, %d won, %d drawn, %.2f%% not drawn, %.1f s\n", kHands, run->won, run->drawn,
                100.0 * run->won / kHands, seconds);
    run->release();
}

TEST_F(QuickGame, TestStartWithTheStartButtonOffDoesNothing) {
    StartLayer* start = game.startLayer;
    start->startItem->setEnabled(false);
    eng::Sound::get().clearJournal();
    start->menuStart2BtnCallback(nullptr);
    game.headless.advance(1.5f);
    EXPECT_TRUE(eng::Sound::get().journal().empty());
    EXPECT_FALSE(desk()->autoPlay);
    EXPECT_EQ(desk()->logHandCount, 0);
    EXPECT_EQ(game.app.sceneState, 2);
}

// The room panel stays closed: a room chosen there would restart the test hands.
TEST_F(QuickGame, TestStartLeavesTheRoomPanelClosedAndBeginsAfterItsDelay) {
    StartLayer* start = game.startLayer;
    eng::Sound::get().clearJournal();
    start->menuStart2BtnCallback(nullptr);
    EXPECT_FALSE(start->selectRoomPanel->isVisible());
    EXPECT_EQ(desk()->startFan, 8);
    EXPECT_EQ(desk()->handCount, 0);
    EXPECT_EQ(game.app.sceneState, 1);
    EXPECT_FALSE(start->startItem->isEnabled());
    ASSERT_FALSE(eng::Sound::get().journal().empty());
    EXPECT_EQ(eng::Sound::get().journal().back(), "ogg/click.ogg");

    game.headless.advance(0.75f);
    EXPECT_FALSE(desk()->autoPlay) << "the first hand waits 0.8 s";
    int frames = 0;
    while (!desk()->autoPlay && frames++ < 10) game.headless.step();
    EXPECT_TRUE(desk()->fastMode);
    EXPECT_FALSE(desk()->fixedDeal);
    EXPECT_FALSE(desk()->showAllHands);
    // The whole hand ran within the frame that began it.
    EXPECT_EQ(desk()->logHandCount, 1);
    EXPECT_TRUE(desk()->gameStopped);
    EXPECT_FALSE(start->selectRoomPanel->isVisible());
}

}  // namespace
