/*
 * Checks the wall as the desk uses it: the shuffle, the break by the dice, draws from the head,
 * the tail and the jump place, and a whole timed deal, then the room's stake and the places of the
 * discards. Entries of deskIndex are positions in deskSparrows, two to a stack with the upper tile
 * first, and -1 marks a taken one. The draw tests break the wall by hand and call the index
 * methods directly. The deal and discard tests step the headless clock, because tiles have to land
 * before hands, counts and positions can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "scoring/CNPlayer.h"
#include "support/DeskSetup.h"
#include "support/HeadlessTable.h"
#include "table/GameDice.h"
#include "table/ZandrelleDesk.h"
#include "tiles/Sparrow.h"

namespace {

// Inside this namespace the fixture's name hides the table's Wall type, so taken entries are
// written as -1 here and not as Wall::kTaken.
class Wall : public ::testing::Test {
protected:
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    ZandrelleDesk* desk = table.desk;

    // Breaks the wall for the given dice faces (1 to 6) without dealing, the tiles flying.
    void breakWall(int leftFace, int rightFace, int dealer) {
        desksetup::fastTable(desk, false);
        desksetup::breakWall(desk, leftFace, rightFace, dealer);
    }
    // The codes come out in wall order, so comparing two of these lists compares the order of the
    // tiles as well as the set.
    std::vector<int> codes() const {
        std::vector<int> out;
        for (const Sparrow* t : desk->deskSparrows) out.push_back(t->code);
        return out;
    }
};

TEST_F(Wall, ShuffleIsASeededPermutationOfTheTileSet) {
    const std::vector<int> before = codes();
    // Pointers are kept beside the codes because several tiles share a code: equal codes alone
    // would not show that one tile stands in the wall twice and another is gone.
    const std::vector<Sparrow*> start(desk->deskSparrows.begin(), desk->deskSparrows.end());
    const std::set<const Sparrow*> tiles(start.begin(), start.end());
    // randSparrow() leaves the wall alone while the table is stopped, so a hand has to be under
    // way first.
    desksetup::handUnderWay(desk);

    eng::seedRandom(42);
    desk->randSparrow();
    const std::vector<const Sparrow*> first(desk->deskSparrows.begin(), desk->deskSparrows.end());
    std::vector<int> shuffled = codes();
    EXPECT_NE(shuffled, before);
    EXPECT_EQ(std::set<const Sparrow*>(first.begin(), first.end()), tiles) << "every tile exactly once";
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, before) << "the creation order is sorted: the same codes come back";
    EXPECT_EQ(desk->remainCount, 144);

    // The same seed from the same start gives the same wall.
    desk->deskSparrows.clear();
    // The shuffle permutes the order it finds. The seed alone would not bring the same wall back,
    // so the starting order is restored too.
    for (Sparrow* t : start) desk->deskSparrows.pushBack(t);
    eng::seedRandom(42);
    desk->randSparrow();
    EXPECT_TRUE(std::equal(first.begin(), first.end(), desk->deskSparrows.begin()));
}

TEST_F(Wall, ShuffleDoesNothingWhileTheTableIsStopped) {
    // No hand has been started on this new table, so it still counts as stopped.
    const std::vector<int> before = codes();
    desk->randSparrow();
    EXPECT_EQ(codes(), before);
}

// The dice faces and the dealer go in; the other fields are what the break must give. The pairs
// are the first and the last of the 72 stacks, and the last one always ends just before the head.
struct BreakCase {
    int leftFace, rightFace, dealer;
    int breakSeat, drawPointer;
    int firstPair[2], lastPair[2];
};

TEST_F(Wall, TheDiceBreakTheWallInFrontOfASeat) {
    const BreakCase cases[] = {
        {1, 1, 0, 1, 74, {74, 75}, {72, 73}},   // the index wraps through 143 to 0
        {6, 6, 3, 2, 48, {48, 49}, {46, 47}},
        {1, 3, 0, 3, 2, {2, 3}, {0, 1}},        // the stacked test deal's dice
        {2, 5, 1, 3, 4, {4, 5}, {2, 3}},
    };
    // Faces 2 and 5 with dealer 1 give seat (7 - 1 + 1) mod 4 = 3. The head stands twice the
    // smaller face into that seat's wall, 0 + 2 * 2 = 4, so the stacks start with {4, 5} and end
    // with {2, 3}. Each turn breaks the same desk's wall again, which must refill all 72 stacks.
    for (const BreakCase& c : cases) {
        breakWall(c.leftFace, c.rightFace, c.dealer);
        SCOPED_TRACE(testing::Message() << c.leftFace << "+" << c.rightFace << " dealer " << c.dealer);
        EXPECT_EQ(desk->breakSeat, c.breakSeat);
        EXPECT_EQ(desk->drawPointer, c.drawPointer);
        EXPECT_EQ(desk->deskIndex[0][0], c.firstPair[0]);
        EXPECT_EQ(desk->deskIndex[0][1], c.firstPair[1]);
        EXPECT_EQ(desk->deskIndex[71][0], c.lastPair[0]);
        EXPECT_EQ(desk->deskIndex[71][1], c.lastPair[1]);
        EXPECT_EQ(desk->getRemainBlock(), 72);
    }
}

TEST_F(Wall, HeadDrawsUpperFirstAndTailReplacementsFromTheLastStack) {
    breakWall(1, 1, 0);
    EXPECT_EQ(desk->getDeskNextIndex(), 74);
    EXPECT_EQ(desk->getDeskNextIndex(), 75);
    EXPECT_EQ(desk->getDeskNextIndex(), 76);
    // The tail empties the last stack, {72, 73}, and then takes the upper tile of the one before
    // it, leaving 71 there for the head to reach in the end.
    EXPECT_EQ(desk->getDeskBackIndex(), 72);  // the upper tile of the last stack first
    EXPECT_EQ(desk->getDeskBackIndex(), 73);
    EXPECT_EQ(desk->getDeskBackIndex(), 70);
    EXPECT_EQ(desk->getDeskNextIndex(), 77) << "the head goes on where it stopped";

    // The jump tile: the upper tile of the second stack after the one the head stands on.
    EXPECT_EQ(desk->getDeskTiaoIndex(), 82);
    // The head has stayed on the third stack, {78, 79}, while the jump tile came from the fifth,
    // {82, 83}. So the head still gives 78 to 81 before it meets the gap and goes on to 83.
    EXPECT_EQ(desk->getDeskNextIndex(), 78);
    EXPECT_EQ(desk->getDeskNextIndex(), 79);
    EXPECT_EQ(desk->getDeskNextIndex(), 80);
    EXPECT_EQ(desk->getDeskNextIndex(), 81);
    EXPECT_EQ(desk->getDeskNextIndex(), 83) << "the jump tile's place is skipped";

    // The head walks through everything that is left, including the single lower tile the tail
    // left behind, until it returns -1.
    while (desk->getDeskNextIndex() != -1) {
    }
    EXPECT_EQ(desk->getRemainBlock(), 0);
    // Cleared after the loop, so that the messages looked for below can only come from the calls
    // that follow.
    eng::clearLogJournal();
    EXPECT_EQ(desk->getDeskNextIndex(), -1);
    EXPECT_EQ(desk->getDeskBackIndex(), -1);
    EXPECT_TRUE(eng::logJournalContains("未找到杠牌"));
    EXPECT_EQ(desk->getDeskTiaoIndex(), -1);
    EXPECT_TRUE(eng::logJournalContains("未找到跳牌"));
}

TEST_F(Wall, TheJumpTileCannotComeFromTheLastTwoStacks) {
    breakWall(1, 1, 0);
    // Emptying stacks 0 to 69 puts the head on stack 70. The jump tile would have to come from
    // stack 72, but the last one is 71.
    for (int k = 0; k < 70; ++k) desk->deskIndex[k][0] = desk->deskIndex[k][1] = -1;
    eng::clearLogJournal();
    EXPECT_EQ(desk->getDeskTiaoIndex(), -1);
    EXPECT_TRUE(eng::logJournalContains("找跳牌出现异常"));
}

TEST_F(Wall, NineteenStepsDealThirteenTilesAndTheDealerAFourteenth) {
    eng::seedRandom(3);
    desk->gameBegin();
    // This has to follow gameBegin() and come before the clock moves, or the turns would go on and
    // change the hands being counted.
    desk->stopActionByTag(ZandrelleDesk::kTurnStepTag);  // no flower pass: only the deal
    // Values 0 and 6 both show face 1. They are set before the clock moves, so the break that has
    // happened 1.05 s later uses them and not the seeded throw.
    desk->leftDie->value = 0;  // faces 1 and 1: the break before seat 1
    desk->rightDie->value = 6;
    const int dealer = desk->dealerSeat;
    table.headless.advance(1.05f);
    EXPECT_EQ(desk->breakSeat, 1);
    EXPECT_EQ(desk->dealStep, 1);
    // This offset places the samples: every 0.4 s turn of the loop below ends after one more step
    // has landed and before the next one does.
    table.headless.advance(0.32f);  // each step lands 0.35 s after it starts

    // Tiles in the seats' hands after each step has landed; the remaining wall count.
    const int dealtTo[19][4] = {{4, 0, 0, 0},    {4, 4, 0, 0},    {4, 4, 4, 0},    {4, 4, 4, 4},    {8, 4, 4, 4},
                                {8, 8, 4, 4},    {8, 8, 8, 4},    {8, 8, 8, 8},    {12, 8, 8, 8},   {12, 12, 8, 8},
                                {12, 12, 12, 8}, {12, 12, 12, 12}, {14, 12, 12, 12}, {14, 13, 12, 12}, {14, 13, 13, 12},
                                {14, 13, 13, 13}, {14, 13, 13, 13}, {14, 13, 13, 13}, {14, 13, 13, 13}};
    int remain = 144;
    // Steps 1 to 12 bring four tiles each. Step 13 gives the dealer two, a single tile and the
    // jump tile, steps 14 to 16 give one to each other seat, and the last three deal nothing.
    for (int stepIndex = 0; stepIndex < 19; ++stepIndex) {
        table.headless.advance(0.4f);
        int total = 0;
        for (int k = 0; k < 4; ++k) {
            const CNPlayer* p = desk->players[size_t((dealer + k) % 4)];
            // The dealer's jump tile is held as drawnSparrow, outside hand, so both are added to
            // reach 14.
            const int held = int(p->hand.size()) + (p->drawnSparrow ? 1 : 0);
            EXPECT_EQ(held, dealtTo[stepIndex][k]) << "step " << stepIndex + 1 << ", seat dealer+" << k;
            total += held;
        }
        remain = 144 - total;
        EXPECT_EQ(desk->remainCount, remain) << "step " << stepIndex + 1;
    }
    // The deal takes 14 + 3 * 13 = 53 tiles, and 144 - 53 = 91.
    EXPECT_EQ(remain, 91);
    EXPECT_EQ(desk->dealStep, 20);
    EXPECT_EQ(desk->currentSeat, dealer);
    EXPECT_NE(desk->players[size_t(dealer)]->drawnSparrow, nullptr) << "the jump tile is the dealer's drawn tile";
    EXPECT_FALSE(desk->leftDie->isVisible());
    // Pairs 0 to 25 are gone, pair 26 lost only its upper tile (the jump tile).
    for (int k = 0; k < 26; ++k) EXPECT_EQ(desk->deskIndex[k][0] + desk->deskIndex[k][1], -2) << "pair " << k;
    EXPECT_EQ(desk->deskIndex[26][0], -1);
    EXPECT_NE(desk->deskIndex[26][1], -1);
    // Both positions are read before drawing, since each draw overwrites its entry with -1.
    const int lower26 = desk->deskIndex[26][1];
    const int upper27 = desk->deskIndex[27][0];
    EXPECT_EQ(desk->getDeskNextIndex(), lower26);
    EXPECT_EQ(desk->getDeskNextIndex(), upper27);
}

TEST_F(Wall, TheStakeComesFromTheRoomSetting) {
    struct Case {
        int room, stake;
    };
    // The order of the rows matters: rooms 7 and -1 set no stake, so they show the 20000 left by
    // the row for room 3.
    const Case cases[] = {{0, 100}, {1, 1000}, {2, 5000}, {3, 20000}, {7, 20000}, {-1, 20000}};
    for (const Case& c : cases) {
        eng::Settings::get().setIntegerForKey("sel_room", c.room);
        // The qualified call runs the base class's gameBegin() alone, and handEnded() then closes
        // that hand before the next room is tried.
        desk->GameDesk::gameBegin();
        EXPECT_EQ(desk->baseScore, c.stake) << "room " << c.room << " (an unknown room keeps the stake)";
        desksetup::handEnded(desk);
    }
}

// Where the discard rows put a seat's n-th discard, straight from the row tables.
TEST_F(Wall, DiscardRowsFillRowsAndColumnsByCount) {
    // Each size is scaled and cut to a whole number before it is used, and the halves below are
    // integer divisions. Working in floats instead could differ by a pixel, far more than the 0.01
    // allowed.
    const float s = desk->uiScale;
    const int a = int(40 * s), tw = int(76 * s), th = int(136 * s), d = th - a, sw = int(100 * s), sh = int(88 * s);
    const int p = sh - a;
    const float W = 2208, H = 1242;
    struct Case {
        int seat, n;
        float x, y;
    };
    // The bottom and top rows start 5 tile widths from the centre and the second ones 6, after 10
    // discards. The side columns change after 5 and after 5 + 7 = 12. At a scale of 1 the bottom
    // seat's first tile stands at x = 1104 - 380 + 38 = 762 and its eleventh at 1104 - 456 + 38 =
    // 686.
    const Case cases[] = {
        {0, 1, float(int(W) / 2 - 5 * tw + tw / 2), float(int(H / 2 - a - d))},
        {0, 10, float(int(W) / 2 - 5 * tw + tw / 2 + 9 * tw), float(int(H / 2 - a - d))},
        {0, 11, float(int(W) / 2 - 6 * tw + tw / 2), float(int(H / 2 - a - 2 * d))},  // the second row
        {2, 1, float(int(W) / 2 + 5 * tw - tw / 2), float(int(H / 2 + 40 + a + d / 2))},
        {2, 11, float(int(W) / 2 + 6 * tw - tw / 2), float(int(H / 2 + 40 + a + d / 2 + d))},
        {1, 5, float(int(W / 2 + 400 * s + sw / 2)), float(int(H / 2 - (5 * p) / 2 + sh / 2) + 4 * p)},
        {1, 6, float(int(W / 2 + 400 * s + (3 * sw) / 2)), float(int(H / 2 - (7 * p) / 2 + sh / 2))},
        {3, 6, float(int(W / 2 - 400 * s - (3 * sw) / 2)), float(int(H / 2 + a + (7 * p) / 2 - sh / 2))},
        {3, 13, float(int(W / 2 - 400 * s - (5 * sw) / 2)), float(int(H / 2 + a + (9 * p) / 2 - sh / 2))},
    };
    eng::seedRandom(5);
    for (const Case& c : cases) {
        // The piles have to start empty, because a discard's place follows from how many lie there
        // already.
        desk->reset();
        desksetup::turnOf(desk, c.seat);
        CNPlayer* player = desk->players[size_t(c.seat)];
        Sparrow* last = nullptr;
        for (int k = 0; k < c.n; ++k) {
            last = desk->deskSparrows[size_t(k)];
            // The tile is put into the hand first, so that the seat discards one it holds, and the
            // discard is freed again for every tile.
            player->hand.pushBack(last);
            desksetup::discardFree(desk);
            desk->playerOutSparrow(player, last);
            // Stopped before the clock moves, so the turn stays with this seat and all n discards
            // go to the same pile.
            desk->stopActionByTag(ZandrelleDesk::kTurnStepTag);  // no claim scan
            table.headless.advance(0.35f);
        }
        SCOPED_TRACE(testing::Message() << "seat " << c.seat << ", discard " << c.n);
        EXPECT_NEAR(last->getPositionX(), c.x, 0.01f);
        EXPECT_NEAR(last->getPositionY(), c.y, 0.01f);
        // Drawing order after the landing: bottom and left rise with the count, right and top fall.
        const int firstZ = desk->outSparrows[c.seat][0]->getLocalZOrder();
        // The right seat's first tile ends at the number of discards, 6 after six, and the top
        // seat's at 100 more, 111 after eleven. At the bottom and on the left it stays 0.
        const int expectedFirstZ = c.seat == 1 ? c.n : c.seat == 2 ? c.n + 100 : 0;
        EXPECT_EQ(firstZ, expectedFirstZ);
    }
}

}  // namespace
