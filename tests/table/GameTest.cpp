#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "ScenarioFixture.h"
#include "support/DeskSetup.h"
#include "table/HandPayment.h"
#include "table/ScorePanel.h"
#include "table/SeatCoins.h"
#include "shell/StartLayer.h"
#include "table/Number.h"

namespace {

// Sixteen hands of room 4 with the human played by touch (taps, and drags in every other hand):
// every payment as the rule says, and after the last hand the statistics banner with the game's
// counts.
TEST_F(Scenario, ASixteenHandGamePlaysThrough) {
    eng::seedRandom(16);
    driver.chooseRoom(4);
    int wins = 0, losses = 0, draws = 0, selfDrawn = 0, chucks = 0, score = 0;
    for (int hand = 1; hand <= 16; ++hand) {
        SCOPED_TRACE(hand);
        driver.policy.dragDiscard = hand % 2 == 0;
        const TableDriver::HandResult r = driver.playHand();
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(desk->handCount, hand);
        const std::array<int, 4> expected =
            r.drawn ? std::array<int, 4>{} : HandPayment::amounts(4, r.points, 100, r.winner, r.discarder, r.selfDrawn);
        for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(r.earns[seat], expected[size_t(seat)]) << "seat " << seat;
        if (r.drawn) ++draws;
        else if (r.winner == 0) ++wins, selfDrawn += r.selfDrawn ? 1 : 0;
        else ++losses, chucks += !r.selfDrawn && r.discarder == 0 ? 1 : 0;
        score += r.earns[0];
        if (hand < 16) driver.pressAgain();
    }
    EXPECT_EQ(wins + losses + draws, 16);
    char text[160];
    std::snprintf(text, sizeof text, "Wins: %d   Loses: %d   Draw: %d\nSelf-drawn: %d  Chucks: %d  Score: %d", wins,
                  losses, draws, selfDrawn, chucks, score);
    EXPECT_EQ(desk->gameResultLabel->getString(), text);
    driver.runUntil([this] { return desk->gameResultBack->isVisible(); }, 3);
    EXPECT_TRUE(desk->gameResultBack->isVisible());
    EXPECT_EQ(desk->winCount + desk->loseCount + desk->liuJuCount, 0) << "cleared for the next game";
    driver.pressAgain();
    driver.runUntil([this] { return !desk->gameStopped; }, 2);
    EXPECT_EQ(desk->handCount, 1) << "the next game begins";
}

// A drawn hand: the draw banner, the again button alone at the centre, the loss sound, the
// hand counted and the two calls to the Android side in order.
TEST_F(Scenario, ADrawnHandEndsWithTheDrawBanner) {
    eng::seedRandom(5);  // the first hand of this deal is drawn
    desksetup::brainPlaysHuman(desk);
    int before = eng::Settings::get().getIntegerForKey("game_count", 0);
    eng::bridge::registerFakeMethod("com/orvelkin/mahjong/AppActivity", "RecordGame", "()V", [] {});
    eng::bridge::registerFakeMethod("com/orvelkin/mahjong/AppActivity", "showAd", "()V", [] {});
    driver.chooseRoom(8);
    TableDriver::HandResult r;
    for (int hand = 0; hand < 40 && !r.drawn; ++hand) {
        eng::bridge::clearCallJournal();
        eng::Sound::get().clearJournal();
        before = eng::Settings::get().getIntegerForKey("game_count", 0);
        if (hand > 0) driver.pressAgain();
        r = driver.playHand();
        ASSERT_TRUE(r.finished);
    }
    ASSERT_TRUE(r.drawn) << "no drawn hand in 40";
    EXPECT_TRUE(desk->liuJuBack->isVisible());
    EXPECT_TRUE(desk->againMenu->isVisible());
    EXPECT_FALSE(desk->resultItem->isVisible());
    EXPECT_EQ(desk->againItem->getPosition(), eng::Vec2(0, 0));
    EXPECT_FALSE(desk->scorePanel->isVisible());
    for (int seat = 0; seat < 4; ++seat) EXPECT_EQ(r.earns[seat], 0);
    const auto& sounds = eng::Sound::get().journal();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ogg/lost.ogg"), sounds.end());
    EXPECT_EQ(eng::Settings::get().getIntegerForKey("game_count", 0), before + 1);
    EXPECT_EQ(eng::bridge::callJournal(),
              (std::vector<std::string>{"com/orvelkin/mahjong/AppActivity.RecordGame ()V",
                                        "com/orvelkin/mahjong/AppActivity.showAd ()V"}));
    eng::bridge::clearFakeClasses();
    // The again button closes the banner before the next hand.
    driver.pressAgain();
    table.headless.advance(0.5f);
    EXPECT_FALSE(desk->liuJuText->isVisible() && desk->liuJuText->getOpacity() > 0);
    EXPECT_FALSE(desk->liuJuTextEn->isVisible() && desk->liuJuTextEn->getOpacity() > 0);
}

}  // namespace

namespace {

// The start menu's counter follows seat 0's balance through every payment.
TEST(GameCoins, TheStartMenusCounterShowsTheHumansBalanceAfterAWin) {
    HeadlessTable game({2208, 1242}, TEST_ASSET_DIR, HeadlessTable::Launch{""});
    ASSERT_TRUE(game.launched);
    TableDriver driver{game};
    desksetup::brainPlaysHuman(game.desk);
    eng::seedRandom(3);
    driver.chooseRoom(0);
    TableDriver::HandResult r;
    for (int hand = 0; hand < 10 && (r.drawn || r.earns[0] == 0); ++hand) {
        if (hand > 0) driver.pressAgain();
        r = driver.playHand();
        ASSERT_TRUE(r.finished);
    }
    ASSERT_NE(r.earns[0], 0);
    EXPECT_EQ(game.startLayer->coinNumber->number, seatCoins(0));
    for (const std::string& f : driver.failures()) ADD_FAILURE() << f;
}

}  // namespace
