// Balances and the hand count stored at the ends of the integer range: a win and a drawn hand
// hold them at the limits instead of wrapping, and each sum held there is logged.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>

#include "scoring/CNPlayer.h"
#include "shell/StartLayer.h"
#include "support/DeskSetup.h"
#include "support/TableDriver.h"
#include "support/TempDir.h"
#include "table/Number.h"
#include "table/SeatCoins.h"
#include "table/ZandrelleDesk.h"

namespace {

int handCount() { return eng::Settings::get().getIntegerForKey("game_count", 0); }

class CoinLimits : public ::testing::Test {
protected:
    // The game launched on a settings file holding these values, the start menu put away so
    // the human's touches reach the table.
    void launch(const char* values) {
        std::ofstream(dir.file("settings.txt")) << "# zandrelle settings\n" << values << "end\n";
        table = std::make_unique<HeadlessTable>(eng::Size{2208, 1242}, TEST_ASSET_DIR,
                                                HeadlessTable::Launch{dir.file("settings.txt")});
        ASSERT_TRUE(table->launched);
        table->startLayer->setVisible(false);
        driver = std::make_unique<TableDriver>(*table);
        eng::clearLogJournal();
    }
    void TearDown() override {
        if (driver)
            for (const std::string& f : driver->failures()) ADD_FAILURE() << f;
    }

    TempDir dir;
    std::unique_ptr<HeadlessTable> table;
    std::unique_ptr<TableDriver> driver;
};

// Seat 1 draws its winning tile at once: +3·F·100 for it, −F·100 from each other seat.
TEST_F(CoinLimits, AWinHoldsTheBalancesAtTheLimits) {
    launch("game_count = int:2147483647\n"
           "score_0 = int:-2147483600\n"
           "score_1 = int:2147483600\n"
           "score_2 = int:10000\n"
           "score_3 = int:-2147483648\n");
    eng::seedRandom(20261227);
    driver->chooseRoom(0);
    TableDriver::Stack stack;
    stack.hands[0] = "1p 5p 9p 2s 6s 3m 7m E E S W N Rd";
    stack.dealerDrawn = "Gr";
    stack.hands[1] = "123p 456p 789p 123s 5s";
    stack.head = "5s";
    driver->stackHand(stack);
    driver->policy.discard = [](CNPlayer* human) { return human->drawnSparrow; };
    const TableDriver::HandResult r = driver->playHand();
    ASSERT_TRUE(r.finished);
    ASSERT_EQ(r.winner, 1);
    ASSERT_TRUE(r.selfDrawn);
    // The score sheet shows the hand's payments as the rule says; the balances stop at the limits.
    EXPECT_EQ(r.earns[1], 3 * r.points * 100);
    EXPECT_EQ(r.earns[0], -r.points * 100);
    EXPECT_EQ(seatCoins(0), INT_MIN);
    EXPECT_EQ(seatCoins(1), INT_MAX);
    EXPECT_EQ(seatCoins(2), 10000 - r.points * 100);
    EXPECT_EQ(seatCoins(3), INT_MIN);
    EXPECT_EQ(handCount(), INT_MAX);
    EXPECT_EQ(table->startLayer->coinNumber->number, INT_MIN);
    EXPECT_TRUE(eng::logJournalContains("金币已达上限"));
    EXPECT_TRUE(eng::logJournalContains("金币已达下限"));
    EXPECT_TRUE(eng::logJournalContains("局数已达上限"));
    // What was saved is what the game holds.
    eng::Settings::get().open(dir.file("settings.txt"));
    EXPECT_EQ(seatCoins(1), INT_MAX);
    EXPECT_EQ(seatCoins(3), INT_MIN);
}

// Hands of four brains from the extremes until one is drawn: the drawn hand moves no coins and
// the hand count stays at its limit.
TEST_F(CoinLimits, ADrawnHandKeepsTheHandCountAtItsLimit) {
    launch("game_count = int:2147483647\n"
           "score_0 = int:2147483647\n"
           "score_1 = int:-2147483648\n"
           "score_2 = int:2147483647\n"
           "score_3 = int:-2147483648\n");
    desksetup::brainPlaysHuman(table->desk);
    eng::seedRandom(5);
    driver->chooseRoom(8);
    TableDriver::HandResult r;
    int before[4] = {};
    for (int hand = 0; hand < 40 && !r.drawn; ++hand) {
        if (hand > 0) driver->pressAgain();
        for (int seat = 0; seat < 4; ++seat) before[seat] = seatCoins(seat);
        eng::clearLogJournal();
        r = driver->playHand();
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(handCount(), INT_MAX);
        EXPECT_TRUE(eng::logJournalContains("局数已达上限"));
    }
    ASSERT_TRUE(r.drawn) << "no drawn hand in 40";
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(seatCoins(seat), before[seat]) << "seat " << seat;
}

}  // namespace
