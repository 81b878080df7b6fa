// The Zhuanzhuan player: the win test without chows or thirteen orphans, and its brain.
#include "RegionalFixture.h"
#include "regional/ZZAI.h"
#include "regional/ZZPlayer.h"

namespace {

class ZhuanzhuanRules : public RegionalTest {
protected:
    // The default brain is the fixture's own, made before the test body runs, so players seated in
    // one test share it. Leaving out the drawn tile seats a player who is waiting for a claim.
    ZZPlayer* player(const std::string& h, const std::string& melds = "", const std::string& drawn = "") {
        return seat(ZZPlayer::create(brain), h, melds, drawn);
    }
    ZZAI* brain = kept(ZZAI::create());
};

TEST_F(ZhuanzhuanRules, WinTest) {
    struct Case {
        const char* hand;
        const char* melds;
        const char* tile;
        bool wins;
    };
    // Declared pungs and kongs count three tiles each: the second case has seven standing tiles,
    // the claimed one and six from melds, which makes 14. In the fifth case the chow counts for
    // nothing, so 10 + 1 stays at 11.
    const Case cases[] = {
        {"123p 456s 789m EEE 3p", "", "3p", true},  // a pair of any code
        {"456s 789m 3p", "pung 1p, kong E", "3p", true},
        {"11p 33p 55s 77m 4444s E", "", "E", true},      // seven pairs with a four
        {"19p 19s 19m ESWN Wh Rd Gr", "", "Rd", false},  // no thirteen orphans
        {"456s 789m EEE 3p", "chi 123p", "3p", false},   // a declared chow fails the size
        {"123p 456s 789m EEE 3p", "", "4p", false},
    };
    for (const Case& c : cases) {
        ZZPlayer* p = player(c.hand, c.melds);
        Sparrow* s = discard(c.tile);
        EXPECT_EQ(p->canHu(s), c.wins) << c.hand << " / " << c.melds;
        // The reference is held to the same table, so a wrong expectation shows up apart from a
        // wrong player.
        EXPECT_EQ(regref::zhuanzhuanCanHu(refSeat(p), s->code), c.wins) << "reference: " << c.hand;
    }
}

TEST_F(ZhuanzhuanRules, ClaimsAndTheBrain) {
    ZZPlayer* p = player("33p 99s 1m E S W", "kong 7m, pung 5s", "Wh");
    EXPECT_FALSE(p->canChi(discard("2p")));
    EXPECT_TRUE(p->canPeng(discard("3p")));
    EXPECT_FALSE(p->canGang(discard("3p")));
    EXPECT_EQ(p->getGenCount(), 1);
    EXPECT_TRUE(p->isPeng(discard("3p")));
    Sparrow* out = p->getOutSparrow();
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->code, handparse::parseTile("1m")) << "the first of the loners, from the standing tiles alone";

    // Without a brain the player turns the pung down and names no discard, though the tiles are
    // unchanged.
    p->setAI(nullptr);
    EXPECT_FALSE(p->isPeng(discard("3p")));
    EXPECT_EQ(p->getOutSparrow(), nullptr);
}

}  // namespace
