// The Zhuanzhuan computer player: a plain best-shape discard and the Hebei pung decision.
#include "RegionalFixture.h"
#include "regional/ZZAI.h"

namespace {

using ZhuanzhuanBrain = RegionalTest;

TEST_F(ZhuanzhuanBrain, DiscardRatesTheShapeOfTheRest) {
    struct Case {
        const char* hand;
        const char* drawn;
        const char* rest;  // the hand and drawn tile without one candidate
        int rating;
    };
    const Case ratings[] = {
        {"123p 55s", "9m", "23p 55s 9m", 16}, {"123p 55s", "9m", "13p 55s 9m", 14},
        {"123p 55s", "9m", "12p 55s 9m", 16}, {"123p 55s", "9m", "123p 5s 9m", 18},
        {"123p 55s", "9m", "123p 55s", 24},
    };
    for (const Case& c : ratings) EXPECT_EQ(ZZAI::getSparrowsMaxScore(tiles(c.rest)), c.rating) << c.rest;

    Sparrow* nine = tile("9m");
    EXPECT_EQ(ZZAI::getOutSparrow(hand("123p 55s"), nine), nine);
    // Discarding the 1 or the 4 of dots or the 9 of characters all rate 17: the 1 goes first.
    const std::vector<Sparrow*> four = hand("1234p");
    EXPECT_EQ(ZZAI::getOutSparrow(four, tile("9m")), four[0]);
    EXPECT_EQ(ZZAI::getOutSparrow({}, nullptr), nullptr);
}

TEST_F(ZhuanzhuanBrain, SharesTheHebeiCounts) {
    EXPECT_FALSE(ZZAI::needPeng(hand("33p 79s 1m E S W"), {}, {}, {}, discard("3p")));
    EXPECT_TRUE(ZZAI::needPeng(hand("33p 99s 1m E S W"), {}, {}, {}, discard("3p")));
    EXPECT_EQ(ZZAI::caculateSentenceCount(tiles("123p 555s")), 2);
    EXPECT_EQ(ZZAI::caculateYaoChiCount(tiles("123p 23s 1s")), 1);
    EXPECT_TRUE(ZZAI::haveJiang(tiles("EE")));
    EXPECT_EQ(ZZAI::getSparrowsMaxScore(tiles("E Wh")), 2);
    ZZAI* brain = ZZAI::create();
    ASSERT_NE(brain, nullptr);
}

}  // namespace
