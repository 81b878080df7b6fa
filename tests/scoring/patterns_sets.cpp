// The patterns read from the sets of the hand: honours and terminals, suits and number ranges,
// chows, triplets and kongs. Each row is one rule of one pattern, with the hand that shows it.
#include <gtest/gtest.h>

#include "scoring/patterns_fixture.h"

namespace {

// A row reads: name, concealed tiles, melds, winning tile, self-drawn, predicate, answer. The hand
// has thirteen tiles less three per meld, kongs included, so EEE SSS WWW 5p is ten beside kong N.
// Several hands recur under different predicates to fix what excludes what: four wind sets rule
// out both isSanFengKe and isXiaoSiXi, yet three wind sets with a wind pair satisfy both.
// 111222333p 999s N tests the choice of reading: as triplets, 222p has no terminal, but as three
// chows 1-2-3 each set has one, so a predicate that stopped at the triplet reading would wrongly
// answer false.
const PatternCase kHonours[] = {
    {"four wind sets, one a kong", "EEE SSS WWW 5p", "kong N", "5p", false, &CNPlayer::isDaSiXi, true},
    {"four wind sets are not three", "EEE SSS WWW 5p", "kong N", "5p", false, &CNPlayer::isSanFengKe, false},
    {"four wind sets are not little four", "EEE SSS WWW 5p", "kong N", "5p", false, &CNPlayer::isXiaoSiXi, false},
    {"three wind sets and a wind pair", "EEE SSS WWW NN 12p", "", "3p", false, &CNPlayer::isXiaoSiXi, true},
    {"three wind sets", "EEE SSS WWW NN 12p", "", "3p", false, &CNPlayer::isSanFengKe, true},
    {"one dragon set", "RdRdRd 123p 456p 789s 5m", "", "5m", false, &CNPlayer::isJianKe, true},
    {"two dragon sets", "RdRdRd GrGrGr 123p 456p 5m", "", "5m", false, &CNPlayer::isShuangJianKe, true},
    {"two dragon sets are not one", "RdRdRd GrGrGr 123p 456p 5m", "", "5m", false, &CNPlayer::isJianKe, false},
    {"two dragon sets and a dragon pair", "RdRdRd GrGrGr 123p 456p Wh", "", "Wh", false, &CNPlayer::isXiaoSanYuan, true},
    {"three dragon sets", "RdRdRd GrGrGr 123p 5m", "pung Wh", "5m", false, &CNPlayer::isDaSanYuan, true},
    {"east set, east round", "EEE 123p 456p 789s 5m", "", "5m", false, &CNPlayer::isQuanFengKe, true},
    {"east set, east seat", "EEE 123p 456p 789s 5m", "", "5m", false, &CNPlayer::isMenFengKe, true},
    {"an east set is no plain wind set for east", "EEE 123p 456p 789s 5m", "", "5m", false, &CNPlayer::isYaoJiuKe, false},
    {"a north set for east", "NNN 123p 456p 789s 5m", "", "5m", false, &CNPlayer::isYaoJiuKe, true},
    {"a north set is not the round wind", "NNN 123p 456p 789s 5m", "", "5m", false, &CNPlayer::isQuanFengKe, false},
    {"a dragon set is no terminal set", "RdRdRd 123p 456p 789s 5m", "", "5m", false, &CNPlayer::isYaoJiuKe, false},
    {"a kong of nines", "123p 456p 789s 5m", "kong 9m", "5m", false, &CNPlayer::isYaoJiuKe, true},
    {"all terminals", "111p 999p 111s 999s 1m", "", "1m", false, &CNPlayer::isQingYaoJiu, true},
    {"all terminals but an honour set", "111p 999p 111s EEE 1m", "", "1m", false, &CNPlayer::isQingYaoJiu, false},
    {"terminals and honours", "111p 999s EEE NNN 1m", "", "1m", false, &CNPlayer::isHunYaoJiu, true},
    {"terminals and honours without an honour", "111p 999p 111s 999s 1m", "", "1m", false, &CNPlayer::isHunYaoJiu, false},
    {"terminals and honours without a terminal", "EEE SSS WWW NNN Rd", "", "Rd", false, &CNPlayer::isHunYaoJiu, false},
    {"a terminal or honour in each set", "123p 789s 999m NNN 1s", "", "1s", false, &CNPlayer::isQuanDaiYao, true},
    {"a chow without terminal", "234p 789s 999m NNN 1s", "", "1s", false, &CNPlayer::isQuanDaiYao, false},
    {"a pair of fives", "123p 789s 999m NNN 5s", "", "5s", false, &CNPlayer::isQuanDaiYao, false},
    {"terminals in each set by another reading", "111222333p 999s N", "", "N", false, &CNPlayer::isQuanDaiYao, true},
    {"seven pairs of honours", "EESSWWNN WhWhRdRd Gr", "", "Gr", false, &CNPlayer::isZiYiSe, true},
    {"seven pairs have no dragon set", "EESSWWNN WhWhRdRd Gr", "", "Gr", false, &CNPlayer::isShuangJianKe, false},
    {"honour pungs beside a chow", "EEE SSS 5m", "pung Rd, chi 1p", "5m", false, &CNPlayer::isZiYiSe, false},
};

// Neighbouring rows often differ in a single meld or pair, so that one tile decides the answer.
// With chi 4m the numbers stay within 4 to 6 and isQuanZhong holds; chi 5m brings in a 7 and it
// fails, which shows that the later tiles of an exposed chow count, not just its first. The kong
// row needs fourteen as its total: ten in hand, three for the kong and the winning tile. Limits
// work from both ends: isHunYiSe needs a suit as well as honours, and isQueYiMen needs exactly one
// suit absent, so a hand of bamboo and honours fails it.
const PatternCase kSuits[] = {
    {"an exposed chow 4-5-6 is medium", "456p 456s 444m 5m", "chi 4m", "5m", false, &CNPlayer::isQuanZhong, true},
    {"an exposed chow 5-6-7 is not", "456p 456s 444m 5m", "chi 5m", "5m", false, &CNPlayer::isQuanZhong, false},
    {"a dots chow 3-4-5 is reversible", "456s 888s 999p Wh", "chi 3p", "Wh", false, &CNPlayer::isTuiBuDao, true},
    {"a dots chow 4-5-6 is not", "456s 888s 999p Wh", "chi 4p", "Wh", false, &CNPlayer::isTuiBuDao, false},
    {"a bamboo chow 5-6-7 is not", "456s 888s 999p Wh", "chi 5s", "Wh", false, &CNPlayer::isTuiBuDao, false},
    {"a kong counts three tiles of its suit", "123s 456s 789s 5s", "kong 8s", "5s", false, &CNPlayer::isQingYiSe, true},
    {"all green", "234s 234s 666s 888s Gr", "", "Gr", false, &CNPlayer::isLuYiSe, true},
    {"a red dragon is not green", "234s 234s 666s RdRdRd Gr", "", "Gr", false, &CNPlayer::isLuYiSe, false},
    {"all even pungs", "222p 444p 666s 888m 2s", "", "2s", false, &CNPlayer::isQuanShuangKe, true},
    {"even pairs are not pungs", "22p 44p 66p 88p 22s 44s 6s", "", "6s", false, &CNPlayer::isQuanShuangKe, false},
    {"an honour pung is not even", "222p 444p 666s WhWhWh 8s", "", "8s", false, &CNPlayer::isQuanShuangKe, false},
    {"one suit and an east pung", "123m 456m 789m EEE 5m", "", "5m", false, &CNPlayer::isHunYiSe, true},
    {"honours alone", "EEE SSS WWW NNN Rd", "", "Rd", false, &CNPlayer::isHunYiSe, false},
    {"two suits and honours", "123m 456p 789m EEE 5m", "", "5m", false, &CNPlayer::isHunYiSe, false},
    {"bamboo and dots", "123s 456s 789p EEE 5p", "", "5p", false, &CNPlayer::isQueYiMen, true},
    {"one suit misses two", "123s 456s 789s EEE 5s", "", "5s", false, &CNPlayer::isQueYiMen, false},
    {"knitted tiles of five kinds", "ESW Rd 147m 258s 369p", "", "Gr", false, &CNPlayer::isWuMenQi, true},
    {"a white pair is an honour", "234p 345p 456s 678s Wh", "", "Wh", false, &CNPlayer::isWuZi, false},
    {"a white pair is no simple", "234p 345p 456s 678s Wh", "", "Wh", false, &CNPlayer::isDuanYao, false},
    {"a chow 1-2-3 is no simple", "123p 345p 456s 678s 5m", "", "5m", false, &CNPlayer::isDuanYao, false},
    {"a chow 1-2-3 is no honour", "123p 345p 456s 678s 5m", "", "5m", false, &CNPlayer::isWuZi, true},
    {"seven pairs of one suit", "1133557799224p", "", "4p", false, &CNPlayer::isQingYiSe, true},
    {"a five in each set", "345p 456s 567m 555m 5p", "", "5p", false, &CNPlayer::isQuanDaiWu, true},
    {"a pair of twos", "345p 456s 567m 555m 2p", "", "2p", false, &CNPlayer::isQuanDaiWu, false},
    {"an honour pung", "345p 456s 567m EEE 5p", "", "5p", false, &CNPlayer::isQuanDaiWu, false},
    {"upper tiles", "789p 789s 999m 8p", "chi 7m", "8p", false, &CNPlayer::isQuanDa, true},
    {"lower four", "123p 234s 444m 1p", "chi 1m", "1p", false, &CNPlayer::isXiaoYuWu, true},
    {"a pung of fives is not lower four", "123p 234s 555m 1p", "chi 2m", "1p", false, &CNPlayer::isXiaoYuWu, false},
};

// Chow patterns work on the sets of a reading joined with the exposed melds, not on loose tiles.
// The first row holds 112233p, enough for 1-2-3 twice, but as seven pairs it has no chows to
// compare. In the straight, 4-5-6 comes from chi 4p alone. Four same chows also read as 111s 222s
// 333s beside the exposed chow, which gives one chow instead of four, so neither reading has
// exactly three. For isLianLiu the starts lie three apart in one suit, 1p and 4p; 1p and 4s fail.
// Steps of one and of two both count for isYiSeSiBuGao and isYiSeSanBuGao.
const PatternCase kChows[] = {
    {"seven pairs have no chows", "1133557799224p", "", "4p", false, &CNPlayer::isYiBanGao, false},
    {"four same chows", "123s 123s 123s 5s", "chi 1s", "5s", false, &CNPlayer::isYiSeSiTongShun, true},
    {"four same chows are not three", "123s 123s 123s 5s", "chi 1s", "5s", false, &CNPlayer::isYiSeSanTongShun, false},
    {"an exposed chow completes the straight", "123p 789p EEE 5m", "chi 4p", "5m", false, &CNPlayer::isQingLong, true},
    {"chows six apart in two suits", "123p 456s 789m EEE 5m", "", "5m", false, &CNPlayer::isLianLiu, false},
    {"chows six apart in one suit", "123p 456p 789m EEE 5m", "", "5m", false, &CNPlayer::isLianLiu, true},
    {"four chows and an honour pair", "123p 456p 789s 234m E", "", "E", false, &CNPlayer::isPingHe, false},
    {"four chows and a suit pair", "123p 456p 789s 234m 5m", "", "5m", false, &CNPlayer::isPingHe, true},
    {"edge chows, pair of five dots", "123m 789m 123s 789s 5p", "", "5p", false, &CNPlayer::isSanSeShuangLongHui, true},
    {"edge chows, the pair in their suit", "123m 789m 123s 789s 5m", "", "5m", false, &CNPlayer::isSanSeShuangLongHui, false},
    {"twin edge chows of one suit", "123m 789m 789m 5m", "chi 1m", "5m", false, &CNPlayer::isYiSeShuangLongHui, true},
    {"four chows stepping by one", "123p 234p 345p 456p 9s", "", "9s", false, &CNPlayer::isYiSeSiBuGao, true},
    {"four chows stepping by two", "123p 345p 567p 789p 5s", "", "5s", false, &CNPlayer::isYiSeSiBuGao, true},
    {"three chows stepping by two", "123p 345p 567p EEE 5s", "", "5s", false, &CNPlayer::isYiSeSanBuGao, true},
    {"three chows stepping by one", "234p 345p 456p EEE 5s", "", "5s", false, &CNPlayer::isYiSeSanBuGao, true},
    {"three suits stepping", "123p 234s 345m EEE 5m", "", "5m", false, &CNPlayer::isSanSeSanBuGao, true},
    {"three suits through", "123p 456s 789m EEE 5m", "", "5m", false, &CNPlayer::isHuaLong, true},
    {"three suits, one chow", "123p 123s 123m EEE 5m", "", "5m", false, &CNPlayer::isSanSeSanTongShun, true},
    {"the same chow in two suits", "123p 123s 789m EEE 5m", "", "5m", false, &CNPlayer::isXiXiangFeng, true},
    {"the same chow twice", "123p 123p 789m EEE 5m", "", "5m", false, &CNPlayer::isYiBanGao, true},
    {"edge chows of one suit", "123p 789p 456s EEE 5m", "", "5m", false, &CNPlayer::isLaoShaoFu, true},
    {"edge chows of two suits", "123p 789s 456s EEE 5m", "", "5m", false, &CNPlayer::isLaoShaoFu, false},
};

// Exclusion differs by pattern here and has to be kept row by row: two exposed kongs deny
// isMingGang, while four step triplets still hold three, and one number in three suits still holds
// two. Exposed and concealed kongs are counted apart, so one of each satisfies isMingGang and
// isAnGang together, but isSanGang adds both kinds. A triplet completed by a discard stays
// concealed: 33m with 3m joins 111p and 222s for isSanAnKe. isSiGuiYi wants a triplet among the
// four: pung 5p with the 5 of 3-4-5 holds, but a pair of 5p and two chows does not.
const PatternCase kTriplets[] = {
    {"seven pairs with four of a code", "1111p 33p 55p 77p 99p 2s", "", "2s", false, &CNPlayer::isSiGuiYi, false},
    {"a triplet finished on a discard is concealed", "111p 222s 33m 456m 99p", "", "3m", false, &CNPlayer::isSanAnKe, true},
    {"four concealed kongs are concealed triplets", "5m", "ckong 1m, ckong 1s, ckong 3s, ckong 2m", "5m", true, &CNPlayer::isSiAnKe, true},
    {"four concealed kongs", "5m", "ckong 1m, ckong 1s, ckong 3s, ckong 2m", "5m", true, &CNPlayer::isSiGang, true},
    {"two concealed kongs", "345m 456s 7p", "ckong 2m, ckong 8p", "7p", false, &CNPlayer::isShuangAnGang, true},
    {"two concealed kongs are not one", "345m 456s 7p", "ckong 2m, ckong 8p", "7p", false, &CNPlayer::isAnGang, false},
    {"an exposed and a concealed kong: open", "345m 678p 9s", "kong 2s, ckong 6m", "9s", false, &CNPlayer::isMingGang, true},
    {"an exposed and a concealed kong: closed", "345m 678p 9s", "kong 2s, ckong 6m", "9s", false, &CNPlayer::isAnGang, true},
    {"two exposed kongs are not one", "345m 678p 9s", "kong 2s, kong 6m", "9s", false, &CNPlayer::isMingGang, false},
    {"two exposed kongs", "345m 678p 9s", "kong 2s, kong 6m", "9s", false, &CNPlayer::isShuangMingGang, true},
    {"three kongs", "345m 9s", "kong 2s, kong 6m, ckong 7p", "9s", false, &CNPlayer::isSanGang, true},
    {"one number in three suits", "555p 555s 555m 123p 9s", "", "9s", false, &CNPlayer::isSanTongKe, true},
    {"one number in three suits holds two", "555p 555s 555m 123p 9s", "", "9s", false, &CNPlayer::isShuangTongKe, true},
    {"four melds with a concealed kong", "6p", "chi 2m, pung 7p, pung 5s, ckong 8m", "6p", false, &CNPlayer::isQuanQiuRen, true},
    {"four melds, self-drawn", "6p", "chi 2m, pung 7p, pung 5s, ckong 8m", "6p", true, &CNPlayer::isQuanQiuRen, false},
    {"a pung of a tile in a concealed chow", "345p 678s 999m 2p", "pung 5p", "2p", false, &CNPlayer::isSiGuiYi, true},
    {"a pair and two chows of one tile", "345p 345p 789s EEE 5p", "", "5p", false, &CNPlayer::isSiGuiYi, false},
    {"all pungs", "111p 222s 333m 999s 5p", "", "5p", false, &CNPlayer::isPengPengHe, true},
    {"pungs beside a chow", "111p 222s 333m 5p", "chi 7s", "5p", false, &CNPlayer::isPengPengHe, false},
    {"four undeclared tiles are no pung", "1111p 222s 333m 999s", "", "5p", false, &CNPlayer::isPengPengHe, false},
    {"four step triplets", "111p 222p 333p 444p 5s", "", "5s", false, &CNPlayer::isYiSeSiJieGao, true},
    {"four step triplets hold three", "111p 222p 333p 444p 5s", "", "5s", false, &CNPlayer::isYiSeSanJieGao, true},
    {"step triplets over three suits", "444m 555p 666s 22m 78p", "", "9p", false, &CNPlayer::isSanSeSanJieGao, true},
    {"step triplets over two suits", "444m 555p 666m 22m 78p", "", "9p", false, &CNPlayer::isSanSeSanJieGao, false},
    {"concealed, self-drawn", "123p 456p 789s 5m", "ckong E", "5m", true, &CNPlayer::isBuQiuRen, true},
    {"concealed, on a discard", "123p 456p 789s 5m", "ckong E", "5m", false, &CNPlayer::isMenQianQing, true},
    {"an exposed kong is no concealment", "123p 456p 789s 5m", "kong E", "5m", false, &CNPlayer::isMenQianQing, false},
};

// Googletest builds a new fixture for each TEST_F, so nothing carries over between the four table
// tests. Within one test the rows share seat 0 and depend on winWith resetting it before the next
// hand is set.
class SetPatterns : public PatternTable {};

// The array overload of expectAll takes the row count from the table's type, so a row added to a
// table is run with no count to update. A failed row is reported by EXPECT_EQ and the rows after
// it still run.
TEST_F(SetPatterns, HonoursAndTerminals) { expectAll(kHonours); }
TEST_F(SetPatterns, SuitsAndRanges) { expectAll(kSuits); }
TEST_F(SetPatterns, Chows) { expectAll(kChows); }
TEST_F(SetPatterns, TripletsKongsAndConcealment) { expectAll(kTriplets); }

// The hand is the one kChows uses for four chows stepping by one, starting at 1p, 2p, 3p and 4p,
// where isYiSeSiBuGao holds. Taking the winning tile away must turn that answer to false, so the
// predicate has to look at the tile itself and not rely on records being there.
TEST_F(SetPatterns, AFourStepHandNeedsItsWinningTile) {
    winWith("123p 234p 345p 456p 9s", "", "9s", false);
    // This must follow winWith, which stores the winning tile and decomposes the hand. Cleared
    // earlier, the tile would simply be set again; cleared here, the state is a decomposed hand
    // without a winning tile.
    seat(0)->winningSparrow = nullptr;
    EXPECT_FALSE(seat(0)->isYiSeSiBuGao());
    // The same hand is made of chows, so false is the answer here too, and the call has to reach
    // it with a null winning tile.
    EXPECT_FALSE(seat(0)->isPengPengHe());
}

}  // namespace
