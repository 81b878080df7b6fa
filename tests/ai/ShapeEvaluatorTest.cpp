// The hand-shape score and the pung and chow scores against the values the game's rules give,
// compared exactly in single precision, for the fast form and the literal search alike.
#include <gtest/gtest.h>

#include "MeldFixtures.h"
#include "ai/ShapeEvaluator.h"
#include "eng/Log.h"

namespace {

constexpr int kEast = 52;

struct ShapeCase {
    const char* hand;
    const char* chows;
    const char* pungs;
    int seatWind;
    float expected;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << '"' << c.hand << "\" with [" << c.chows << "] [" << c.pungs << ']'; }

const ShapeCase kShapeCases[] = {
    {"", "", "", 0, 0.0f},
    {"5p", "", "", 0, 1.0f},
    {"E", "", "", kEast, 1.1f},
    {"E", "", "", 0, 0.9f},
    {"Rd", "", "", 0, 0.9f},
    {"12p", "", "", 0, 8.0f},
    {"45p", "", "", 0, 7.0f},
    {"46p", "", "", 0, 5.0f},
    {"25p", "", "", 0, 3.0f},
    {"19p", "", "", 0, 2.2f},
    {"55p", "", "", 0, 8.0f},
    {"11p", "", "", 0, 9.0f},  // a terminal's pung score is 1, two thirds of it below 1
    {"EE", "", "", kEast, 10.0f},
    {"EE", "", "", 0, 9.0f},
    {"Rd Rd", "", "", 0, 8.0f},
    {"345p", "", "", 0, 18.0f},
    {"777p", "", "", 0, 21.0f},
    {"999p", "", "", 0, 22.0f},
    {"1p 5s 9m", "", "", 0, 3.0f},  // no split beats the floor of 3
    {"15p 9s", "", "", 0, 3.6f},    // the bamboo 9 alone plus dots 1 and 5 at 2.6
    {"1239p", "", "", 0, 19.0f},
    {"112233p", "", "", 0, 37.0f},  // the second 1-2-3 scores 19 with the first recorded
    {"EE", "", "SSS WWW NNN", 0, 23.0f},
    {"Wh Wh", "", "Rd Rd Rd Gr Gr Gr", 0, 23.0f},
    // Two wind pungs: two thirds of 40 plus 8 beats the three-pung value of 23.
    {"EE", "", "SSS WWW", 0, 80.0f / 3 + 8},
    // Two different winds: the seat wind first counts 1.1, the second 0.9.
    {"ES", "", "", kEast, 2.0f},
    {"ES", "", "", 53, 0.9f + 0.95f},
    // No pair and no chow: the partial chows earn a third of their chow scores.
    {"13p 5s E", "", "", 0, 3.9f},
    {"13p 5s E", "123p", "", 0, 3.9f + 1.0f / 3},
};

class ShapeScore : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeScore, FastAndLiteralGiveTheRulesValue) {
    const ShapeCase& c = GetParam();
    const std::vector<int> hand = fixtures::sortedTiles(c.hand);

    ShapeEvaluator evaluator;
    evaluator.setWinds(c.seatWind, 0);
    MeldTally tally = fixtures::tally(c.chows, c.pungs);
    const uint64_t before = tally.recordKey();
    EXPECT_EQ(evaluator.getSparrowsMaxScore(TileCounts(hand), tally), c.expected) << c.hand;
    EXPECT_EQ(tally.recordKey(), before) << "the tally is left as it was given";

    reference::Brain literal = fixtures::brain(c.chows, c.pungs, c.seatWind);
    EXPECT_EQ(literal.getSparrowsMaxScore(hand), c.expected) << c.hand;
    EXPECT_TRUE(literal.shunList.empty() && literal.keList.empty());
}

INSTANTIATE_TEST_SUITE_P(Rules, ShapeScore, testing::ValuesIn(kShapeCases));

struct MeldScoreCase {
    const char* tile;  // the pung's tile, or the chow's first tile
    const char* chows;
    const char* pungs;
    float expected;
};

void PrintTo(const MeldScoreCase& c, std::ostream* os) { *os << c.tile << " with [" << c.chows << "] [" << c.pungs << ']'; }

const MeldScoreCase kPungCases[] = {
    {"E", "", "SSS WWW NNN", 44},
    {"E", "", "SSS WWW", 40},
    {"E", "", "SSS", 0},
    {"Wh", "", "Rd Rd Rd Gr Gr Gr", 44},
    {"Wh", "", "Rd Rd Rd", 0},
    {"5p", "", "222p 333p 444p", 40},  // four in a row
    {"5p", "", "444p 666p", 36},       // three in a row
    {"5p", "", "555s 555m", 24},       // the same number in three suits
    {"5p", "", "444s 666m", 12},       // three in a row across the suits
    {"5p", "", "666s 444m", 12},
    {"5p", "", "111s 999m EEE", 9},    // a fourth set
    {"5p", "", "555s", 1},
    {"1p", "", "", 1},
    {"9p", "", "", 1},
    {"5p", "", "", 0},
    // Runs stay inside 1 to 9: the next suit's low numbers are not the tile's 10 and 11.
    {"9s", "", "888s 111m", 1},
    {"1s", "", "222s 999p", 1},
};

