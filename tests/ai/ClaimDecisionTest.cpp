// The chow, pung and kong decisions on hands where one rule decides, each checked against the
// literal form as well.
#include "BrainFixture.h"
#include "MeldFixtures.h"

namespace {

// TheRuleDecides switches on this value to choose the brain method and the literal function to
// compare. The switch has no default, so a value without its own case there would check nothing.
enum class Claim { Peng, Gang, Chi };

// The rows hold text because tiles and records can be made only once a fixture exists. The test
// body parses them twice: into records for the brain and into plain codes for the literal form.
struct ClaimCase {
    const char* rule;
    Claim claim;
    const char* hand;
    const char* pungs;
    const char* chows;
    const char* kongs;
    const char* tile;
    bool take;
    // It is compared with the output of formatTiles, so it must be written in that spelling. It
    // can be filled while take is false: for a claimed 7p the pair 56p is found, yet needChi
    // refuses it.
    const char* with;  // chows: the two hand tiles getChiSparrows names, or ""
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClaimCase. A failing row is then reported by its rule instead of a dump of bytes.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.rule; }

// Several rows work as contrasts. With 67888p in the hand, a kong of 8p is taken beside a declared
// NNNN or two declared pungs, but refused in the similar hand without melds. In the last row 7s
// and 8s would complete a chow with the claimed 9s, and still no pair may be named.
const ClaimCase kClaims[] = {
    {"a pung in the hand's own suit comes easier", Claim::Peng, "1p 444579s 3m W W", "888s", "", "", "4s", true, ""},
    {"a pung against a flush in another suit comes harder", Claim::Peng, "2446889p 55s Gr", "555p", "", "", "5s",
     false, ""},
    {"a pung that leaves a better hand", Claim::Peng, "1113448p 3579s 14m", "", "", "", "1p", true, ""},
    {"one copy in the hand is no pung", Claim::Peng, "1p 23456s 789m E S W N", "", "", "", "1p", false, ""},
    {"one declared kong: every kong", Claim::Gang, "67888p 45667m Wh", "", "", "NNNN", "8p", true, ""},
    {"two declared pungs: every kong", Claim::Gang, "67888p 45m Wh", "111s 222m", "", "", "8p", true, ""},
    {"a kong that extends a declared pung", Claim::Gang, "67p 456667m Wh E", "888p", "", "", "8p", true, ""},
    {"a kong worth its tiles", Claim::Gang, "1113448p 3579s 14m", "", "", "", "1p", true, ""},
    {"a kong that breaks chows", Claim::Gang, "67888p 456667m Wh E", "", "", "", "8p", false, ""},
    {"a kong beside a chow", Claim::Gang, "22466689m Wh Rd", "", "789p", "", "6m", true, ""},
    {"a kong not worth it beside a chow", Claim::Gang, "5999s 34m Wh Wh Rd Gr", "", "456p", "", "9s", false, ""},
    {"a chow into a run", Claim::Chi, "13367p 2267s 1m E W W", "", "", "", "2p", true, "13p"},
    {"a chow found but not worth taking", Claim::Chi, "567789p 2458s 3m N N", "", "", "", "7p", false, "56p"},
    {"a chow beside a kong", Claim::Chi, "24p 678s 8m Wh Wh Gr W", "", "", "1111s", "6s", true, "78s"},
    {"no chow of winds", Claim::Chi, "123p EE S 456s 789m", "", "", "", "E", false, ""},
    {"no chow of dragons", Claim::Chi, "Wh Rd 123p 456s 789m S", "", "", "", "Gr", false, ""},
    {"knitted tiles keep a thirteen-tile hand as it is", Claim::Chi, "29p 478s 28m Wh Gr S S W N", "", "", "", "9s",
     false, ""},
};

// BrainTest is already a ::testing::Test, so only the parameter interface is added; deriving from
// TestWithParam would bring in a second Test base.
class ClaimDecision : public BrainTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ClaimDecision, TheRuleDecides) {
    const ClaimCase& c = GetParam();
    const std::vector<Sparrow*> h = hand(c.hand);
    const std::vector<PENG*> p = pungs(c.pungs);
    const std::vector<CHI*> ch = chows(c.chows);
    const std::vector<GANG*> k = kongs(c.kongs);
    Sparrow* t = tile(c.tile);

