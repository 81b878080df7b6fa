// The discard choice on hands where one rule decides: without that rule another tile would go.
#include "BrainFixture.h"
#include "MeldFixtures.h"

namespace {

// An empty drawn text stands for a discard after a claim, and empty meld texts for a seat with no
// such melds.
struct DiscardCase {
    const char* rule;
    const char* hand;
    const char* drawn;
    const char* pungs;
    const char* chows;
    const char* kongs;
    const char* discard;
};

void PrintTo(const DiscardCase& c, std::ostream* os) { *os << c.rule; }

// The expected tile is a code, not a particular copy. In the first row E and S are both lone winds
// with equal scores, and E goes because its code 52 is below 53.
const DiscardCase kDiscards[] = {
    {"equal scores: the lower code goes", "123p 456p 789p 55s E", "S", "", "", "", "E"},
    {"a code held three times is scored once, on its first tile", "2358p 57s 3888m Wh Rd N", "W", "", "", "", "8m"},
    {"seven pairs: singles are kept", "4488p 4s 1455m Gr E E W", "1p", "", "", "", "E"},
    {"thirteen orphans", "189p 189s 12m E E E W N", "S", "", "", "", "2m"},
    {"knitted tiles", "1235p 2677s 7m E S W N", "Rd", "", "", "", "7s"},
    {"pure flush", "28p 1488899s 36m Rd Gr", "7s", "", "", "", "Rd"},
    {"half flush", "1145578p 47s 69m E N", "Gr", "", "", "", "Gr"},
    {"all green", "9p 2223348s 13m Gr E N", "2s", "", "", "", "E"},
    {"upper tiers", "566p 14568899s 19m", "7p", "", "", "", "1m"},
    {"lower tiers, beside a kong", "111p 126s 1238m", "4s", "", "", "8888s", "6s"},
    {"mixed straight, beside a chow", "29s 234467m N N", "4s", "", "123p", "", "7m"},
    {"mixed triple chow", "112356p 467s 7m S S S", "5m", "", "", "", "4s"},
    {"mixed shifted chows, beside a chow", "78p 6s 1244567m", "8s", "", "123p", "", "1m"},
    {"pure straight", "1356779p 139s 146m", "7m", "", "", "", "7p"},
    {"no special shapes after a claim: no drawn tile", "5566p 233s W W N", "", "", "456m", "", "N"},
    {"a kong of another suit stops both flush terms", "1134489p 788s", "4p", "", "", "6666m", "3p"},
};

class DiscardChoice : public BrainTest, public ::testing::WithParamInterface<DiscardCase> {};

TEST_P(DiscardChoice, TheRuleDecides) {
    const DiscardCase& c = GetParam();
    const std::vector<Sparrow*> h = hand(c.hand);
    // Empty text is turned into a null pointer here and never reaches the tile parser.
    Sparrow* drawn = *c.drawn ? tile(c.drawn) : nullptr;
    const std::vector<PENG*> p = pungs(c.pungs);
    const std::vector<CHI*> ch = chows(c.chows);
    const std::vector<GANG*> k = kongs(c.kongs);

    Sparrow* out = brain->getOutSparrow(h, p, ch, k, drawn);
    // This has to stop the test, since out is dereferenced on the next line.
    ASSERT_NE(out, nullptr) << c.rule;
    EXPECT_EQ(handparse::formatTile(out->code), c.discard) << c.rule;
    // The first tile of the code in the sorted candidate list is the one returned.
    std::vector<Sparrow*> list = h;
    if (drawn) list.push_back(drawn);
    AI::orderSparrow(list);
    EXPECT_EQ(out, *std::find_if(list.begin(), list.end(), [&](Sparrow* s) { return s->code == out->code; })) << c.rule;

    // The literal search agrees.
    corpus::Deal d;
    d.hand = codes(h);
    // The drawn tile stays apart from d.hand, with 0 for none, as the literal search expects it.
    d.drawn = drawn ? drawn->code : 0;
    d.melds.pungs = fixtures::melds(c.pungs);
    d.melds.chows = fixtures::melds(c.chows);
    for (GANG* g : k) d.melds.kongs.push_back({g->first->code, g->second->code, g->third->code, g->fourth->code});
    reference::Brain literal;
    std::vector<int> sorted = codes(list);
    // The position counts in the sorted list with the drawn tile, not in d.hand. In the seven
    // pairs row the drawn 1p sorts to the front and moves the thirteen hand tiles up by one.
    EXPECT_EQ(sorted[reference::getOutSparrow(literal, d.hand, d.melds, d.drawn)], out->code) << c.rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, DiscardChoice, ::testing::ValuesIn(kDiscards));

using DiscardContext = BrainTest;

TEST_F(DiscardContext, KongsEnterTheContextAsPungsOfTheirOwn) {
    // A pung decision left its pung in the context; the discard choice starts afresh.
    const std::vector<Sparrow*> h = hand("23p 567s 9m");
    const std::vector<PENG*> p = pungs("555m");
    const std::vector<CHI*> c = chows("123m");
    const std::vector<GANG*> k = kongs("EEEE 9999s");
    // The answer is ignored; the call is made to leave a pung of 1p in the context, which the next
    // line confirms.
    brain->needPeng(hand("11p 23s"), {}, {}, {}, tile("1p"));
    ASSERT_EQ(brain->meldContext.pengList.size(), 1u);

    ASSERT_NE(brain->getOutSparrow(h, p, c, k, tile("Rd")), nullptr);
    // This refers to the brain's live list, not a copy, so the checks on it must come before the
    // next choice refills it.
    const auto& pengs = brain->meldContext.pengList;
    // One declared pung and two kongs make 3; a leftover 1p pung would make it 4.
    ASSERT_EQ(pengs.size(), 3u);
    EXPECT_EQ(pengs[0], p[0]);
    EXPECT_EQ(pengs[1]->first->code, handparse::parseTile("E"));
    EXPECT_EQ(pengs[2]->first->code, handparse::parseTile("9s"));
    // Two kongs need two records: with a shared one, the second code would overwrite the first and
    // both entries would read 9s.
    EXPECT_NE(pengs[1], pengs[2]);
    for (const PENG* kp : {pengs[1], pengs[2]}) EXPECT_EQ(kp->first->code, kp->third->code);
    // The declared chows enter the context as the caller's own records, compared by pointer.
    EXPECT_EQ(brain->meldContext.chiList, c);

    // Another choice reuses the kong records without mixing their codes.
    brain->getOutSparrow(h, p, c, {k[1]}, tile("Rd"));
    ASSERT_EQ(brain->meldContext.pengList.size(), 2u);
    EXPECT_EQ(brain->meldContext.pengList[1]->first->code, handparse::parseTile("9s"));
}

// With a single candidate the choice must hand back that very tile, whether it is the last one
// standing beside four declared sets or a drawn tile with an empty hand.
TEST_F(DiscardContext, AHandOfOneTileOrOnlyTheDrawnTile) {
    Sparrow* last = tile("5p");
    EXPECT_EQ(brain->getOutSparrow({last}, pungs("111s 222s 333s"), chows("123m"), {}, nullptr), last);
    Sparrow* drawn = tile("E");
    EXPECT_EQ(brain->getOutSparrow({}, {}, {}, {}, drawn), drawn);
}

}  // namespace
