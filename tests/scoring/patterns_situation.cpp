// The patterns of how a hand was won: waits, the self-draw, the last tile of the wall, kongs,
// and the last tile of its kind, which read what the seat's table tells of the wall, the other
// seats and the discard piles.
#include <gtest/gtest.h>

#include "scoring/patterns_fixture.h"

namespace {

// The win column is never part of the hand text, so each hand is one tile short until the winning
// tile joins it. The false rows are near misses. In 34456s the 5s fits the middle of 4-5-6 but
// also ends 3-4-5. The hand with 7s 888s 9s could be completed by 8m too, as 888m, 789s and a pair
// of 8s. In the last pair wait, 6p also wins as 123p 345p 789p with a pair of 6p.
const PatternCase kWaits[] = {
    {"a 3 closing 1-2-3", "12s 456s 789p EEE 55m", "", "3s", false, &CNPlayer::isBianZhang, true},
    {"a 3 in the middle of 2-3-4", "24s 567s 789p EEE 55m", "", "3s", false, &CNPlayer::isBianZhang, false},
    {"a 7 closing 5-6-7", "56s 123p 789p EEE 55m", "", "7s", false, &CNPlayer::isBianZhang, false},
    {"a 7 opening 7-8-9", "89s 123p 456p EEE 55m", "", "7s", false, &CNPlayer::isBianZhang, true},
    {"a 5 in the middle of 4-5-6", "46s 123p 789p EEE 55m", "", "5s", false, &CNPlayer::isKanZhang, true},
    {"a 5 also ending 3-4-5", "34456s 123p 789p 55m", "", "5s", false, &CNPlayer::isKanZhang, false},
    {"a closed wait beside a triplet of its tile", "7s 888s 9s 777m 999m 88m", "", "8s", false, &CNPlayer::isKanZhang, false},
    {"an honour has no edge", "123p 456p 789s EE 55m", "", "E", false, &CNPlayer::isBianZhang, false},
    {"an honour has no middle", "123p 456p 789s EE 55m", "", "E", false, &CNPlayer::isKanZhang, false},
    {"a wait on the pair alone", "123p 567p 234s EEE N", "", "N", false, &CNPlayer::isDanDiaoJiang, true},
    {"a pair wait that also waits on a 6", "123p 456p 789p EEE 3p", "", "3p", false, &CNPlayer::isDanDiaoJiang, false},
    {"a win on the drawn tile", "123p 456p 789s EEE 5m", "", "5m", true, &CNPlayer::isZiMo, true},
    {"a win on a discard", "123p 456p 789s EEE 5m", "", "5m", false, &CNPlayer::isZiMo, false},
};

class SituationPatterns : public PatternTable {};

TEST_F(SituationPatterns, Waits) { expectAll(kWaits); }

TEST_F(SituationPatterns, SelfDrawIsTheSameTileNotTheSameCode) {
    Sparrow* w = winWith("123p 456p 789s EEE 5m", "", "5m", false);
    // A second tile object with the winning tile's code: the self-draw is decided by identity, so
    // an equal code must not pass.
    seat(0)->drawnSparrow = tile(w->code);
    EXPECT_FALSE(seat(0)->isZiMo());
}

TEST_F(SituationPatterns, TheLastTileOfTheWall) {
    CNPlayer* p = seat(0);
    table.remainCount = 0;
    winWith("123p 456p 789s EEE 5m", "", "5m", false);
    EXPECT_TRUE(p->isHaiDiLaoYue());
    EXPECT_FALSE(p->isMiaoShouHuiChun());
    winWith("123p 456p 789s EEE 5m", "", "5m", true);
    EXPECT_TRUE(p->isMiaoShouHuiChun());
    EXPECT_FALSE(p->isHaiDiLaoYue());
    // No new hand is laid, so this shows the wall count is read when the predicate is called.
    table.remainCount = 1;
    EXPECT_FALSE(p->isMiaoShouHuiChun());
}

TEST_F(SituationPatterns, KongsOfThisSeatAndOfOthers) {
    CNPlayer* p = seat(0);
    winWith("123m 456s 789s 7p", "kong 5p", "7p", true);
    EXPECT_FALSE(p->isGangShangKaiHua());
    // Only this flag changes between the two checks: a self-draw with a kong among the melds is
    // not enough by itself.
    p->isAfterGang = true;
    EXPECT_TRUE(p->isGangShangKaiHua());
    EXPECT_FALSE(p->isQiangGangHe());  // the seat's own kong is not robbed

    seat(2)->isAfterGang = true;
    seat(2)->gangKind = KONG_ON_DISCARD;
    EXPECT_FALSE(p->isQiangGangHe());
    // The flag on seat 2 stays set and only the kind changes, so both are needed for a robbed
    // kong.
    seat(2)->gangKind = KONG_ADDED;
    EXPECT_TRUE(p->isQiangGangHe());
}

TEST_F(SituationPatterns, TheLastTileOfItsKindCountsMeldsAtEveryTable) {
    CNPlayer* p = seat(0);
    addMelds(seat(2), "pung 5p");
    winWith("123m 456m 789s EE 46p", "", "5p", false);
    EXPECT_TRUE(p->isHeJueZhang());

    seat(2)->pengArray.clear();
    // A chow is named by its lowest tile: chi 3p is 3-4-5 and chi 4p is 4-5-6, one 5p in each.
    addMelds(seat(1), "chi 3p");
    addMelds(seat(3), "chi 4p");
    EXPECT_FALSE(p->isHeJueZhang());  // two seen
    addMelds(p, "chi 5p");
    EXPECT_TRUE(p->isHeJueZhang());  // the winner's own melds count as well
}

TEST_F(SituationPatterns, TheLastTileOfItsKindCountsTheDiscardPiles) {
    CNPlayer* p = seat(0);
    Sparrow* w = winWith("123m 456m 789s EE 46p", "", "5p", false);
    discardTo(1, tile(5));
    discardTo(2, tile(5));
    // The piles now show three 5p, but one is the winning tile itself, so only two others are
    // seen. The next discard makes it three others.
    discardTo(3, w);  // the winning discard lies on its pile while the win is tested
    EXPECT_FALSE(p->isHeJueZhang());
    discardTo(2, tile(5));
    EXPECT_TRUE(p->isHeJueZhang());
    table.outSparrows[1].pushBack(tile(5));
    EXPECT_FALSE(p->isHeJueZhang());  // four seen: the winning tile cannot be the last
}

TEST_F(SituationPatterns, TheLastTileOfItsKindIsNotInTheHand) {
    CNPlayer* p = seat(0);
    addMelds(seat(1), "chi 3p");
    addMelds(seat(2), "chi 4p");
    addMelds(seat(3), "chi 5p");
    winWith("123m 456m 789s EE 46p", "", "5p", false);
    EXPECT_TRUE(p->isHeJueZhang());
    // The melds still show three 5p, so the 5p now in the hand alone turns the answer.
    winWith("123m 456m 789s EE 45p", "", "5p", false);
    EXPECT_FALSE(p->isHeJueZhang());
}

TEST_F(SituationPatterns, WithoutATableNoTablePattern) {
    CNPlayer* p = seat(0);
    table.remainCount = 0;
    addMelds(seat(2), "pung 5p");
    seat(1)->isAfterGang = true;
    seat(1)->gangKind = KONG_ADDED;
    winWith("123m 456m 789s EE 46p", "", "5p", false);
    // Cleared only after the wall, the pung and the added kong are set up, so the missing table is
    // what makes the predicates fail.
    p->situation = nullptr;
    EXPECT_FALSE(p->isHaiDiLaoYue());
    EXPECT_FALSE(p->isQiangGangHe());
    EXPECT_FALSE(p->isHeJueZhang());
    // Turns the same win into a self-draw, which the last predicate needs besides an empty wall.
    p->drawnSparrow = p->winningSparrow;
    EXPECT_FALSE(p->isMiaoShouHuiChun());
}

}  // namespace