    // The literal form works on codes. Pungs and chows are parsed again from the text, while kongs
    // are copied from the four slots of the records just made.
    reference::Melds melds;
    melds.pungs = fixtures::melds(c.pungs);
    melds.chows = fixtures::melds(c.chows);
    for (GANG* g : k) melds.kongs.push_back({g->first->code, g->second->code, g->third->code, g->fourth->code});
    reference::Brain literal;
    // These codes are taken from the sorted hand, so a position the literal form returns means the
    // same tile in h.
    const std::vector<int> codes = BrainTest::codes(h);

    switch (c.claim) {
    case Claim::Peng:
        EXPECT_EQ(brain->needPeng(h, p, ch, k, t), c.take) << c.rule;
        EXPECT_EQ(reference::needPeng(literal, codes, melds, t->code), c.take) << c.rule;
        break;
    case Claim::Gang:
        // The null stands in the parameter before the claimed tile, which needGang takes last.
        EXPECT_EQ(brain->needGang(h, p, ch, k, nullptr, t), c.take) << c.rule;
        EXPECT_EQ(reference::needGang(literal, codes, melds, t->code), c.take) << c.rule;
        break;
    case Claim::Chi: {
        const std::vector<Sparrow*> two = brain->getChiSparrows(h, p, ch, k, t);
        // An empty result must format to the empty text, which is how a row says that no chow is
        // possible.
        EXPECT_EQ(handparse::formatTiles(BrainTest::codes(two)), c.with) << c.rule;
        EXPECT_EQ(brain->needChi(h, p, ch, k, t), c.take) << c.rule;
        // A negative first position means no chow was found, so it is tested before either
        // position is used as an index. Comparing text does not show which of two equal tiles was
        // picked, such as the two 3p in 13367p; ChowChoice checks that by pointer.
        const std::array<int, 2> at = reference::getChiSparrows(literal, codes, melds, t->code);
        EXPECT_EQ(at[0] >= 0 ? handparse::formatTiles({codes[at[0]], codes[at[1]]}) : "", c.with) << c.rule;
        EXPECT_EQ(reference::needChi(literal, codes, melds, t->code), c.take) << c.rule;
        break;
    }
    }
}

// This makes one test per row, numbered by its place in kClaims, so inserting a row renumbers
// those after it.
INSTANTIATE_TEST_SUITE_P(Rules, ClaimDecision, ::testing::ValuesIn(kClaims));

using ChowChoice = BrainTest;

// The sorted hand starts 4p 4p 5p, so both h[0] with h[2] and h[1] with h[2] complete the claimed
// 6p. The results are compared as pointers because the codes of the two pairs are equal.
TEST_F(ChowChoice, AmongEqualCandidatesTheFirstInHandOrderStays) {
    const std::vector<Sparrow*> h = hand("445p 123s 789s 456m E");
    const std::vector<Sparrow*> two = brain->getChiSparrows(h, {}, {}, {}, tile("6p"));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], h[0]) << "the first 4 in hand order";
    EXPECT_EQ(two[1], h[2]);
}

// Both decisions run on one brain with no reset between them. The second must rebuild the pung
// list: 999m plus the considered 4s gives 2, whereas adding to the list left by needChi would give
// 3.
TEST_F(ChowChoice, TheDecisionsLeaveTheirContextFilled) {
    const std::vector<PENG*> p = pungs("999m");
    const std::vector<CHI*> c = chows("123s");
    brain->needChi(hand("13367p 2s"), p, c, {}, tile("2p"));
    EXPECT_EQ(brain->meldContext.chiList, c) << "the chow under consideration is taken out again";
    EXPECT_EQ(brain->meldContext.pengList, p);
    brain->needPeng(hand("1p 44579s 3m"), p, c, {}, tile("4s"));
    ASSERT_EQ(brain->meldContext.pengList.size(), 2u);
    EXPECT_EQ(brain->meldContext.pengList[1]->first->code, handparse::parseTile("4s"));
}

}  // namespace
