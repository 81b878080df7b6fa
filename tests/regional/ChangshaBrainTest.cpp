// The Changsha computer player: its shape score, set count and counters, and its claim and
// discard decisions.
#include "RegionalFixture.h"
#include "ai/AI.h"

namespace {

using ChangshaBrain = RegionalTest;

TEST_F(ChangshaBrain, SetCountAndCounters) {
    EXPECT_EQ(AI::caculateSentenceCount(tiles("123345p")), 2);
    EXPECT_EQ(AI::caculateSentenceCount(tiles("12p")), 0);
    EXPECT_EQ(AI::caculateSentenceCount(tiles("Wh Rd Gr EEE")), 1) << "no chow of honours";
    EXPECT_EQ(AI::caculateSentenceCount(tiles("3p 1p 2p")), 1) << "order does not matter";

    struct Seq {
        const char* tiles;
        int starts;
    };
    const Seq seqs[] = {{"123345p", 1}, {"112233p", 1}, {"123456p", 2}, {"12p", 0}, {"1p 2s 3p", 0}};
    for (const Seq& c : seqs) EXPECT_EQ(AI::getSeqCount(tiles(c.tiles)), c.starts) << c.tiles;

    EXPECT_EQ(AI::getSparrowScoreInArray(tiles("12245p"), tile("3p")), 42);
    EXPECT_EQ(AI::getSparrowScoreInArray(tiles("33p 3s 4s"), tile("3p")), 6 + 1) << "other kinds do not fit";

    EXPECT_TRUE(AI::haveJiang(tiles("1p 22p 3s")));
    EXPECT_TRUE(AI::haveJiang(tiles("Rd Rd")));
    EXPECT_FALSE(AI::haveJiang(tiles("11p 33p 2s")));
    EXPECT_EQ(AI::getDoubleCount(tiles("11p 222p 33p 4444p")), 2);
    EXPECT_EQ(AI::getFourSparrowCount(tiles("1111p 222p"), tile("2p")), 2);
    EXPECT_EQ(AI::getFourSparrowCount(tiles("1111p 222p"), nullptr), 1);
    EXPECT_EQ(AI::getJiangCount(tiles("258p 3s"), pungs("5s 7m"), {}, kongs("Rd"), tile("8m")), 3 + 3 + 3 + 1);
}

TEST_F(ChangshaBrain, KongDecision) {
    // The kong takes the 4s out of 2-3-4 and 4-5-6: two sets become none.
    EXPECT_FALSE(AI::needGang(hand("2344456p"), {}, {}, {}, nullptr, discard("4p")));
    EXPECT_TRUE(AI::needGang(hand("444p 123s 567s"), {}, {}, {}, nullptr, discard("4p")));
    // With five other pairs the kong is refused.
    EXPECT_FALSE(AI::needGang(hand("444p 11s 33s 55s 77s 99s"), {}, {}, {}, nullptr, discard("4p")));
    EXPECT_TRUE(AI::needGang(hand("444p 11s 33s 55s 77s 9s"), {}, {}, {}, nullptr, discard("4p")));
    // A drawn tile that completes a declared pung needs no further test.
    EXPECT_TRUE(AI::needGang(hand("2344456p"), pungs("7s"), {}, {}, tile("7s"), nullptr));
    // Without a kong tile nothing else is a kong.
    EXPECT_FALSE(AI::needGang(hand("2344456p"), pungs("7s"), {}, {}, tile("9s"), nullptr));
    EXPECT_FALSE(AI::needGang(hand("2344456p"), {}, {}, {}, nullptr, nullptr));
}

TEST_F(ChangshaBrain, PungDecision) {
    struct Case {
        const char* hand;
        const char* discard;
        bool take;
    };
    const Case cases[] = {
        {"55p 123s 79m E S W", "5p", false},   // the only 2-5-8 pair
        {"55p 22p 79m E S W N", "5p", true},   // another 2-5-8 pair stays
        {"55p 33p 79m E S W N", "5p", false},  // the 3s are no 2-5-8 pair
        {"4556p 22s E S W", "5p", false},      // 4-5-6 is spent: no set gained
        {"55p 22p 11s 33s 77s", "5p", false},  // five pairs
        {"55p 22p 11s 33s 7s 9s", "5p", true},
    };
    for (const Case& c : cases) EXPECT_EQ(AI::needPeng(hand(c.hand), {}, {}, {}, discard(c.discard)), c.take) << c.hand;
}

TEST_F(ChangshaBrain, ChowDecisionAndTiles) {
    EXPECT_TRUE(AI::needChi(hand("45p 9s E"), {}, {}, {}, discard("3p")));
    EXPECT_FALSE(AI::needChi(hand("345p 9s E"), {}, {}, {}, discard("3p"))) << "3-4-5 is already a set";
    EXPECT_FALSE(AI::needChi(hand("45s 9s E"), {}, {}, {}, discard("3p"))) << "no chow across suits";
    EXPECT_TRUE(AI::getChiSparrows(hand("79p E"), {}, {}, {}, discard("3p")).empty());
    // A chow that keeps the set count is a choice, though not a reason to chow.
    EXPECT_FALSE(AI::needChi(hand("345p"), {}, {}, {}, discard("3p")));
    EXPECT_EQ(codes(AI::getChiSparrows(hand("345p"), {}, {}, {}, discard("3p"))), handparse::parseTiles("45p"));
    EXPECT_TRUE(AI::getChiSparrows(hand("3456p"), {}, {}, {}, discard("7p")).size() == 2);
    EXPECT_TRUE(AI::getChiSparrows(hand("222333555666p"), {}, {}, {}, discard("4p")).empty())
        << "every chow breaks two triplets";

    // Among the chows that keep the most sets, the last in hand order: 4-5 after 1-2 and 2-4.
    const std::vector<Sparrow*> h = hand("1245p 9s");
    const std::vector<Sparrow*> two = AI::getChiSparrows(h, {}, {}, {}, discard("3p"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], h[2]);
    EXPECT_EQ(two[1], h[3]);
    // Equal tiles: the later copies of the pair.
    const std::vector<Sparrow*> pairs = hand("4455p");
    const std::vector<Sparrow*> last = AI::getChiSparrows(pairs, {}, {}, {}, discard("3p"));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[0], pairs[1]);
    EXPECT_EQ(last[1], pairs[3]);
}

