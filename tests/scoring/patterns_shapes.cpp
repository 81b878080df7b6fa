// The special shapes, the win test's tile count, and the decomposition's records and their order
// on the worked examples the rules give.
#include <gtest/gtest.h>

#include "scoring/patterns_fixture.h"

namespace {

// Counting by code decides these shapes. 1111p passes isQiDui as two pairs, but a chain needs
// seven different neighbouring numbers, so 1111223344556p with 6p, which runs from 1 to 6, fails.
// The knitted shapes split numbers into 1-4-7, 2-5-8 and 3-6-9 and give each suit a different
// group: with 147m and 258s, dots must come from 3-6-9, so 3p and 9p both fit, while 136p mixes
// two groups. isZuHeLong also needs the remaining five tiles to form a set and a pair: RdRd 34m
// with 5m does, RdRd 35m with 8m does not.
const PatternCase kShapes[] = {
    {"four of a code count as two pairs", "1111p 33p 55p 77p 99p 2s", "", "2s", false, &CNPlayer::isQiDui, true},
    {"four of a code break the chain", "1111223344556p", "", "6p", false, &CNPlayer::isLianQiDui, false},
    {"three of a code are no pairs", "111p 3355p 77p 99p 22s", "", "1s", false, &CNPlayer::isQiDui, false},
    {"a chain of pairs", "2233445566778s", "", "8s", false, &CNPlayer::isLianQiDui, true},
    {"a chain with a gap", "1122334455668s", "", "8s", false, &CNPlayer::isLianQiDui, false},
    {"a chain over two suits", "8899p 112233445s", "", "5s", false, &CNPlayer::isLianQiDui, false},
    {"thirteen orphans with a second north", "19m 19p 19s ESWN WhRdGr", "", "N", false, &CNPlayer::isShiSanYao, true},
    {"thirteen orphans and a simple", "19m 19p 19s ESWN WhRdGr", "", "5p", false, &CNPlayer::isShiSanYao, false},
    {"nine gates on any dot", "1112345678999p", "", "5p", false, &CNPlayer::isJiuLianBaoDeng, true},
    {"nine gates on its own terminal", "1112345678999p", "", "9p", true, &CNPlayer::isJiuLianBaoDeng, true},
    {"nine gates on another suit", "1112345678999p", "", "5s", false, &CNPlayer::isJiuLianBaoDeng, false},
    {"nine gates after a concealed kong", "1112345678999p", "ckong 5s", "5p", false, &CNPlayer::isJiuLianBaoDeng, false},
    {"seven honours with a 3 of dots", "ESWN WhRdGr 147m 258s", "", "3p", false, &CNPlayer::isQiXingBuKao, true},
    {"seven honours with a 9 of dots", "ESWN WhRdGr 147m 258s", "", "9p", false, &CNPlayer::isQiXingBuKao, true},
    {"seven honours over two groups in a suit", "ESWN WhRdGr 258m 136p", "", "4s", false, &CNPlayer::isQiXingBuKao, false},
    {"seven honours with one repeated", "ESWN WhRd E 147m 258s", "", "3p", false, &CNPlayer::isQiXingBuKao, false},
    {"honours and knitted", "ESW Rd 147m 258s 369p", "", "Gr", false, &CNPlayer::isQuanBuKao, true},
    {"honours and knitted hold the straight", "ESW Rd 147m 258s 369p", "", "Gr", false, &CNPlayer::isQuanBukaoLong, true},
    {"one rank in two suits", "ESW RdGr 147m 258s 36p", "", "4p", false, &CNPlayer::isQuanBuKao, false},
    {"an honour held twice", "ESW Rd 147m 258s 369p", "", "E", false, &CNPlayer::isQuanBuKao, false},
    {"knitted straight, pair and chow", "147m 258s 369p RdRd 34m", "", "5m", false, &CNPlayer::isZuHeLong, true},
    {"knitted straight and five loose tiles", "147m 258s 369p RdRd 35m", "", "8m", false, &CNPlayer::isZuHeLong, false},
    {"knitted straight beside an exposed pung", "147m 258s 369p Rd", "pung E", "Rd", false, &CNPlayer::isZuHeLong, true},
};

class SpecialShapes : public PatternTable {};

TEST_F(SpecialShapes, FollowTheirCounting) {
    expectAll(kShapes);
}

// The form without arguments takes the fourteenth tile from winningSparrow and answers false when
// there is none; the list form never needs it.
TEST_F(SpecialShapes, EvaluationFormsNeedAWinningTile) {
    CNPlayer* p = seat(0);
    winWith("2233445566778s", "", "8s", false);
    p->winningSparrow = nullptr;
    EXPECT_FALSE(p->isQiDui());
    EXPECT_FALSE(p->isLianQiDui());
    EXPECT_FALSE(p->isJiuLianBaoDeng());
    // The list forms judge whatever list they are given.
    std::vector<Sparrow*> list(p->hand.begin(), p->hand.end());
    // The hand holds thirteen tiles, so the second 8s is added by hand. It is a new tile object,
    // which shows that pairs are matched by code.
    list.push_back(tile(handparse::parseTile("8s")));
    EXPECT_TRUE(p->isQiDui(list));
}

class WinTest : public PatternTable {};

// The total has to be fourteen with the tested tile: 10 in hand + 3 + 1 passes, and 11 + 3 + 1 is
// one too many. With two kongs, 7 + 6 + 1 passes, where counting four tiles per kong would give
// sixteen.
TEST_F(WinTest, CountsAKongAsThreeTiles) {
    CNPlayer* p = seat(0);
    setHand(p, "123p 456p 789p 5p");
    addMelds(p, "pung E");
    EXPECT_TRUE(p->canHu(tile(handparse::parseTile("5p"))));
    setHand(p, "123p 456p 789p 55p");
    EXPECT_FALSE(p->canHu(tile(handparse::parseTile("5p"))));
    setHand(p, "123p 456p 5p");
    // Left in place, the pung from the first step would bring the last total to seventeen.
    p->pengArray.clear();
    addMelds(p, "kong E, ckong S");
    EXPECT_TRUE(p->canHu(tile(handparse::parseTile("5p"))));
}

// Empty records do not mean a lost hand: these pairs cannot be split into four sets and a pair,
// and canHu still accepts them.
TEST_F(WinTest, SevenPairsThatDoNotSplitWinAsAShape) {
    CNPlayer* p = seat(0);
    Sparrow* red = winWith("1133557799p EE Rd", "", "Rd", false);
    EXPECT_TRUE(p->canHu(red));
    EXPECT_TRUE(p->types.empty());
}

TEST_F(WinTest, ChangesNothing) {
    CNPlayer* p = seat(0);
    Sparrow* w = winWith("123p 456p 789p 111s 5m", "", "5m", false);
    const size_t records = p->types.size();
    // With the stored tile gone, canHu can use just its argument, and a tile it left behind in
    // winningSparrow would show in the checks below.
    p->winningSparrow = nullptr;
    EXPECT_TRUE(p->canHu(w));
    EXPECT_EQ(p->hand.size(), 13u);
    EXPECT_EQ(p->winningSparrow, nullptr);
    EXPECT_EQ(p->types.size(), records);
}

// Records as codes: the pair, then the triplets and the chow starts of the found sets.
std::string describe(const TypeContainer* t) {
    std::string out = handparse::formatTile(t->jiang[0]->code) + " |";
    for (const PENG* k : t->keList) out += " " + handparse::formatTile(k->first->code) + "x3";
    for (const CHI* s : t->shunList) out += " " + handparse::formatTile(s->first->code) + "+";
    return out;
}

// Keeps the order of the records, so the comparisons below fail on a changed order, a missing
// reading or a duplicate as well as on a wrong set.
std::vector<std::string> records(const CNPlayer* p) {
    std::vector<std::string> out;
    for (const TypeContainer* t : p->types) out.push_back(describe(t));
    return out;
}

class Decomposition : public PatternTable {};

TEST_F(Decomposition, TripletsAreFoundBeforeChows) {
    winWith("111222333s 5p 789m", "", "5p", false);
    EXPECT_EQ(records(seat(0)), (std::vector<std::string>{"5p | 1sx3 2sx3 3sx3 7m+", "5p | 1s+ 1s+ 1s+ 7m+"}));
}

// With 2p as the pair, 111p 2p 333p 444p 55p leaves 111p, 2-3-4 and 3-4-5 twice. With 5p, four
// triplets come first, then 111p with three chows from 2p, then 444p with three from 1p.
TEST_F(Decomposition, PairsComeInAscendingOrder) {
    winWith("1112223334445p", "", "5p", false);
    EXPECT_EQ(records(seat(0)), (std::vector<std::string>{"2p | 1px3 2p+ 3p+ 3p+", "5p | 1px3 2px3 3px3 4px3",
                                                          "5p | 1px3 2p+ 2p+ 2p+", "5p | 4px3 1p+ 1p+ 1p+"}));
}

// These tiles would also split, as 1-2-3 twice, 4-5-6 twice and a pair of 7p. The special shape
// takes precedence and stops the split from being recorded.
TEST_F(Decomposition, ASpecialShapeLeavesNoRecord) {
    winWith("1122334455667p", "", "7p", false);
    EXPECT_TRUE(seat(0)->types.empty());
}

TEST_F(Decomposition, CopiesTheMeldsIntoEveryRecord) {
    CNPlayer* p = seat(0);
    winWith("111222333s 5p", "chi 7m", "5p", false);
    ASSERT_EQ(p->types.size(), 2u);
    for (const TypeContainer* t : p->types) {
        ASSERT_EQ(t->chiList.size(), 1u);
        EXPECT_NE(t->chiList[0], p->chiArray[0]);  // a copy of the record on the same tiles
        EXPECT_EQ(t->chiList[0]->first, p->chiArray[0]->first);
    }
}

// A call without a winning tile leaves both earlier readings standing, so records may belong to a
// previous tile; set winningSparrow before decomposing.
TEST_F(Decomposition, WithoutAWinningTileKeepsTheLastRecords) {
    CNPlayer* p = seat(0);
    winWith("111222333s 5p 789m", "", "5p", false);
    p->winningSparrow = nullptr;
    p->getSparrowType();
    EXPECT_EQ(p->types.size(), 2u);
}

}  // namespace
