// The evaluation as a whole: the pattern tables, the fixed order with the pattern that holds only
// when nothing else did, the exclusion rules, the total, and what the Guobiao seat keeps between
// evaluations and hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>

#include "scoring/patterns_fixture.h"

namespace {

// Each scoring test lays a hand for seat 0, wins on one tile through hu, and compares the set of
// pattern names that results; the flags, total, and decomposition records stay on the player, so
// later assertions read them there. Expected sets are compared whole where nothing else may score,
// and by single names where only an exclusion matters. The remaining tests check what the seat
// keeps after a trial win or a reset, and how it deals with its brain.
class Evaluation : public PatternTable {
protected:
    std::set<std::string> scoreWith(const std::string& hand, const std::string& melds, const std::string& win,
                                    bool selfDrawn) {
        Sparrow* w = winWith(hand, melds, win, selfDrawn);
        seat(0)->hu(w);
        return scored();
    }
};

TEST_F(Evaluation, TheMapNamesEveryIndexOnceAndStaysWhole) {
    scoreWith("123m 456p 789s EEE 5m", "", "5m", false);
    ASSERT_EQ(fanMap.size(), static_cast<size_t>(kFanCount));
    // Together with the size check this proves a one-to-one map: a name used for two indexes would
    // map to only one of them and fail at the other.
    for (int i = 0; i < kFanCount; ++i) EXPECT_EQ(fanMap.at(fanNamesZh[i]), i) << fanNamesEn[i];
    EXPECT_EQ(fan[fanMap.at("花牌")], 1);
    EXPECT_EQ(fan[fanMap.at("明暗杠")], 5);
    EXPECT_STREQ(fanNamesEn[fanMap.at("边张")], "One tile wait for a edge sequence");
    EXPECT_STREQ(fanNamesEn[fanMap.at("双暗杠")], "Two closed quad");
    EXPECT_STREQ(fanNamesEn[fanMap.at("明暗杠")], "Open Closed quad");
    EXPECT_EQ(fanIndex("不存在"), -1);
    // Counted again after the failed lookup, because a lookup that inserts the unknown name would
    // leave the map one entry too large.
    EXPECT_EQ(fanMap.size(), static_cast<size_t>(kFanCount));
}

TEST_F(Evaluation, NothingElseScoresAvoidPointsAloneOrWithTheLastTile) {
    EXPECT_EQ(scoreWith("567p 345s 78s EE", "chi 2m", "9s", false), std::set<std::string>{"无番和"});
    EXPECT_EQ(seat(0)->totalFan, 8);
    table.remainCount = 0;
    EXPECT_EQ(scoreWith("567p 345s 78s EE", "chi 2m", "9s", false), (std::set<std::string>{"无番和", "海底捞月"}));
    EXPECT_EQ(seat(0)->totalFan, 16);
}

// 111222333s reads both as three triplets and as three 123 chows, so both families compete for the
// same nine tiles.
TEST_F(Evaluation, AnExcludedPatternNoLongerExcludes) {
    // Step triplets clear the same chows (rule 26), which then clear nothing (rule 27).
    const std::set<std::string> s = scoreWith("111222333s 5p 789m", "", "5p", false);
    EXPECT_TRUE(s.count("一色三节高"));
    EXPECT_FALSE(s.count("一色三同顺"));
    EXPECT_FALSE(s.count("一般高"));
}

// The order matters because a cleared pattern clears nothing: if seven pairs acted first, 自摸 would
// have nothing left to remove it.
TEST_F(Evaluation, SelfTilesClearTheSelfDrawBeforeSevenPairsClearThem) {
    const std::set<std::string> s = scoreWith("2244668p 3355s 77m", "", "8p", true);
    EXPECT_TRUE(s.count("七对"));
    for (const char* gone : {"不求人", "门前清", "自摸"}) EXPECT_FALSE(s.count(gone)) << gone;
}

TEST_F(Evaluation, SevenHonoursClearKnittedAfterKnittedClearedItsOwn) {
    const std::set<std::string> s = scoreWith("ESWN WhRdGr 147m 258s", "", "3p", true);
    EXPECT_EQ(s, std::set<std::string>{"七星不靠"});
    EXPECT_EQ(seat(0)->totalFan, 24);
}

// The hand holds one open and one concealed kong, so the predicate is true, yet the flag must stay
// 0; set, it would add its table value of 5 to the total.
TEST_F(Evaluation, TheLastTwoEntriesAreNeverFlagged) {
    seat(0)->huaCount = 3;
    scoreWith("345m 678p 9s", "kong 2s, ckong 6m", "9s", false);
    EXPECT_TRUE(seat(0)->isMingAnGang());
    EXPECT_EQ(seat(0)->fanFlags[fanMap.at("明暗杠")], 0);
    EXPECT_EQ(seat(0)->fanFlags[fanMap.at("花牌")], 0);
    int sum = 0;
    for (int i = 0; i < kFanCount; ++i) sum += seat(0)->fanFlags[i] ? fan[i] : 0;
    EXPECT_EQ(seat(0)->totalFan, sum);  // flowers are paid apart
}

TEST_F(Evaluation, RepeatsGiveTheSameFlagsAndTotal) {
    scoreWith("123p 234p 345p 456p 9s", "", "9s", false);
    unsigned char first[kFanCount];
    std::memcpy(first, seat(0)->fanFlags, sizeof first);
    const int total = seat(0)->totalFan;
    // Scores again from the records and winning tile that hu left, so flags or points carried over
    // from the first pass would show.
    seat(0)->getFan();
    EXPECT_EQ(std::memcmp(first, seat(0)->fanFlags, sizeof first), 0);
    EXPECT_EQ(seat(0)->totalFan, total);
}

// The gate tries the win and must take its winning tile back, while the one decomposition it found
// stays in types.
TEST_F(Evaluation, TheGateLeavesNoWinningTileBehind) {
    CNPlayer* p = seat(0);
    setHand(p, "123p 456p 789s EEE 5m");
    Sparrow* w = tile(handparse::parseTile("5m"));
    EXPECT_TRUE(p->isEnoughFan(w, 4));
    EXPECT_EQ(p->winningSparrow, nullptr);
    EXPECT_EQ(p->types.size(), 1u);
}

// Records are filled again for the next hand only where nothing else holds them: one kept by
// someone else keeps its tiles, and the types name a record of the new hand in its place.
TEST_F(Evaluation, ARecordKeptElsewhereIsNotFilledAgain) {
    CNPlayer* p = seat(0);
    scoreWith("111222333s 5p 789m", "", "5p", false);
    ASSERT_EQ(p->types.size(), 2u);  // three triplets, or three chows
    TypeContainer* kept = p->types[0];
    kept->retain();
    const std::vector<PENG*> keptTriplets = kept->keList.plain();
    const std::vector<CHI*> keptChows = kept->shunList.plain();
    Sparrow* keptPair = kept->jiang[0];

    scoreWith("123p 456p 789s EEE 5m", "", "5m", false);
    EXPECT_EQ(kept->keList.plain(), keptTriplets);
    EXPECT_EQ(kept->shunList.plain(), keptChows);
    EXPECT_EQ(kept->jiang[0], keptPair);
    ASSERT_EQ(p->types.size(), 1u);
    EXPECT_NE(p->types[0], kept);
    EXPECT_EQ(p->types[0]->jiang[0]->code, handparse::parseTile("5m"));
    kept->release();
}

// The records are made when first read: read only after the hand and the melds changed, they
// still name the tiles the hand was scored with.
TEST_F(Evaluation, RecordsReadAfterTheHandChangedNameTheTilesScored) {
    CNPlayer* p = seat(0);
    Sparrow* w = winWith("111222333s 5p", "pung Rd", "5p", false);
    p->hu(w);
    std::vector<Sparrow*> scoredTiles = p->hand.plain();
    scoredTiles.push_back(w);
    Sparrow* pungTile = p->pengArray[0]->first;
    p->reset();
    setHand(p, "123p 456p 789s EE");
    addMelds(p, "chi 7m");

    ASSERT_EQ(p->types.size(), 2u);  // three triplets, or three chows
    auto scored = [&](const Sparrow* t) {
        return std::find(scoredTiles.begin(), scoredTiles.end(), t) != scoredTiles.end();
    };
    for (const TypeContainer* t : p->types) {
        ASSERT_EQ(t->jiang.size(), 2u);
        EXPECT_TRUE(scored(t->jiang[0]) && scored(t->jiang[1]));
        EXPECT_EQ(t->jiang[0]->code, handparse::parseTile("5p"));
        for (const PENG* k : t->keList) EXPECT_TRUE(scored(k->first) && scored(k->second) && scored(k->third));
        for (const CHI* c : t->shunList) EXPECT_TRUE(scored(c->first) && scored(c->second) && scored(c->third));
        ASSERT_EQ(t->pengList.size(), 1u);
        EXPECT_EQ(t->pengList[0]->first, pungTile);
        EXPECT_TRUE(t->chiList.empty());
    }
}

// The melds' codes are kept beside them; a meld tile's code written after the meld was laid down
// is scored as it now stands, as on a hand dealt with it.
TEST_F(Evaluation, AMeldTileCodeWrittenLaterIsScoredAsItStands) {
    CNPlayer* p = seat(0);
    const std::set<std::string> asNines = scoreWith("123p 456p 789s 5m", "pung 9m", "5m", false);
    const int total = p->totalFan;
    Sparrow* w = winWith("123p 456p 789s 5m", "pung Rd", "5m", false);
    p->hu(w);
    ASSERT_TRUE(scored().count("箭刻"));
    const PENG* pung = p->pengArray[0];
    for (Sparrow* t : {pung->first, pung->second, pung->third}) t->code = handparse::parseTile("9m");
    p->hu(w);
    EXPECT_EQ(scored(), asNines);
    EXPECT_EQ(p->totalFan, total);
}

// A kong is listed before its tiles are turned face down: whether it is concealed is read as
// the scoring runs.
TEST_F(Evaluation, KongsClaimedAreScoredAsTheyLie) {
    struct Case {
        const char* name;
        bool drawn;  // the fourth tile drawn (a concealed kong), or another seat's discard
        const char* kong;
    } const cases[] = {{"concealed", true, "暗杠"}, {"on a discard", false, "明杠"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CNPlayer* p = seat(0);
        p->reset();
        setHand(p, "555p 123s 456s 789m 1p");
        Sparrow* fourth = tile(handparse::parseTile("5p"), c.drawn ? 0 : 3);
        p->drawnSparrow = c.drawn ? fourth : nullptr;
        p->gang(fourth);
        ASSERT_EQ(p->gangArray.size(), 1u);
        p->drawnSparrow = nullptr;
        p->hu(tile(handparse::parseTile("1p")));
        EXPECT_TRUE(scored().count(c.kong));
    }
}

TEST_F(Evaluation, ResetClearsFlowersAndFlagsButKeepsTheLastScore) {
    CNPlayer* p = seat(0);
    scoreWith("123p 456p 789s EEE 5m", "", "5m", false);
    p->huaCount = 2;
    // Checked to be above zero, or a reset that wiped the total would go unnoticed.
    const int total = p->totalFan;
    ASSERT_GT(total, 0);
    p->reset();
    EXPECT_EQ(p->huaCount, 0);
    EXPECT_EQ(std::accumulate(std::begin(p->fanFlags), std::end(p->fanFlags), 0), 0);
    EXPECT_EQ(p->totalFan, total);
    EXPECT_EQ(p->types.size(), 1u);
}

class GuobiaoSeat : public PatternTable {};

TEST_F(GuobiaoSeat, StartsEmptyAndAsksNoBrainItHasNot) {
    CNPlayer* fresh = CNPlayer::create();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->cnAI, nullptr);
    EXPECT_EQ(fresh->huaCount, 0);
    EXPECT_EQ(fresh->menFeng, 0);
    EXPECT_EQ(fresh->quanFeng, 0);
    EXPECT_EQ(fresh->totalFan, 0);
    ASSERT_NE(fresh->curType, nullptr);
    // With a tile in hand, the null discard comes from the absent brain and not from an empty
    // hand.
    fresh->hand.pushBack(tile(1));
    EXPECT_EQ(fresh->getOutSparrow(), nullptr);
}

TEST_F(GuobiaoSeat, BrainHooksLeaveTheListsAsTheyWere) {
    CNPlayer* p = seat(1);
    setHand(p, "1123p 456s 99m");
    addMelds(p, "pung E, chi 7s");
    // The copies hold tile and meld pointers in order, so a hook that tries a claim must put back
    // the same objects in the same places.
    const std::vector<Sparrow*> hand = p->hand.plain();
    const std::vector<PENG*> pungs = p->pengArray.plain();
    const std::vector<CHI*> chows = p->chiArray.plain();
    Sparrow* offered = tile(handparse::parseTile("9m"));
    p->isPeng(offered);
    p->isChi(tile(handparse::parseTile("4p")));
    p->getChiSparrow(tile(handparse::parseTile("4p")));
    p->isGang(offered);
    p->drawnSparrow = tile(handparse::parseTile("Rd"));
    EXPECT_NE(p->getOutSparrow(), nullptr);
    EXPECT_EQ(p->hand.plain(), hand);
    EXPECT_EQ(p->pengArray.plain(), pungs);
    EXPECT_EQ(p->chiArray.plain(), chows);
}

// The brain holds its own seat wind, so setMenFeng has to update both; 55 differs from the 54 that
// the fixture gives seat 2.
TEST_F(GuobiaoSeat, SeatWindReachesTheBrain) {
    seat(2)->setMenFeng(55);
    EXPECT_EQ(seat(2)->menFeng, 55);
    EXPECT_EQ(brains.at(2)->menFeng, 55);
}

}  // namespace
