// The brain's hand evaluation over tiles: the melds come from its context records, the seat
// wind from the brain and the prevailing wind from the running table.
#include "BrainFixture.h"
#include "MeldFixtures.h"
#include "support/DeskSetup.h"

namespace {

using BrainEvaluation = BrainTest;

TEST_F(BrainEvaluation, ReadsTheMeldsOfItsContext) {
    for (CHI* c : chows("123p 789p 789p")) brain->meldContext.chiList.push_back(c);
    EXPECT_EQ(brain->getChiSparrowScore(chows("123p")[0]), 40);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("12p")), (40.0f + 40.0f) / 3 + 8);

    brain->meldContext.reset();
    for (PENG* p : pungs("SSS WWW NNN")) brain->meldContext.pengList.push_back(p);
    EXPECT_EQ(brain->getPengSparrowScore(tile("E")), 44);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("EE")), 23);
    // Three pungs made: a fourth set of any kind is worth more.
    reference::Brain literal = fixtures::brain("", "SSS WWW NNN");
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("112233p")), literal.getSparrowsMaxScore(fixtures::sortedTiles("112233p")));
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("112233p")), 42);
}

TEST_F(BrainEvaluation, SeatWindCountsMore) {
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("S")), 0.9f);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("SS")), 9);
    brain->menFeng = 53;
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("S")), 1.1f);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("SS")), 10);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("123p S")), 18 + 1.1f);
}

TEST_F(BrainEvaluation, PrevailingWindIsTheBrainsOwnCopy) {
    brain->quanFeng = 54;
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("W")), 1.1f);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("WW")), 10);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("E")), 0.9f);
    brain->quanFeng = 52;
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("E")), 1.1f) << "a new hand's wind is read afresh";
    desksetup::prevailingWind(desk, 53);
    EXPECT_EQ(brain->getSparrowsMaxScore(hand("S")), 0.9f) << "the table's own member is not read";
}

}  // namespace
