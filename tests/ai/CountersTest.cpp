// The base player's and the Guobiao brain's counters and set tests on real tiles and records.
#include "BrainFixture.h"

namespace {

using Counters = BrainTest;

// The counters are static and take the tiles in the order written, so nothing here depends on the
// brain's state.
TEST_F(Counters, CoupleTripleAndQuadCounts) {
    struct Case {
        const char* tiles;
        int couples, triples, quads;
    };
    // Copies are counted by code, not by number: 777m 777s 777p is three triples, and 5555p 5555s
    // gives 2 + 2 couples.
    const Case cases[] = {
        {"1p 22p 333p 4444p", 3, 1, 1},  // a pair counts one, three nothing, four two
        {"", 0, 0, 0},
        {"11p 11s E E Wh", 3, 0, 0},
        {"5555p 5555s", 4, 0, 2},
        {"777m 777s 777p", 0, 3, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Sparrow*> list = tiles(c.tiles);
        EXPECT_EQ(AI::getCoupleCount(list), c.couples) << c.tiles;
        EXPECT_EQ(AI::getTripleCount(list), c.triples) << c.tiles;
        EXPECT_EQ(AI::getQuadraCount(list), c.quads) << c.tiles;
    }
}

TEST_F(Counters, SuitCountsReadHandMeldsAndExtraTile) {
    const std::vector<Sparrow*> none;
    EXPECT_EQ(AI::getTiaoCount(none, {}, {}, kongs("5555s"), nullptr), 3) << "a kong adds 3, not 4";
    // The local variable hides the fixture's hand() even inside its own initializer, hence this->.
    const std::vector<Sparrow*> hand = this->hand("12p 345s 9m E");
    const std::vector<PENG*> p = pungs("777p EEE");
    const std::vector<CHI*> c = chows("123s");
    const std::vector<GANG*> k = kongs("9999m");
    // Tong is 2 from 12p and 3 from 777p. Tiao is 345s, 123s and the extra 6s, 3 + 3 + 1 = 7. Wan
    // is 9m and the kong's 3, and the extra E adds nothing.
    EXPECT_EQ(AI::getTongCount(hand, p, c, k, nullptr), 5);
    EXPECT_EQ(AI::getTiaoCount(hand, p, c, k, tile("6s")), 7);
    EXPECT_EQ(AI::getWanCount(hand, p, c, k, tile("E")), 4);
    EXPECT_EQ(CNAI::getZiCount(hand, p, c, k, nullptr), 4) << "honour pungs count 3, chows nothing";
    EXPECT_EQ(CNAI::getZiCount(none, {}, {}, kongs("NNNN"), tile("1f")), 3) << "a flower is no honour";
    EXPECT_EQ(CNAI::getZiCount(none, {}, {}, {}, tile("Rd")), 1);
}

TEST_F(Counters, PungCount) {
    EXPECT_EQ(AI::getPengCount(tiles("5555p"), {}, {}, {}, nullptr), 0) << "four in the hand add nothing";
    // The two pungs and the kong count one each; the chow and the loose hand tiles add nothing.
    EXPECT_EQ(AI::getPengCount(tiles("12p 34s"), pungs("111p EEE"), chows("789m"), kongs("NNNN"), nullptr), 3);
    // 777m is one and 55p with the extra 5p is the second; 77s stays a pair because 777m is
    // another suit.
    EXPECT_EQ(AI::getPengCount(tiles("55p 77s 777m"), {}, {}, {}, tile("5p")), 2) << "the extra tile completes one";
}

// These overloads look at a single list. Their results add up to its 14 tiles: 3 + 2 + 4 + 2 + 3.
TEST_F(Counters, OneSuitAndHonourKinds) {
    const std::vector<Sparrow*> list = tiles("123p 45s 6789m E S Wh Rd Gr");
    EXPECT_EQ(CNAI::getTongCount(list), 3);
    EXPECT_EQ(CNAI::getTiaoCount(list), 2);
    EXPECT_EQ(CNAI::getWanCount(list), 4);
    EXPECT_EQ(CNAI::getFengCount(list), 2);
    EXPECT_EQ(CNAI::getJianCount(list), 3);
}

TEST_F(Counters, OrderAndErase) {
    std::vector<Sparrow*> list = tiles("9m 5p E 1s 5p Wh 2p");
    // Suits sort as p, s, m, followed by dragons and then winds, which is ascending code order.
    AI::orderSparrow(list);
    EXPECT_EQ(codes(list), handparse::parseTiles("2p 5p 5p 1s 9m Wh E"));

    std::vector<Sparrow*> three = tiles("4p 7s 4p 4p");
    // The pointer is saved before erasing because the positions shift: 4p 7s 4p 4p becomes 7s 4p,
    // and the code alone could not tell which 4p survived.
    Sparrow* last = three[3];
    AI::eraseSparrow(three, handparse::parseTile("4p"), 2);
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(three[1], last) << "the first two go, the last one stays";
    AI::eraseSparrow(three, handparse::parseTile("4p"), 0);
    EXPECT_EQ(three.size(), 2u);
    // Asking for more copies than the list holds removes those present and leaves the other tiles
    // alone.
    AI::eraseSparrow(three, handparse::parseTile("7s"), 5);
    EXPECT_EQ(codes(three), handparse::parseTiles("4p"));
}

TEST_F(Counters, SetTests) {
    EXPECT_TRUE(AI::isSentence(tiles("5p 3p 4p"))) << "legality ignores order";
    EXPECT_TRUE(AI::isSentence(tiles("EEE")));
    EXPECT_FALSE(AI::isSentence(tiles("55p 6p")));
    EXPECT_FALSE(AI::isSentence(tiles("3456p")));
    EXPECT_FALSE(AI::isSentence(tiles("Wh Rd Gr"))) << "no chow of honours";
    // The pair may lie anywhere in the five tiles: 11 beside 234p, or the two E around 789s. In
    // 5555p 6p, taking out a pair leaves 5 5 6, which is no set.
    EXPECT_TRUE(AI::isOneSentenceWithJiang(tiles("11234p")));
    EXPECT_TRUE(AI::isOneSentenceWithJiang(tiles("E 789s E")));
    EXPECT_FALSE(AI::isOneSentenceWithJiang(tiles("5555p 6p")));
    EXPECT_TRUE(AI::isCouple(tiles("Rd Rd")));
    EXPECT_FALSE(AI::isCouple(tiles("Rd")));
    EXPECT_FALSE(AI::isCouple(tiles("Rd Rd Rd")));
    EXPECT_FALSE(AI::isCouple(tiles("5p 5s")));
}

TEST_F(Counters, SentenceCount) {
    struct Case {
        const char* tiles;
        int sets;
    };
    // Sets may not share tiles: 11123p holds both 111 and 123 but gives 1. The last row can be
    // split as 234, 234, 345, 345 with 5p 6p left over, so 4 sets. In 89p 1s a run does not
    // continue into the next suit.
    const Case cases[] = {
        {"11123p", 1}, {"111222333p", 3}, {"124p", 0}, {"55p", 0}, {"89p 1s", 0}, {"2p 3p 1p", 1},
        {"EEE SSS Wh", 2}, {"22333344445556p", 4},
    };
    for (const Case& c : cases) EXPECT_EQ(CNAI::caculateSentenceCount(tiles(c.tiles)), c.sets) << c.tiles;
}

TEST_F(Counters, OrphanAndKnittedCounts) {
    // The second Gr adds nothing: six terminals, four winds and three dragons make 13 kinds out of
    // 14 tiles.
    EXPECT_EQ(CNAI::getShiSanYaoCount(tiles("19p 19s 19m E S W N Wh Rd Gr Gr")), 13);
    EXPECT_EQ(CNAI::getShiSanYaoCount(tiles("9m")), 1);
    EXPECT_EQ(CNAI::getShiSanYaoCount(tiles("2345678p")), 0);
    // One suit supplies 1-4-7, another 2-5-8 and the third 3-6-9, so nine numbers and five honours
    // count.
    EXPECT_EQ(CNAI::getBuKaoCount(tiles("147m 258s 369p E S W N Rd")), 14);
    EXPECT_EQ(CNAI::getBuKaoCount(tiles("2356p 89s E Wh")), 2) << "no 1, 4 or 7 anywhere: honours only";
    EXPECT_EQ(CNAI::getBuKaoCount(tiles("1p 2s 9m")), 3) << "the 3-6-9 suit needs nothing";
    EXPECT_EQ(CNAI::getBuKaoCount(tiles("14p 14p 2s")), 3) << "numbers count once";
}

TEST_F(Counters, FreshBrainHasNoWindAndAnEmptyContext) {
    EXPECT_EQ(brain->menFeng, 0);
    EXPECT_TRUE(brain->meldContext.chiList.empty());
    EXPECT_TRUE(brain->meldContext.pengList.empty());
    // With neither a hand nor a drawn tile there is nothing to discard, and the answer is null.
    EXPECT_EQ(brain->getOutSparrow({}, {}, {}, {}, nullptr), nullptr);
}

}  // namespace
