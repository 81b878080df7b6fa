#include <gtest/gtest.h>

#include "table/TableLanguage.h"

namespace {

// The round wind moves every four hands (hand 0, before the first, reads as the first round) and
// the dealer names the hand; every language but 1 and 2 is English.
TEST(TableLanguage, TheRoundTextNamesTheRoundWindAndTheDealersHand) {
    const struct {
        int language, handCount, dealerSeat;
        const char* text;
    } cases[] = {
        {2, 0, 0, "东风 东局"},         {0, 0, 0, "East wind East hand"},
        {1, 4, 3, "东风 北局"},         {2, 5, 0, "南风 东局"},
        {0, 8, 3, "South wind North hand"}, {7, 9, 0, "West wind East hand"},
        {2, 16, 3, "北风 北局"},        {0, 13, 2, "North wind West hand"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TableLanguage::roundText(c.language, c.handCount, c.dealerSeat), c.text)
            << "language " << c.language << " hand " << c.handCount;
}

TEST(TableLanguage, TheStakeLineCarriesTheRoomMinimum) {
    EXPECT_EQ(TableLanguage::stakeText(2, 8), "底分:100   起胡番值:8");
    EXPECT_EQ(TableLanguage::stakeText(1, 0), "底分:100   起胡番值:0");
    EXPECT_EQ(TableLanguage::stakeText(0, 4), "Base:100   Points to win:4");
    EXPECT_EQ(TableLanguage::stakeText(-1, 4), "Base:100   Points to win:4");
}

}  // namespace
