// The fast hand-shape score and set count against the literal exhaustive searches, bit for
// bit, on seeded random deals and on the searches' worst hands.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "HandCorpus.h"
#include "MeldFixtures.h"
#include "ai/SetCount.h"
#include "ai/ShapeEvaluator.h"

namespace {

uint32_t bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

// The context of a discard search: declared chows, then pungs and a pung per kong.
void fillContext(const corpus::Deal& d, MeldTally& tally, reference::Brain& literal) {
    literal.chiList = d.melds.chows;
    literal.pengList = d.melds.pungs;
    for (const auto& k : d.melds.kongs) literal.pengList.push_back(reference::Meld{k[0], k[1], k[2]});
    literal.shunList.clear();
    literal.keList.clear();
    literal.menFeng = d.seatWind;
    literal.quanFeng = d.prevailingWind;
    for (const auto& c : literal.chiList) tally.addChow(c.a);
    for (const auto& p : literal.pengList) tally.addPung(p.a, true);
}

// Scores the candidate list and, as the discard choice does, the list without each code.
void expectSameScores(ShapeEvaluator& fast, const corpus::Deal& d, const std::string& label) {
    MeldTally tally;
    reference::Brain literal;
    fillContext(d, tally, literal);
    fast.setWinds(d.seatWind, d.prevailingWind);
    std::vector<int> list = d.hand;
    if (d.drawn) list.push_back(d.drawn);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(bits(fast.getSparrowsMaxScore(TileCounts(list), tally)), bits(literal.getSparrowsMaxScore(list)))
        << label << " " << handparse::formatTiles(list);
    for (size_t j = 0; j < list.size(); ++j) {
        if (j > 0 && list[j] == list[j - 1]) continue;
        const std::vector<int> rest = reference::without(list, {j});
        const float expected = literal.getSparrowsMaxScore(rest);
        EXPECT_EQ(bits(fast.getSparrowsMaxScore(TileCounts(rest), tally)), bits(expected))
            << label << " " << handparse::formatTiles(rest) << " literal " << expected;
    }
}

TEST(SearchEquivalence, RandomDealsScoreBitForBit) {
    std::mt19937 rng(20240611);
    ShapeEvaluator fast;  // one evaluator throughout: remembered scores must stay exact
    for (int i = 0; i < 1000; ++i) {
        const corpus::Deal d = corpus::randomDeal(rng, i % 5);
        expectSameScores(fast, d, "deal " + std::to_string(i));
    }
}

TEST(SearchEquivalence, WorstHandsScoreBitForBit) {
    ShapeEvaluator fast;  // the winds never change here, so the memo grows past its first size
    for (const std::vector<int>& hand : corpus::worstHands())
        expectSameScores(fast, corpus::worstDeal(hand), handparse::formatTiles(hand));
}

TEST(SearchEquivalence, ClaimContextsScoreBitForBit) {
    // A chow or pung under consideration sits beside the declared melds; winds and dragons
    // among the pungs change the pair rule.
    struct Case {
        const char* hand;
        const char* chows;
        const char* pungs;
    };
    const Case cases[] = {
        {"1122335567789p", "123p", ""},  {"1122335567789p", "", "555p"}, {"EESSWWN 11p 999s", "", "NNN"},
        {"Wh Wh Rd Rd Gr 123456m", "", "Gr Gr Gr"},    {"4445556677788s", "678s", ""}, {"11223344556677m", "789m", "111p"},
        {"2233445566778s", "", "EEE SSS WWW"},
    };
    ShapeEvaluator fast;
    for (const Case& c : cases) {
        const std::vector<int> hand = fixtures::sortedTiles(c.hand);
        MeldTally tally = fixtures::tally(c.chows, c.pungs);
        reference::Brain literal = fixtures::brain(c.chows, c.pungs, 52, 53);
        fast.setWinds(52, 53);
        EXPECT_EQ(bits(fast.getSparrowsMaxScore(TileCounts(hand), tally)), bits(literal.getSparrowsMaxScore(hand)))
            << c.hand;
    }
}

TEST(SetCountEquivalence, RandomListsAndWorstHands) {
    std::mt19937 rng(7);
    std::vector<int> set = corpus::fullSet();
    const reference::Brain literal;
    for (int i = 0; i < 3000; ++i) {
        std::shuffle(set.begin(), set.end(), rng);
        // Mostly one or two suits, where sets are dense.
        std::vector<int> list;
        const int suits = 1 + static_cast<int>(rng() % 3);
        for (int c : set)
            if (list.size() < static_cast<size_t>(i % 15) && ((c >> 4) < suits || (c >= 49 && rng() % 4 == 0))) list.push_back(c);
        EXPECT_EQ(countDisjointSets(TileCounts(list)), literal.caculateSentenceCount(list)) << handparse::formatTiles(list);
    }
    for (const std::vector<int>& hand : corpus::worstHands())
        EXPECT_EQ(countDisjointSets(TileCounts(hand)), literal.caculateSentenceCount(hand)) << handparse::formatTiles(hand);
}

// The quick complete-split test answers as the set count does, on lists dense in one suit and
// on lists with codes that name no tile.
TEST(SetCountEquivalence, CompleteSplitAgreesWithTheSetCount) {
    std::mt19937 rng(11);
    std::vector<int> set = corpus::fullSet();
    for (int i = 0; i < 20000; ++i) {
        std::shuffle(set.begin(), set.end(), rng);
        std::vector<int> list;
        const int size = 3 * static_cast<int>(rng() % 5) + (rng() % 4 == 0 ? static_cast<int>(rng() % 3) : 0);
        for (int c : set)
            if (static_cast<int>(list.size()) < size && ((c >> 4) == i % 3 || rng() % 5 == 0)) list.push_back(c);
        if (i % 50 == 0 && !list.empty()) list.back() = static_cast<int>(rng() % 80);
        const TileCounts counts(list);
        EXPECT_EQ(splitsIntoSets(counts), countDisjointSets(counts) * 3 == counts.size()) << handparse::formatTiles(list);
        // And less a pair or a tile of each code held, as the win test and the single-wait test ask.
        const SplitsWithout splits(counts);
        for (int c = 0; c < TileCounts::kCodes; ++c)
            for (int n = 1; n <= std::min(2, counts[c]); ++n) {
                TileCounts rest = counts;
                rest.remove(c, n);
                EXPECT_EQ(splits(c, n), countDisjointSets(rest) * 3 == rest.size()) << handparse::formatTiles(list) << " less " << n << " of " << c;
            }
    }
}

TEST(SetCount, GivesTheLargestNumberOfDisjointSets) {
    struct Case {
        const char* tiles;
        int sets;
    };
    const Case cases[] = {
        {"11123p", 1}, {"111222333p", 3}, {"124p", 0}, {"55p", 0}, {"89p 1s", 0}, {"EEE", 1},
        {"EEEE", 1},   {"Wh Rd Gr", 0},        {"123p 123s 123m", 3},    {"1111234p", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(countDisjointSets(TileCounts(handparse::parseTiles(c.tiles))), c.sets) << c.tiles;
}

}  // namespace
