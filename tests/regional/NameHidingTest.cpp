// The regional operations hide the Guobiao ones of the same names rather than override them: a
// caller holding the Guobiao type reaches the Guobiao code, one holding the base type the
// Changsha code, and a regional brain's inherited operations keep the base player's counts.
#include <type_traits>

#include "RegionalFixture.h"
#include "ai/AI.h"
#include "ai/CNAI.h"
#include "regional/HBAI.h"
#include "regional/SCAI.h"
#include "scoring/CNPlayer.h"

namespace {

class NameHiding : public RegionalTest {
protected:
    CNPlayer* guobiao(const std::string& h, const std::string& melds = "", const std::string& drawn = "") {
        CNPlayer* p = seat(CNPlayer::create(), h, melds, drawn);
        p->setAI(brain);
        return p;
    }
    CNAI* brain = kept(CNAI::create());
};

TEST_F(NameHiding, GuobiaoPlayerReachesTheGuobiaoWinTest) {
    // Mixed suits with a chow and a pair of 3s: complete for Guobiao, no Changsha win.
    CNPlayer* mixed = guobiao("123p 456s 789m EEE 3p");
    Sparrow* three = discard("3p");
    EXPECT_TRUE(mixed->canHu(three));
    EXPECT_FALSE(static_cast<Player*>(mixed)->canHu(three));
    // Fourteen 2-5-8 tiles of no shape: a Changsha win only.
    CNPlayer* jiang = guobiao("258p 258s 258m 2p 5s 8m Rd");
    Sparrow* south = discard("S");
    EXPECT_FALSE(jiang->canHu(south));
    EXPECT_TRUE(static_cast<Player*>(jiang)->canHu(south));
}

TEST_F(NameHiding, GuobiaoPlayerAsksItsGuobiaoBrain) {
    CNPlayer* p = guobiao("123p 456s 789m EE 46p", "", "9s");
    EXPECT_NE(p->getOutSparrow(), nullptr) << "the Guobiao brain is set";
    EXPECT_EQ(static_cast<Player*>(p)->getOutSparrow(), nullptr) << "the base player's brain is not";
    EXPECT_EQ(p->getGenCount(), 0);
    static_assert(std::is_same_v<decltype(&CNPlayer::canHu), bool (CNPlayer::*)(Sparrow*)>);
    static_assert(std::is_same_v<decltype(&CNPlayer::getOutSparrow), Sparrow* (CNPlayer::*)()>);
    static_assert(std::is_same_v<decltype(&CNPlayer::isPeng), bool (CNPlayer::*)(Sparrow*)>);
    static_assert(std::is_same_v<decltype(&CNPlayer::getGenCount), int (CNPlayer::*)() const>);
}

TEST_F(NameHiding, GuobiaoBrainKeepsItsOwnEvaluation) {
    // The Guobiao shape score is a float with its own values; the base player's is the Changsha
    // integer score.
    const std::vector<Sparrow*> pair = tiles("55p");
    static_assert(std::is_same_v<decltype(brain->getSparrowsMaxScore(pair)), float>);
    static_assert(std::is_same_v<decltype(AI::getSparrowsMaxScore(pair)), int>);
    EXPECT_EQ(static_cast<AI*>(brain)->getSparrowsMaxScore(pair), 12);
    EXPECT_EQ(CNAI::caculateSentenceCount(tiles("123p EEE")), 2);
}

TEST_F(NameHiding, RegionalBrainsInheritTheBaseCounts) {
    SCAI* sichuan = SCAI::create();
    // The inherited pung decision keeps the base player's 2-5-8 pair test: a lone pair of 3s
    // may be spent, which the Sichuan pair test alone would refuse.
    const std::vector<Sparrow*> h = hand("33p 79s 1m E S W");
    EXPECT_TRUE(sichuan->needPeng(h, {}, {}, {}, discard("3p")));
    EXPECT_TRUE(SCAI::haveJiang(h) && !AI::haveJiang(h));
    EXPECT_FALSE(HBAI::needPeng(h, {}, {}, {}, discard("3p")));
    // ... and the inherited chow decision the base set count, void suit included.
    sichuan->voidSuit = 0;
    EXPECT_TRUE(sichuan->needChi(hand("45p 9s"), {}, {}, {}, discard("3p")));
    EXPECT_EQ(sichuan->caculateSentenceCount(tiles("345p")), 0);
}

}  // namespace
