#include <gtest/gtest.h>

#include <set>

#include "eng/Log.h"
#include "table/Wall.h"

namespace {

struct BreakCase {
    int leftFace, rightFace, dealer;
    int breakSeat, head;
    Wall::Stack first, last;
};

TEST(WallIndex, TheDiceBreakAWallAndTheStacksRunRoundFromThere) {
    const BreakCase cases[] = {
        {1, 1, 0, 1, 74, {74, 75}, {72, 73}},      // round through 143 to 0
        {6, 6, 3, 2, 48, {48, 49}, {46, 47}},
        {1, 3, 0, 3, 2, {2, 3}, {0, 1}},           // the stacked test deal's dice
        {6, 1, 0, 2, 38, {38, 39}, {36, 37}},
        {4, 6, 2, 3, 8, {8, 9}, {6, 7}},
        {3, 2, 0, 0, 112, {112, 113}, {110, 111}},  // the bottom wall, towards position 143
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftFace << "+" << c.rightFace << " dealer " << c.dealer);
        const int seat = Wall::breakSeat(c.leftFace, c.rightFace, c.dealer);
        EXPECT_EQ(seat, c.breakSeat);
        const int head = Wall::breakPosition(seat, c.leftFace, c.rightFace);
        EXPECT_EQ(head, c.head);
        Wall wall;
        wall.fill(head);
        EXPECT_EQ(wall[0], c.first);
        EXPECT_EQ(wall[Wall::kStacks - 1], c.last);
        EXPECT_EQ(wall.remainingStacks(), 72);
        std::set<int> positions;
        for (const Wall::Stack& stack : wall) {
            EXPECT_EQ(stack[0] % 2, 0) << "the upper tile stands at the even position";
            EXPECT_EQ(stack[1], stack[0] + 1);
            positions.insert(stack.begin(), stack.end());
        }
        EXPECT_EQ(positions.size(), 144u) << "every wall position once";
    }
    EXPECT_EQ(Wall::advance(143, 1), 0);
    EXPECT_EQ(Wall::advance(141, 4), 1);
    EXPECT_EQ(Wall::advance(20, 4), 24);
}

TEST(WallIndex, TheHeadAndTheTailTakeTheUpperTileFirst) {
    Wall wall;
    wall.fill(74);
    EXPECT_EQ(wall.takeHead(), 74);
    EXPECT_EQ(wall.takeHead(), 75);
    EXPECT_EQ(wall.takeHead(), 76);
    EXPECT_EQ(wall.takeTail(), 72);
    EXPECT_EQ(wall.takeTail(), 73);
    EXPECT_EQ(wall.takeTail(), 70) << "then the stack before the last";
    EXPECT_EQ(wall.takeHead(), 77) << "the head goes on where it stopped";
    EXPECT_EQ(wall.remainingStacks(), 72 - 2 - 1);

    // The jump tile: the upper tile of the second stack after the one the head stands on.
    EXPECT_EQ(wall.takeHead(), 78);
    EXPECT_EQ(wall.remainingStacks(), 69) << "a stack with only its lower tile still counts";
    EXPECT_EQ(wall.takeJump(), 82);
    EXPECT_EQ(wall.takeHead(), 79);
    EXPECT_EQ(wall.takeHead(), 80);
    EXPECT_EQ(wall.takeHead(), 81);
    EXPECT_EQ(wall.takeHead(), 83) << "the jump tile's place is passed over";
    EXPECT_EQ(wall[4], (Wall::Stack{Wall::kTaken, Wall::kTaken}));
}

// The deal from a break at position 2: three rounds of four tiles to each seat, the dealer's
// single tile and its jump tile, then one tile to each other seat.
TEST(WallIndex, AfterTheDealTheHeadStandsBesideTheJumpTile) {
    Wall wall;
    wall.fill(2);
    for (int k = 0; k < 48; ++k) wall.takeHead();
    EXPECT_EQ(wall.takeHead(), 50) << "pair 24's upper tile to the dealer";
    EXPECT_EQ(wall.takeJump(), 54) << "pair 26's upper tile";
    EXPECT_EQ(wall.takeHead(), 51);
    EXPECT_EQ(wall.takeHead(), 52);
    EXPECT_EQ(wall.takeHead(), 53);
    int left = 0;
    for (const Wall::Stack& stack : wall)
        for (int entry : stack) left += entry != Wall::kTaken;
    EXPECT_EQ(left, 144 - 53);
    for (int k = 0; k < 26; ++k) EXPECT_EQ(wall[k], (Wall::Stack{Wall::kTaken, Wall::kTaken})) << "pair " << k;
    EXPECT_EQ(wall.remainingStacks(), 72 - 26);
    EXPECT_EQ(wall.takeHead(), 55) << "pair 26's lower tile";
    EXPECT_EQ(wall.takeHead(), 56) << "then pair 27's upper tile";
}

TEST(WallIndex, AnEmptyWallGivesNoPositionAndSaysWhy) {
    Wall wall;
    eng::clearLogJournal();
    EXPECT_EQ(wall.takeHead(), Wall::kTaken);
    EXPECT_EQ(wall.remainingStacks(), 0);
    EXPECT_EQ(wall.takeTail(), Wall::kTaken);
    EXPECT_TRUE(eng::logJournalContains("未找到杠牌"));
    EXPECT_EQ(wall.takeJump(), Wall::kTaken);
    EXPECT_TRUE(eng::logJournalContains("未找到跳牌"));

    // A jump tile would lie past the last stack.
    wall.fill(0);
    for (int k = 0; k < 70; ++k) wall[k] = {Wall::kTaken, Wall::kTaken};
    eng::clearLogJournal();
    EXPECT_EQ(wall.takeJump(), Wall::kTaken);
    EXPECT_TRUE(eng::logJournalContains("找跳牌出现异常"));
    EXPECT_EQ(wall.remainingStacks(), 2) << "nothing taken";

    wall.clear();
    EXPECT_EQ(wall.remainingStacks(), 0);
}

// The Sichuan head draw computes its position; t = 2 * smaller face + the wall's base - 1 - the
// pointer, round into 0..143, moves it on by one only when odd and matched by the replacement draws.
TEST(WallIndex, SichuanHeadIsComputedAndTakesNoEntry) {
    struct HeadCase {
        int breakSeat, leftFace, rightFace, pointer, backDraws, head;
    };
    const HeadCase cases[] = {
        {0, 1, 3, 50, 53, 51},    // t = 2 + 102 - 1 - 50 = 53, odd and matched
        {0, 3, 1, 50, 53, 51},    // the smaller face, whichever die
        {0, 1, 3, 50, 52, 50},    // not matched
        {0, 1, 3, 50, 0, 50},
        {3, 6, 6, 20, 135, 21},   // t = 12 - 1 - 20 < 0, plus 144
        {3, 6, 6, 20, 135 - 144, 20},
        {1, 2, 5, 35, 36, 35},    // t = 4 + 68 - 1 - 35 = 36: matched but even
        {2, 1, 1, 142, 37, 143},  // t = 2 + 34 - 1 - 142 + 144 = 37
        {2, 1, 1, 143, 36, 143},  // an odd pointer always gives an even t
        {1, 4, 4, 0, 75, 1},      // t = 8 + 68 - 1 = 75
    };
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "break " << c.breakSeat << " faces " << c.leftFace << "+" << c.rightFace
                                        << " pointer " << c.pointer << " replacements " << c.backDraws);
        EXPECT_EQ(Wall::sichuanHead(c.breakSeat, c.leftFace, c.rightFace, c.pointer, c.backDraws), c.head);
    }
}

}  // namespace
