#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "shell/MainScene.h"
#include "support/HeadlessTable.h"
#include "table/ActionPanel.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Player.h"
#include "tiles/Sparrow.h"

// A running table in a headless frame: the real scene, table and its 144 tiles, reached by the
// game code through the application object. The table is open for the human's turn.
class TableFixture : public ::testing::Test, public HeadlessTable {
public:
    explicit TableFixture(eng::Size frame = {2208, 1242}, const std::string& assetDir = TEST_ASSET_DIR);

    // An unused table tile of the code; fails the test when all are taken.
    Sparrow* takeTile(int code);
    // Tiles written as in "123p 55s E Wh".
    std::vector<Sparrow*> takeTiles(const std::string& text);
    // A player of the seat, a child of the table.
    Player* seatPlayer(int seat);
    // Deals the tiles (the fourteenth becomes the drawn tile) and sorts the hand.
    Player* dealtPlayer(int seat, const std::string& handText, const std::string& drawnText = "");
    // An unused table tile as discarded by the seat.
    Sparrow* discardBy(const char* text, int bySeat);
    // The player's first hand tile of the code; fails the test when it holds none.
    static Sparrow* heldTile(Player* p, const char* text);
    // The player discards its hand tile; the table would fly it to its pile, here it only leaves
    // the picture.
    static void throwAway(Player* p, const char* text);

    // Removes the player and gives every table tile back, as it was after the table's creation.
    void freeTable(Player* player);

    static std::vector<int> codes(const Player* player);
    // Where hand slot k of a hand of n tiles lies, straight from the seat layout table.
    eng::Vec2 expectedSlot(const Player* player, int k, int n) const;
    // Every hand tile rests on its own slot, in ascending code order.
    void expectHandLaidOut(const Player* player) const;
    void finishMotions() { headless.advance(3.0f); }

    float s = 0;
    float W = 0;
    float H = 0;

private:
    std::set<Sparrow*> taken_;
};

// Vec2 comparison with a small tolerance for the float layout arithmetic.
#define EXPECT_POINT_NEAR(actual, expected)                 \
    do {                                                    \
        const eng::Vec2 a_ = (actual), e_ = (expected);     \
        EXPECT_NEAR(a_.x, e_.x, 0.01f);                     \
        EXPECT_NEAR(a_.y, e_.y, 0.01f);                     \
    } while (0)
