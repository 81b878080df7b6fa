#include <memory>
#include <thread>

#include "ScenarioFixture.h"
#include "support/DeskSetup.h"

namespace {

// A scattered hand for the human that offers nothing on its first turn.
const char* const kQuietHand = "1p 5p 9p 2s 6s 3m 7m E E S W N Rd";

TEST_F(Scenario, AComputerSeatWinsOnItsOwnDraw) {
    driver.chooseRoom(0);
    TableDriver::Stack stack;
    stack.hands[0] = kQuietHand;
    stack.dealerDrawn = "Gr";
    stack.hands[1] = "123p 456p 789p 123s 5s";
    stack.hands[2] = "2p 2p 3s 4s 7s 8s 9s 1m 1m 4m 5m 6m 8m";
    stack.hands[3] = "3p 4p 6p 7p 8p 1s 6s 7s 2m 3m 4m 9m 9m";
    stack.head = "5s";
    driver.stackHand(stack);
    discardCodes("Gr");
    const TableDriver::HandResult r = driver.playHand();
    ASSERT_TRUE(r.finished);
    EXPECT_FALSE(r.drawn);
    EXPECT_EQ(r.winner, 1);
    EXPECT_TRUE(r.selfDrawn);
    // Room 0, stake 100: the winner takes (0 + F) x 100 from each of the three others.
    EXPECT_EQ(r.earns[1], 3 * r.points * 100);
    for (int seat : {0, 2, 3}) EXPECT_EQ(r.earns[seat], -r.points * 100);
    EXPECT_EQ(desk->outSparrows[0].size(), 1u) << "the human's one discard";
}

TEST_F(Scenario, LeavingDuringAComputerSearchDropsItsResult) {
    driver.chooseRoom(0);
    TableDriver::Stack stack;
    stack.hands[0] = kQuietHand;
    stack.dealerDrawn = "Gr";
    driver.stackHand(stack);
    discardCodes("Gr");
    ASSERT_TRUE(driver.runUntil([this] { return desk->aiSearching; }, 30));
    const int searching = desk->currentSeat;
    ASSERT_NE(searching, 0);
    const size_t pile = desk->outSparrows[searching].size();
    desk->gameFinish();  // back to the menu while the worker may still be thinking
    EXPECT_FALSE(desk->aiSearching);
    EXPECT_FALSE(desk->isScheduled("checkOutSparrow"));
    EXPECT_TRUE(desk->gameStopped);
    table.headless.advance(3);
    EXPECT_EQ(desk->outSparrows[searching].size(), 0u) << "the reset emptied the piles and no late discard came";
    EXPECT_LE(pile, 1u);
    EXPECT_EQ(desk->getNumberOfRunningActionsByTag(ZandrelleDesk::kTurnStepTag), 0u);
}

// Leaving mid-way through the flower pass and choosing a room at once: the old replacement
// flights (1.6 s each) must not land in the new hand.
TEST_F(Scenario, AQuickReturnDuringTheFlowerPassStartsACleanHand) {
    desksetup::brainPlaysHuman(desk);
    driver.chooseRoom(0);
    TableDriver::Stack stack;
    stack.hands[0] = "1f 2f 3f 4f 5f 6f 7f 8f 1p 2p 3p 4p 5p";
    driver.stackHand(stack);
    ASSERT_TRUE(driver.runUntil([this] { return desk->players[0]->huaCount >= 3; }, 15));
    desk->gameFinish();
    driver.chooseRoom(0);
    const TableDriver::HandResult r = driver.playHand();
    EXPECT_TRUE(r.finished);
}

TEST_F(Scenario, PausingTheTableHoldsTheSearchResultUntilItResumes) {
    desksetup::brainPlaysHuman(desk);
    driver.chooseRoom(0);
    ASSERT_TRUE(driver.runUntil([this] { return desk->aiSearching; }, 30));
    const int seat = desk->currentSeat;
    const size_t pile = desk->outSparrows[seat].size();
    desk->pause();  // what the help and settings panels do
    while (!desk->searchFinished()) std::this_thread::yield();
    table.headless.advance(2);
    EXPECT_EQ(desk->outSparrows[seat].size(), pile) << "no discard while paused";
    desk->resume();
    table.headless.advance(0.15f);
    EXPECT_EQ(desk->outSparrows[seat].size(), pile + 1) << "the discard at the first poll after the resume";
}

// The worker reads the seat's hand and brain: a table torn down mid-search waits for it first.
TEST(ScenarioTeardown, ATableDestroyedDuringASearchWaitsForIt) {
    for (int round = 0; round < 5; ++round) {
        auto table = std::make_unique<HeadlessTable>(eng::Size{2208, 1242}, TEST_ASSET_DIR);
        TableDriver driver{*table};
        desksetup::brainPlaysHuman(table->desk);
        eng::seedRandom(unsigned(round));
        driver.chooseRoom(0);
        ASSERT_TRUE(driver.runUntil([&] { return table->desk->aiSearching; }, 30));
        table.reset();
    }
}

}  // namespace
