#include <gtest/gtest.h>

#include "table/HandStatistics.h"

namespace {

// Who won, and how, decides which of the human's counters move.
TEST(HandStatistics, AWinMovesTheHumansCountersByWhoWonAndHow) {
    const struct {
        int winner;
        bool selfDrawn;
        int discarder;
        HandStatistics expected;
    } cases[] = {
        {0, true, 0, {1, 0, 0, 1, 0, 0}},   // the human draws the win
        {0, false, 2, {1, 0, 0, 0, 0, 0}},  // the human wins on a discard
        {3, true, 3, {0, 1, 0, 0, 0, 0}},   // another seat draws its win
        {1, false, 0, {0, 1, 0, 0, 1, 0}},  // another seat wins on the human's discard
        {2, false, 1, {0, 1, 0, 0, 0, 0}},  // another seat wins on a third seat's discard
    };
    for (const auto& c : cases) {
        HandStatistics statistics;
        statistics.countWin(c.winner, c.selfDrawn, c.discarder);
        const HandStatistics& e = c.expected;
        EXPECT_EQ(statistics.winCount, e.winCount) << "winner " << c.winner;
        EXPECT_EQ(statistics.loseCount, e.loseCount) << "winner " << c.winner;
        EXPECT_EQ(statistics.ziMoCount, e.ziMoCount) << "winner " << c.winner;
        EXPECT_EQ(statistics.fangPaoCount, e.fangPaoCount) << "winner " << c.winner;
        EXPECT_EQ(statistics.liuJuCount, 0);
        EXPECT_EQ(statistics.totalScore, 0);
    }
}

TEST(HandStatistics, TheTextFillsEveryCounterInTheLanguageAndClearingZeroesThem) {
    HandStatistics statistics{3, 2, 1, 1, 4, -700};
    EXPECT_EQ(statistics.statisticsText(2, false), "胜场:3  负场:2  流局:1\n自摸:1  放炮:4  得分:-700");
    EXPECT_EQ(statistics.statisticsText(1, true), "胜场:3  负场:2  流局:1\n自摸:1  放炮:4  得分:-700");
    EXPECT_EQ(statistics.statisticsText(0, false), "Wins: 3    Loses: 2    Draw: 1\nSelf-drawn: 1  Chucks: 4   Score: -700");
    EXPECT_EQ(statistics.statisticsText(7, true), "Wins: 3   Loses: 2   Draw: 1\nSelf-drawn: 1  Chucks: 4  Score: -700");
    statistics.clearStatistics();
    EXPECT_EQ(statistics.statisticsText(0, true), "Wins: 0   Loses: 0   Draw: 0\nSelf-drawn: 0  Chucks: 0  Score: 0");
}

}  // namespace
