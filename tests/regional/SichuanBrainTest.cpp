// The Sichuan computer player: the void suit, its discard, its shape score and set count
// without the void suit, and its completion tests.
#include "RegionalFixture.h"
#include "regional/SCAI.h"

namespace {

class SichuanBrain : public RegionalTest {
protected:
    SCAI* brain = kept(SCAI::create());
};

TEST_F(SichuanBrain, VoidSuitChoice) {
    struct Case {
        const char* hand;
        const char* extra;
        int suit;
    };
    const Case cases[] = {
        {"123p 123s 123m", "", 2},   // all score 6: characters take every tie
        {"1p 11s 112m", "", 0},      // dots 1, bamboo 3, characters 4
        {"11p 11s 11m", "", 2},      // all 3
        {"11p 11s 123m", "", 1},     // dots and bamboo tie at 3: bamboo wins a tie with dots
        {"12p 11s 1111m E", "", 0},  // honours count for no suit
        {"12p 1s 1111m", "2s", 1},   // the extra tile counts: bamboo 2 against dots 2
    };
    for (const Case& c : cases) {
        Sparrow* extra = *c.extra ? tile(c.extra) : nullptr;
        EXPECT_EQ(SCAI::getQue(tiles(c.hand), extra), c.suit) << c.hand << " + " << c.extra;
    }
}

TEST_F(SichuanBrain, DiscardClearsTheVoidSuitFirst) {
    EXPECT_EQ(brain->voidSuit, 0) << "dots until an owner sets it";
    const std::vector<Sparrow*> h = hand("123p 456s 789s 111m 2m");
    EXPECT_EQ(brain->getOutSparrow(h, tile("9m")), h[0]) << "the 1 of dots, though it sits in a chow";
    brain->voidSuit = 1;
    EXPECT_EQ(brain->getOutSparrow(h, tile("9m")), h[3]);
    // No tile of the void suit: the best shape of the rest, with the drawn tile last.
    brain->voidSuit = 2;
    const std::vector<Sparrow*> clear = hand("123p 456s 789s 11p E");
    Sparrow* drawn = tile("W");
    Sparrow* out = brain->getOutSparrow(clear, drawn);
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out, clear.back()) << "the east, first of the two lone winds";
    EXPECT_EQ(brain->getOutSparrow({}, nullptr), nullptr);
}

TEST_F(SichuanBrain, SetCountLeavesTheVoidSuitOut) {
    const std::vector<Sparrow*> list = tiles("111p 123s 456m EEE");
    EXPECT_EQ(brain->caculateSentenceCount(list), 3);
    brain->voidSuit = 1;
    EXPECT_EQ(brain->caculateSentenceCount(list), 3);
    brain->voidSuit = 2;
    EXPECT_EQ(brain->caculateSentenceCount(list), 3);
    brain->voidSuit = 0;
    EXPECT_EQ(brain->caculateSentenceCount(tiles("123p 123s")), 1) << "void dots";
    EXPECT_EQ(AI::caculateSentenceCount(tiles("123p 123s")), 2) << "the base count takes every suit";
}

TEST_F(SichuanBrain, Completion) {
    const std::vector<Sparrow*> h = hand("111p 2s");
    EXPECT_FALSE(brain->isComplete(h, tile("2s"))) << "a void-suit triplet is no set";
    brain->voidSuit = 1;
    EXPECT_TRUE(brain->isComplete(h, tile("2s"))) << "the pair may be of the void suit";
    EXPECT_FALSE(brain->isComplete(hand("123s 4s"), tile("4s")));
}

TEST_F(SichuanBrain, SameWaits) {
    brain->voidSuit = 0;
    const std::vector<Sparrow*> a = hand("111s 2s");
    const std::vector<Sparrow*> b = hand("2s");
    EXPECT_FALSE(brain->isSameHu(a, b)) << "111-2 also waits on the 3 of bamboo";
    EXPECT_TRUE(brain->isSameHu(b, a));
    EXPECT_FALSE(brain->isSameHu(b, b)) << "sizes must differ by three";
    EXPECT_FALSE(brain->isSameHu(hand("2s"), hand("123s 567s 2s")));
}

TEST_F(SichuanBrain, ChowsFromTheOne) {
    EXPECT_EQ(brain->caculateYaoChiCount(tiles("123789s")), 1);
    EXPECT_EQ(brain->caculateYaoChiCount(tiles("123p 123s")), 1) << "no chow of the void dots";
    EXPECT_EQ(brain->caculateYaoChiCount(tiles("23s 1s")), 0) << "the 1 must stand first";
    EXPECT_EQ(brain->caculateYaoChiCount(tiles("1s 32s")), 1);
    EXPECT_EQ(brain->caculateYaoChiCount(tiles("112233s 123m")), 3);
}

TEST_F(SichuanBrain, PairTestAndWin) {
    EXPECT_TRUE(SCAI::haveJiang(tiles("33p 1s")));
    EXPECT_FALSE(SCAI::haveJiang(tiles("3p 1s 2m")));
    EXPECT_TRUE(brain->needHu({}, {}, {}, {}, nullptr));
}

}  // namespace