TEST_F(ChangshaBrain, DiscardChoice) {
    // Bamboo counts nine: toward a flush the tile that fits the rest worst goes; the 1 and 2
    // of dots both fit 0 and the earlier one is discarded.
    const std::vector<Sparrow*> flush = hand("12345678s 12p 569m");
    EXPECT_EQ(AI::getOutSparrow(flush, {}, {}, {}, tile("9s")), flush[0]);

    // A code held twice is rated at its first copy, the hand's before the drawn tile.
    const std::vector<Sparrow*> h = hand("123p 456s 789m 55m E");
    Sparrow* drawn = tile("E");
    EXPECT_EQ(AI::getOutSparrow(h, {}, {}, {}, drawn), h.back()) << "the east in the hand";

    // Best shape of the rest: the lone 9 of bamboo goes.
    const std::vector<Sparrow*> plain = hand("123p 456s 22m 78m 9m");
    Sparrow* lone = tile("9s");
    EXPECT_EQ(AI::getOutSparrow(plain, {}, {}, {}, lone), lone);
    // Equal ratings: the first in order (1 of dots, as 2-3-4 leaves the same shape as 1-2-3).
    EXPECT_EQ(AI::getOutSparrow(plain, {}, {}, {}, tile("4p")), plain[0]);

    EXPECT_EQ(AI::getOutSparrow({}, {}, {}, {}, nullptr), nullptr);
    Sparrow* only = tile("5s");
    EXPECT_EQ(AI::getOutSparrow({}, {}, {}, {}, only), only);
}

TEST_F(ChangshaBrain, DiscardChoiceBreaksUpPairsInAHandOfMany) {
    // Six pairs in thirteen tiles: each pair's rating drops by 10 * 6 - 30.
    const std::vector<Sparrow*> h = hand("11p 33p 55p 77s 99s 22m 4m");
    const std::vector<int> b = codes(h);
    Sparrow* drawn = tile("6m");
    regref::Seat s;
    s.hand = b;
    s.drawn = drawn->code;
    const int expected = regref::changshaDiscard(s);
    Sparrow* out = AI::getOutSparrow(h, {}, {}, {}, drawn);
    ASSERT_NE(out, nullptr);
    std::vector<Sparrow*> all = h;
    all.push_back(drawn);
    EXPECT_EQ(out, all[size_t(expected)]);
    EXPECT_TRUE(out->code == handparse::parseTile("4m") || out->code == handparse::parseTile("6m"))
        << "a lone tile, not a pair: " << handparse::formatTile(out->code);
}

TEST_F(ChangshaBrain, AlwaysWantsTheWin) {
    EXPECT_TRUE(AI::needHu({}, {}, {}, {}, nullptr));
    AI* brain = AI::create();
    ASSERT_NE(brain, nullptr);
}

}  // namespace
