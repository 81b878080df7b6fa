// The room minimum: the gate a win must pass before it is taken, at 0, 4 and 8 points, on hands
// whose totals sit on either side of each boundary; and the points table the totals come from.
#include <gtest/gtest.h>

#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include "scoring/ScoringFixture.h"

namespace {

TEST(PatternPoints, AllEntriesAddUpToTheTableTotal) {
    initFanTables();
    EXPECT_EQ(std::accumulate(fan, fan + kFanCount, 0), 1732);
}

struct GateCase {
    const char* tag;
    const char* hand;
    const char* melds;
    const char* win;
    bool selfDrawn;
    int total;  // the hand's pattern total
};

// Totals 1, 3, 4, 7 and 8: each boundary is met from one point below and at the boundary.
const GateCase kGateCases[] = {
    {"SelfDrawOnly", "567p 345s 78s EE", "chi 2m", "9s", true, 1},
    {"ExposedKongPairWait", "345m 567p 123s 9p", "kong 8s", "9p", false, 3},
    {"ExposedKongPairWaitSelfDrawn", "345m 567p 123s 9p", "kong 8s", "9p", true, 4},
    {"TwoExposedKongs", "234m 678p 5s", "kong 3p, kong 6s", "5s", false, 7},
    {"NothingElse", "567p 345s 78s EE", "chi 2m", "9s", false, 8},
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.hand << " + " << c.melds << ", " << c.win; }

class RoomMinimum : public ScoringTable, public ::testing::WithParamInterface<GateCase> {
protected:
    Sparrow* seatCase(const GateCase& c) {
        CNPlayer* player = seat(0);
        setHand(player, c.hand);
        addMelds(player, c.melds);
        Sparrow* win = tile(handparse::parseTile(c.win));
        if (c.selfDrawn) player->drawnSparrow = win;
        else discardTo(3, win);
        return win;
    }
};

TEST_P(RoomMinimum, RefusesBelowAndAcceptsAtEachMinimum) {
    const GateCase& c = GetParam();
    CNPlayer* player = seat(0);
    Sparrow* win = seatCase(c);
    ASSERT_TRUE(player->canHu(win));
    for (int minimum : {4, 8}) {
        SCOPED_TRACE("room minimum " + std::to_string(minimum));
        EXPECT_EQ(player->isEnoughFan(win, minimum), c.total >= minimum);
        // The evaluation stays on the player; the tile does not.
        EXPECT_EQ(player->totalFan, c.total);
        EXPECT_EQ(player->winningSparrow, nullptr);
        EXPECT_FALSE(player->types.empty());
    }
    EXPECT_TRUE(player->isEnoughFan(win, 0));
}

INSTANTIATE_TEST_SUITE_P(Totals, RoomMinimum, ::testing::ValuesIn(kGateCases),
                         [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.tag); });

// With no minimum nothing is evaluated: the last evaluation's records, flags and total stay.
TEST_F(ScoringTable, NoMinimumLeavesTheLastEvaluation) {
    CNPlayer* player = seat(0);
    setHand(player, "111222333s 5p 789m");
    Sparrow* five = tile(handparse::parseTile("5p"));
    player->hu(five);
    ASSERT_EQ(player->totalFan, 46);
    const std::vector<TypeContainer*> records = player->types.plain();
    std::vector<int> flags(player->fanFlags, player->fanFlags + kFanCount);

    // A tile that completes nothing, and one that completes a hand worth far less.
    EXPECT_TRUE(player->isEnoughFan(tile(handparse::parseTile("Rd")), 0));
    setHand(player, "567p 345s 78s EE");
    addMelds(player, "chi 2m");
    EXPECT_TRUE(player->isEnoughFan(tile(handparse::parseTile("9s")), 0));

    EXPECT_EQ(player->totalFan, 46);
    EXPECT_EQ(player->types.plain(), records);
    EXPECT_EQ(std::vector<int>(player->fanFlags, player->fanFlags + kFanCount), flags);
}

// No tile completes nothing: the gate refuses instead of scoring the last hand's records again.
TEST_F(ScoringTable, NoTileNeverPassesANonZeroMinimum) {
    CNPlayer* player = seat(0);
    setHand(player, "111222333s 5p 789m");
    player->hu(tile(handparse::parseTile("5p")));
    ASSERT_EQ(player->totalFan, 46);
    eng::clearLogJournal();
    EXPECT_FALSE(player->canHu(nullptr));
    for (int minimum : {4, 8}) EXPECT_FALSE(player->isEnoughFan(nullptr, minimum));
    EXPECT_TRUE(eng::logJournalContains("isEnoughFan 牌为NULL"));
    EXPECT_EQ(player->totalFan, 46);
}

}  // namespace
