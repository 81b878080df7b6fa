// The pattern keep-values of the discard choice, one table of lists with their values.
#include <gtest/gtest.h>

#include <functional>

#include "MeldFixtures.h"
#include "ai/KeepValues.h"

namespace {

using KeepValue = std::function<float(const std::vector<int>&, const MeldCodes&, int)>;

// The five special-shape values take no melds.
KeepValue shape(float (*f)(const std::vector<int>&, int)) {
    // The lambda copies the function pointer and ignores its melds argument, so functions of both
    // signatures fit the one value column. A declared meld written in such a row would have no
    // effect on the result.
    return [f](const std::vector<int>& list, const MeldCodes&, int t) { return f(list, t); };
}

// One row of the table, filled by position. The tile strings are all plain character pointers, so
// pungs and chows written in each other's place still compile and only show up as a wrong value.
// The strings stay unparsed until the row's test runs.
struct KeepCase {
    // A label for the test output; it is never handed to the value function.
    const char* pattern;
    KeepValue value;
    // Tiles may be written in any order because the test sorts them before the call. Nothing here
    // checks the length: "123p 5p E" is a valid row of five tiles, with two more chows declared
    // beside it.
    const char* list;  // the candidate list, the tile t among them
    const char* t;
    // Read in threes, so "888s 555p" is two pungs. An empty string means none, here and in the
    // next two fields.
    const char* pungs;
    const char* chows;
    // Read in fours, so "2222m" is one kong.
    const char* kongs;
    // Compared without tolerance, so the product has to round to the very float the function
    // returns. Changing the order or precision of the arithmetic on either side can fail a row.
    float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeepCase; without it a failure would print the row as raw bytes. Melds are left out, which means
// rows such as the upper tiers ones, all with the same list, are told apart by their pattern text.
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.pattern << ": " << c.list << " t=" << c.t; }

// Most non-zero results are written as a weight times a count, and the zero rows mark where a
// pattern stops counting. Four pairs give 1.7f * 8, and so do four pairs beside the triplet 555m,
// so the triplet adds nothing. In "123p 456m 7s 456s 789m" the arrangement 123p, 456m, 789s finds
// seven tiles and gives 1.6 * 2, although 123p, 456s, 789m would find all nine, worth 1.6 * 4 in
// the rows above it.
const KeepCase kCases[] = {
    {"seven pairs", shape(KeepValues::getQiDuiScore), "11p 22p 33s 44m 567m E S W", "5m", "", "", "", 1.7f * 8},
    {"seven pairs keep a triplet", shape(KeepValues::getQiDuiScore), "11p 22p 33s 44m 555m S W", "5m", "", "", "", 1.7f * 8},
    {"seven pairs leave a pair", shape(KeepValues::getQiDuiScore), "11p 22p 33s 44m 567m E S W", "1p", "", "", "", 0},
    {"four of a kind is two pairs", shape(KeepValues::getQiDuiScore), "1111p 33s 44m 567m E S W", "E", "", "", "", 1.7f * 8},
    {"three pairs are too few", shape(KeepValues::getQiDuiScore), "11p 22p 33s 4567m E S W N", "E", "", "", "", 0},

    {"thirteen orphans, single", shape(KeepValues::getShiSanYaoScore), "119p 19s 19m E S W 5678p", "E", "", "", "", 17.6f * 3},
    {"thirteen orphans, pair", shape(KeepValues::getShiSanYaoScore), "119p 19s 19m E S W 5678p", "1p", "", "", "", 12.6f * 3},
    {"thirteen orphans, a middle tile", shape(KeepValues::getShiSanYaoScore), "119p 19s 19m E S W 5678p", "5p", "", "", "", 0},
    {"thirteen orphans, eight kinds", shape(KeepValues::getShiSanYaoScore), "119p 19s 19m E S 45678p", "E", "", "", "", 0},

    {"knitted", shape(KeepValues::getQuanBuKaoScore), "147m 258s 369p E S W N Wh", "N", "", "", "", 10.0f * 7},
    {"knitted, a suit tile", shape(KeepValues::getQuanBuKaoScore), "147m 258s 369p E S W N Wh", "5s", "", "", "", 10.0f * 7},
    {"knitted, whatever the value", shape(KeepValues::getQuanBuKaoScore), "147m 257s 369p E S W N Wh", "7s", "", "", "", 10.0f * 6},
    {"knitted, a pair", shape(KeepValues::getQuanBuKaoScore), "147m 258s 36p E E W N Wh", "E", "", "", "", 0},
    {"knitted, no arrangement", shape(KeepValues::getQuanBuKaoScore), "2356p 89s 3m E S W N Wh Rd Gr", "Rd", "", "", "", 10},
    {"knitted, too few", shape(KeepValues::getQuanBuKaoScore), "147m E S W N 5555p 66p", "N", "", "", "", 0},
    {"seven honours knitted", shape(KeepValues::getQiXingBuKaoScore), "147m 25s 36p E S W N Wh Rd Gr", "Gr", "", "", "", 15.0f * 7},
    {"seven honours knitted needs them all", shape(KeepValues::getQiXingBuKaoScore), "147m 258s 369p E S W N Wh", "N", "", "", "", 0},
    {"seven honours knitted, no arrangement", shape(KeepValues::getQiXingBuKaoScore), "2356p 89s 3m E S W N Wh Rd Gr", "Rd", "", "", "", 5},
    {"knitted straight is never kept", shape(KeepValues::getZuHeLongScore), "147m 258s 369p E S W N Wh", "N", "", "", "", 0},

    {"pure straight", KeepValues::getQingLongScore, "123456789p 11s 2m E", "5p", "", "", "", 3.2f * 4},
    {"pure straight with a declared 1-2-3", KeepValues::getQingLongScore, "456789p 11s 2m E", "5p", "", "123p", "", 3.2f * 4},
    {"pure straight: a 2-3-4 chow adds nothing", KeepValues::getQingLongScore, "56789p 11s 2m E", "5p", "", "234p", "", 0},
    {"pure straight, t held twice", KeepValues::getQingLongScore, "1234556789p 1s 2m E", "5p", "", "", "", 0},
    {"pure straight, an honour", KeepValues::getQingLongScore, "123456789p 11s 2m E", "E", "", "", "", 0},

    {"mixed straight", KeepValues::getHuaLongScore, "123p 456m 789s 11s 5p E", "2p", "", "", "", static_cast<float>(1.6 * 4)},
    {"mixed straight, suits the other way", KeepValues::getHuaLongScore, "123p 456s 789m 11s 5p E", "2p", "", "", "", static_cast<float>(1.6 * 4)},
    {"mixed straight: the first arrangement decides", KeepValues::getHuaLongScore, "123p 456m 7s 456s 789m", "2p", "", "", "", static_cast<float>(1.6 * 2)},
    {"mixed straight from declared chows", KeepValues::getHuaLongScore, "123p 5p E", "2p", "", "456m 789s", "", static_cast<float>(1.6 * 4)},

    {"mixed triple chow", KeepValues::getSanSeSanTongShunScore, "456p 456s 456m 1s E", "4p", "", "", "", static_cast<float>(1.6 * 4)},
    {"mixed triple chow: the first placement decides", KeepValues::getSanSeSanTongShunScore, "345p 345s 345m 1s E", "4p", "", "", "", static_cast<float>(1.6 * 1)},
    {"mixed triple chow, t held twice", KeepValues::getSanSeSanTongShunScore, "4456p 456s 456m 1s", "4p", "", "", "", 0},

    {"mixed shifted chows", KeepValues::getSanSeSanBuGaoScore, "345p 456s 567m 1s E", "5p", "", "", "", 1.6f * 5},
    {"mixed shifted chows never start at 1 or 2", KeepValues::getSanSeSanBuGaoScore, "123p 234s 345m 1s E", "2p", "", "", "", 0},

    {"upper tiers", KeepValues::getDaYuWuScore, "6789p 6789s 789m E", "6p", "", "", "", 20},
    {"upper tiers, a declared pung", KeepValues::getDaYuWuScore, "6789p 6789s 789m E", "6p", "666m", "", "", 35},
    {"upper tiers, a low chow", KeepValues::getDaYuWuScore, "6789p 6789s 789m E", "6p", "", "123p", "", 0},
    {"upper tiers, an honour", KeepValues::getDaYuWuScore, "6789p 6789s 789m E", "E", "", "", "", 0},
    {"lower tiers", KeepValues::getXiaoYuWuScore, "1234p 1234s 123m E", "4s", "", "", "", 20},
    {"lower tiers, a declared kong", KeepValues::getXiaoYuWuScore, "1234p 1234s 123m E", "4s", "", "", "3333m", 35},

    {"all even pungs", KeepValues::getQuanShuangKeScore, "222p 444s 666m 88p", "8p", "888s", "", "2222m", 4.8f * 2},
    {"all even pungs, too few", KeepValues::getQuanShuangKeScore, "222p 444s 666m 88p", "8p", "888s", "", "", 0},
    {"all even pungs, an odd pung", KeepValues::getQuanShuangKeScore, "222p 444s 666m 88p", "8p", "888s 555p", "", "2222m", 0},
    {"all even pungs, a chow", KeepValues::getQuanShuangKeScore, "222p 444s 666m 88p", "8p", "888s", "234p", "2222m", 0},
    {"all even pungs, four of a kind", KeepValues::getQuanShuangKeScore, "2222p 444s 66m 88p", "8p", "888s", "", "4444m", 4.8f * 3},

    {"all terminals and honours", KeepValues::getHunYaoJiuScore, "EEE 9999m 1s", "1s", "111p 999s", "", "", 9.6f * 2},
    {"all terminals and honours, a middle pung", KeepValues::getHunYaoJiuScore, "EEE 9999m 1s", "1s", "111p 555s", "", "", 0},
    {"all terminals and honours, a middle t", KeepValues::getHunYaoJiuScore, "EEE 9999m 5s", "5s", "111p 999s", "", "", 0},

    {"all green", KeepValues::getLuYiSeScore, "66s 888s Gr Gr Gr 2s", "Gr", "", "234s", "", 17.6f * 3},
    {"all green: 3-4-5 starts green", KeepValues::getLuYiSeScore, "66s 888s Gr Gr Gr 2s", "Gr", "", "345s", "", 17.6f * 3},
    {"all green: 4-5-6 does not", KeepValues::getLuYiSeScore, "66s 888s Gr Gr Gr 2s", "Gr", "", "456s", "", 0},
    {"all green, t not green", KeepValues::getLuYiSeScore, "66s 888s Gr Gr Gr 5s", "5s", "", "234s", "", 0},

    {"all honours", KeepValues::getZiYiSeScore, "WWW NNN Rd Rd", "N", "EEE SSS", "", "Wh Wh Wh Wh", 12.8f * 3},
    {"all honours, too few", KeepValues::getZiYiSeScore, "WWW NNN Rd Rd", "N", "EEE SSS", "", "", 0},
    {"all honours, a suit pung", KeepValues::getZiYiSeScore, "WWW NNN Rd Rd", "N", "EEE 555p", "", "Wh Wh Wh Wh", 0},

    {"five types", KeepValues::getWuMenQiScore, "123p 456s 789m E Rd", "Rd", "", "", "", 5},
    {"five types, t a suit tile", KeepValues::getWuMenQiScore, "123p 5s 789m E Rd", "5s", "", "", "", 5},
    {"five types, t held twice", KeepValues::getWuMenQiScore, "123p 456s 789m E Rd Rd", "Rd", "", "", "", 0},
    {"five types, t's kind held", KeepValues::getWuMenQiScore, "123p 456s 789m E Rd Wh", "Rd", "", "", "", 0},
    {"five types, a kind missing", KeepValues::getWuMenQiScore, "123p 456s E Rd", "Rd", "", "", "", 0},
    {"five types from a declared chow", KeepValues::getWuMenQiScore, "123p 456s E Rd", "Rd", "", "789m", "", 5},
    {"five types, characters missing beside the melds", KeepValues::getWuMenQiScore, "123p 5s", "5s", "EEE", "", "Gr Gr Gr Gr", 0},
    {"five types, every kind declared", KeepValues::getWuMenQiScore, "123p 5s", "5s", "EEE 999m", "", "Gr Gr Gr Gr", 5},
};

// Holds no state, so rows cannot affect each other through it. Under the plain name KeepValues it
// would hide the tested functions from the code below.
class KeepValues_ : public ::testing::TestWithParam<KeepCase> {};

// Turns the row's three meld strings into the form the value functions take: one tile code for a
// pung or kong, three for a chow.
MeldCodes meldsOf(const KeepCase& c) {
    MeldCodes m;
    // The three tiles of a pung are equal, so the first stands for the set: "111p 999s" leaves the
    // codes of 1p and 9s.
    for (const auto& p : fixtures::melds(c.pungs)) m.pungs.push_back(p.a);
    // The tiles keep the order they are written in, as nothing sorts them; rows therefore write
    // chows from low to high.
    for (const auto& ch : fixtures::melds(c.chows)) m.chows.push_back({ch.a, ch.b, ch.c});
    // Kongs cannot go through fixtures::melds, which cuts every three tiles: with two kongs, its
    // second group would start on the fourth tile of the first.
    const std::vector<int> kongTiles = handparse::parseTiles(c.kongs);
    // Adding to i rather than subtracting from the unsigned size keeps an empty list from wrapping
    // round. For "2222m" the test is 3 < 4, then 7 < 4, so one code is stored; fewer than four
    // leftover tiles are dropped.
    for (size_t i = 0; i + 3 < kongTiles.size(); i += 4) m.kongs.push_back(kongTiles[i]);
    return m;
}

TEST_P(KeepValues_, GiveThePatternsValue) {
    const KeepCase& c = GetParam();
    // The tile t is passed on its own and also stays in the list, so the functions see the hand
    // before the discard.
    EXPECT_EQ(c.value(fixtures::sortedTiles(c.list), meldsOf(c), handparse::parseTile(c.t)), c.expected);
}

// Each row becomes a test named by its index, so a row inserted in the middle renumbers those
// after it. Without this line no row would run.
INSTANTIATE_TEST_SUITE_P(Patterns, KeepValues_, ::testing::ValuesIn(kCases));

}  // namespace