const MeldScoreCase kChowCases[] = {
    {"1p", "123p 789p 789p", "", 40},  // the pure triple chow through 1-2-3 and 7-8-9
    {"7p", "789p 123p 123p", "", 40},
    {"3p", "345p 345p 345p", "", 40},
    {"3p", "234p 456p 567p", "", 40},  // four in a row
    {"3p", "345p 345p", "", 36},
    {"3p", "234p 456p", "", 24},       // three in a row
    {"7p", "123p 456p", "", 24},       // 1-4-7 in one suit
    {"7p", "123s 456m", "", 12},       // 1-4-7 across the suits
    {"3p", "345s 345m", "", 12},       // the same chow in three suits
    {"3p", "234s 456m", "", 12},       // three in a row across the suits
    {"1p", "789p", "", 1},             // half a straight
    {"3p", "345p", "", 1},
    {"2p", "567p", "", 1},             // the other half of a straight
    {"3p", "345s", "", 1},
    {"3p", "", "", 0},
};

class PungScore : public testing::TestWithParam<MeldScoreCase> {};
class ChowScore : public testing::TestWithParam<MeldScoreCase> {};

TEST_P(PungScore, MatchesTheFirstRuleThatHolds) {
    const MeldScoreCase& c = GetParam();
    const int tile = handparse::parseTile(c.tile);
    EXPECT_EQ(fixtures::tally(c.chows, c.pungs).getPengSparrowScore(tile), c.expected) << c.tile << " / " << c.pungs;
    EXPECT_EQ(fixtures::brain(c.chows, c.pungs).getPengSparrowScore(tile), c.expected) << c.tile << " / " << c.pungs;
}

TEST_P(ChowScore, MatchesTheFirstRuleThatHolds) {
    const MeldScoreCase& c = GetParam();
    const int first = handparse::parseTile(c.tile);
    EXPECT_EQ(fixtures::tally(c.chows, c.pungs).getChiSparrowScore(first), c.expected) << c.tile << " / " << c.chows;
    reference::Brain literal = fixtures::brain(c.chows, c.pungs);
    EXPECT_EQ(literal.getChiSparrowScore(reference::Meld{first, first + 1, first + 2}), c.expected)
        << c.tile << " / " << c.chows;
}

INSTANTIATE_TEST_SUITE_P(Rules, PungScore, testing::ValuesIn(kPungCases));
INSTANTIATE_TEST_SUITE_P(Rules, ChowScore, testing::ValuesIn(kChowCases));

TEST(PungScoreTriplets, ReadsTheSearchsTripletsBesideTheDeclaredPungs) {
    MeldTally tally = fixtures::tally("", "444p");
    tally.addPung(handparse::parseTile("6p"), false);
    EXPECT_EQ(tally.getPengSparrowScore(handparse::parseTile("5p")), 36);
    EXPECT_EQ(tally.declaredWindKinds(), 0);
    tally.removePung(handparse::parseTile("6p"), false);
    EXPECT_EQ(tally.getPengSparrowScore(handparse::parseTile("5p")), 0);
}

// A list scored again in the same decision with other melds made is scored for those melds.
TEST(ShapeScoreMemory, KeepsEachListWithItsOwnMelds) {
    ShapeEvaluator evaluator;
    const std::vector<int> hand = fixtures::sortedTiles("112233p 456s EE");
    for (const char* chows : {"", "123p", "", "123p 123p"}) {
        MeldTally tally = fixtures::tally(chows, "");
        reference::Brain literal = fixtures::brain(chows, "");
        EXPECT_EQ(evaluator.getSparrowsMaxScore(TileCounts(hand), tally), literal.getSparrowsMaxScore(hand)) << chows;
    }
}

// No hand holds more than sixteen tiles; a longer list is refused rather than searched.
TEST(ShapeScoreMemory, RefusesAListLongerThanAnyHand) {
    ShapeEvaluator evaluator;
    MeldTally tally;
    eng::clearLogJournal();
    EXPECT_EQ(evaluator.getSparrowsMaxScore(TileCounts(fixtures::sortedTiles("11112222333344445p")), tally), 0);
    EXPECT_TRUE(eng::logJournalContains("手牌评估: 牌太多"));
}

}  // namespace
