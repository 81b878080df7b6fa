// The Hebei computer player: its shape score, discard terms, pung decision and counts.
#include "RegionalFixture.h"
#include "regional/HBAI.h"

namespace {

using HebeiBrain = RegionalTest;

TEST_F(HebeiBrain, DiscardTowardThirteenOrphans) {
    // Eleven orphan kinds: every lone orphan is worth 50 more, and the 5 of characters goes.
    const std::vector<Sparrow*> h = hand("19p 19s 1m E S W N Wh 23p 5m");
    Sparrow* out = HBAI::getOutSparrow(h, {}, {}, tile("9m"));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->code, handparse::parseTile("5m"));
}

TEST_F(HebeiBrain, DiscardTowardOneSuit) {
    // With a bamboo pung the bamboo count is nine: bamboo is kept and a character goes. With the
    // pung in characters the 2 of bamboo goes instead.
    const std::vector<Sparrow*> h = hand("23555s 7s 1467m");
    Sparrow* toward = HBAI::getOutSparrow(h, pungs("8s"), {}, nullptr);
    ASSERT_NE(toward, nullptr);
    EXPECT_EQ(toward->code, handparse::parseTile("1m"));
    Sparrow* mixed = HBAI::getOutSparrow(h, pungs("8m"), {}, nullptr);
    ASSERT_NE(mixed, nullptr);
    EXPECT_EQ(mixed->code, handparse::parseTile("2s"));
}

TEST_F(HebeiBrain, TripletCount) {
    EXPECT_EQ(HBAI::caculateKeZiCount(tiles("111s 45p")), 1);
    EXPECT_EQ(HBAI::caculateKeZiCount(tiles("111s 2222s")), 2);
    EXPECT_EQ(HBAI::caculateKeZiCount(tiles("123s EE")), 0);
}

TEST_F(HebeiBrain, PungKeepsTheOnlyPairOfAnyCode) {
    EXPECT_FALSE(HBAI::needPeng(hand("33p 79s 1m E S W"), {}, {}, {}, discard("3p")));
    EXPECT_TRUE(HBAI::needPeng(hand("33p 99s 1m E S W"), {}, {}, {}, discard("3p")));
    EXPECT_FALSE(HBAI::needPeng(hand("33p 11s 22s 44s 66s"), {}, {}, {}, discard("3p"))) << "five pairs";
    // The base player would pung here: a pair of 3s is no 2-5-8 pair it must keep.
    EXPECT_TRUE(AI::needPeng(hand("33p 79s 1m E S W"), {}, {}, {}, discard("3p")));
}

TEST_F(HebeiBrain, KindCountsLeaveDragonsOut) {
    const std::vector<Sparrow*> list = tiles("12p 345s 6m EE Wh Rd");
    EXPECT_EQ(HBAI::getTongCount(list), 2);
    EXPECT_EQ(HBAI::getTiaoCount(list), 3);
    EXPECT_EQ(HBAI::getWanCount(list), 1);
    EXPECT_EQ(HBAI::getFengCount(list), 2);
    EXPECT_EQ(HBAI::caculateYaoChiCount(tiles("123p 123s")), 2);
    EXPECT_TRUE(HBAI::haveJiang(tiles("EE")));
    EXPECT_EQ(HBAI::caculateSentenceCount(tiles("123p 123s")), 2);
}

}  // namespace
