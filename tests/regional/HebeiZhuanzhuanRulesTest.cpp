// The Hebei and Zhuanzhuan players: one win table for both rule sets; Hebei's ready test and
// bonus hands; each set's claims and brain.
#include "RegionalFixture.h"
#include "regional/HBAI.h"
#include "regional/HBPlayer.h"
#include "regional/ZZAI.h"
#include "regional/ZZPlayer.h"

namespace {

// Seats players of either rule set on the same brains, so one table row can be put to both. The
// two aliases below name this very class, which gives the tests separate suite names without a
// second fixture.
class HebeiZhuanzhuanRules : public RegionalTest {
protected:
    // Makes a new player on each call, so nothing a test does to one seat reaches the next; the
    // brain alone is shared. The hand is sorted while seating, so a row may list its tiles in any
    // order. The melds go in claim order, and an empty drawn string adds no drawn tile.
    HBPlayer* hebei(const std::string& h, const std::string& melds = "", const std::string& drawn = "") {
        return seat(HBPlayer::create(hebeiBrain), h, melds, drawn);
    }
    ZZPlayer* zhuanzhuan(const std::string& h, const std::string& melds = "", const std::string& drawn = "") {
        return seat(ZZPlayer::create(zhuanzhuanBrain), h, melds, drawn);
    }
    // The base constructor has already run when this initializer does, so the headless frame and
    // the vector behind kept() exist. kept() then holds the brain as long as the players that use
    // it.
    HBAI* hebeiBrain = kept(HBAI::create());
    ZZAI* zhuanzhuanBrain = kept(ZZAI::create());
};

using HebeiRules = HebeiZhuanzhuanRules;
using ZhuanzhuanRules = HebeiZhuanzhuanRules;

// Both sets take any pair and seven pairs (a four counting two); a declared chow fails the size.
// Zhuanzhuan knows no thirteen orphans.
TEST_F(HebeiZhuanzhuanRules, WinTest) {
    // The claimed tile is apart from the hand. With three tiles counted for a pung or kong, hand,
    // melds and claimed tile come to 14 in a row that can win: 10 standing + 3 for the kong of 1p
    // + 1 = 14.
    struct Case {
        const char* hand;
        const char* melds;
        const char* tile;
        bool hebeiWins, zhuanzhuanWins;
        const char* why;
    };
    // Seven pairs, traced: 11p 33p 55s 77m give four pairs, 4444s two more, and E with the claimed
    // E the seventh. With a chow of 123p declared, the 10 standing tiles and the claimed one make
    // just 11, which is why that row fails although its shape is complete.
    const Case cases[] = {
        {"123p 456s 789m EEE 3p", "", "3p", true, true, "any pair serves"},
        {"123p 456s 789m EEE 3p", "", "4p", false, false, "no pair"},
        {"456s 789m EEE 3p", "pung 1p", "3p", true, true, "a declared pung counts"},
        {"456s 789m EEE 3p", "kong 1p", "3p", true, true, "a kong counts three"},
        {"456s 789m 3p", "pung 1p, kong E", "3p", true, true, "a pung and a kong declared"},
        {"456s 789m EEE 3p", "chi 123p", "3p", false, false, "a declared chow fails the size"},
        {"11p 33p 55s 77m 4444s E", "", "E", true, true, "seven pairs, a four counting two"},
        {"11p 33p 55s 77m 44s", "pung 9m", "E", false, false, "a declared pung leaves too few tiles for seven pairs"},
        {"19p 19s 19m ESWN Wh Rd Gr", "", "Rd", true, false, "thirteen orphans, a dragon doubled"},
        {"19p 19s 19m ESWN Wh Rd Gr", "", "Wh", true, false, "the white doubled"},
        {"19p 19s 19m ESWN Wh Rd Gr", "", "1p", false, false, "a terminal doubled does not pass"},
        {"19p 19s 19m ESWN Wh Rd Gr", "", "E", false, false, "nor a wind"},
        {"19p 19s 1m ESWN Wh Rd Gr Gr", "", "9m", true, false, "any order of arrival"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.why) + ": " + c.hand + " / " + c.melds + " + " + c.tile);
        HBPlayer* h = hebei(c.hand, c.melds);
        // The tile is another seat's discard and is not added to the hand; the Zhuanzhuan player
        // below gets a new one of its own.
        Sparrow* s = discard(c.tile);
        EXPECT_EQ(h->canHu(s), c.hebeiWins) << "Hebei";
        // The reference works from tile codes alone and is held to the same expected value, so a
        // wrong row fails twice while a fault in the player fails once. The seat is read after
        // canHu has run, so a hand changed by that call would show here as well.
        EXPECT_EQ(regref::hebeiCanHu(refSeat(h), s->code), c.hebeiWins) << "Hebei reference";
        ZZPlayer* z = zhuanzhuan(c.hand, c.melds);
        s = discard(c.tile);
        EXPECT_EQ(z->canHu(s), c.zhuanzhuanWins) << "Zhuanzhuan";
        EXPECT_EQ(regref::zhuanzhuanCanHu(refSeat(z), s->code), c.zhuanzhuanWins) << "Zhuanzhuan reference";
    }
}

TEST_F(HebeiRules, ReadyTestTriesHonoursToo) {
    struct Case {
        const char* hand;
        const char* melds;
        bool ready;
    };
    // In the first row an east makes EEE with the red dragons as the pair, and a red dragon the
    // reverse. The fourth row has three chows and four lone winds, and no single tile can mend
    // that.
    const Case cases[] = {
        {"123p 456s 789m EE Rd Rd", "", true},      // waits on the east or the red dragon only
        {"19p 19s 19m ESWN Wh Rd Gr", "", true},    // thirteen orphans waiting on any dragon
        {"19p 19s 19m ESW Wh Rd Gr Gr", "", true},  // waiting on the north
        {"123p 456s 789m E S W N", "", false},
        {"456s 789m EEE 3p", "chi 123p", false},  // a declared chow can never win
        {"456s 789m EEE 3p", "pung 1p", true},
    };
    for (const Case& c : cases) {
        // The 9 of dots goes to drawnSparrow and not into the hand vector, so the standing tiles
        // stay at 13 less three for each meld.
        HBPlayer* p = hebei(c.hand, c.melds, "9p");
        EXPECT_EQ(p->canTing(), c.ready) << c.hand << " (the drawn tile held apart is not looked at)";
        EXPECT_EQ(regref::hebeiCanTing(refSeat(p)), c.ready) << "reference: " << c.hand;
    }
}

TEST_F(HebeiRules, BonusHands) {
    using Test = bool (HBPlayer::*)(Sparrow*);
    struct Case {
        const char* name;
        // A member pointer lets one loop run every bonus test, since they share one signature.
        Test test;
        const char* hand;
        const char* melds;
        const char* tile;
        bool holds;
    };
    // A ckong is concealed and keeps isMenQing true, while an exposed kong or a pung ends it. The
    // three Hao tests go by the number of fours: 1111p 33p 55s 4444s E with E is seven pairs with
    // two fours, so it passes isShuangHaoQiDui and fails both isDanHaoQiDui and isSanHaoQiDui. In
    // isHuaLong the three dragons may stand in for the run of one suit.
    const Case cases[] = {
        {"isMenQing", &HBPlayer::isMenQing, "123p 456s 3p", "ckong E, ckong 9m", "3p", true},
        {"isMenQing", &HBPlayer::isMenQing, "123p 456s 789m EEE 3p", "", "3p", true},
        {"isMenQing", &HBPlayer::isMenQing, "123p 456s 3p", "ckong E, kong 9m", "3p", false},
        {"isMenQing", &HBPlayer::isMenQing, "123p 456s 3p", "ckong E, pung 9m", "3p", false},
        {"isPengPengHu", &HBPlayer::isPengPengHu, "111p 444s 777m EEE 3p", "", "3p", true},
        {"isPengPengHu", &HBPlayer::isPengPengHu, "444s 777m 3p", "pung 1p, kong E", "3p", true},
        {"isPengPengHu", &HBPlayer::isPengPengHu, "123p 444s 777m EEE 5p", "", "5p", false},
        {"isDaDiaoChe", &HBPlayer::isDaDiaoChe, "3p", "pung 1p, kong E, pung 4s, pung 7m", "3p", true},
        {"isDaDiaoChe", &HBPlayer::isDaDiaoChe, "777m 3p", "pung 1p, kong E, pung 4s", "3p", false},
        {"isQingYiSe", &HBPlayer::isQingYiSe, "123456789p 111p 3p", "", "3p", true},
        {"isQingYiSe", &HBPlayer::isQingYiSe, "456789p 3p", "pung 1p, kong 2p", "3p", true},
        {"isQingYiSe", &HBPlayer::isQingYiSe, "123456789p EEE 3p", "", "3p", false},
        {"isHunYiSe", &HBPlayer::isHunYiSe, "123456p EEE Wh Wh 7p", "", "7p", true},
        // Dragons are no honours here.
        {"isHunYiSe", &HBPlayer::isHunYiSe, "123456p Rd Rd Rd Wh Wh 7p", "", "7p", false},
        {"isHunYiSe", &HBPlayer::isHunYiSe, "123456s 789m EEE 1s", "", "1s", false},
        {"isHunYiSe", &HBPlayer::isHunYiSe, "123456m EEE SS 7m", "", "7m", true},
        {"isHunYiSe", &HBPlayer::isHunYiSe, "EEE SSS WWW NNN E", "", "E", false},  // no suit at all
        {"isQingFeng", &HBPlayer::isQingFeng, "EEE SSS WWW NNN E", "", "E", true},
        {"isQingFeng", &HBPlayer::isQingFeng, "EEE SSS WWW NNN Rd", "", "Rd", false},
        {"isYiTiaoLong", &HBPlayer::isYiTiaoLong, "123456789s 111p 3p", "", "3p", true},
        {"isYiTiaoLong", &HBPlayer::isYiTiaoLong, "123456789s 3p", "pung 1p", "3p", true},
        {"isYiTiaoLong", &HBPlayer::isYiTiaoLong, "123456789s 1p 3p 3p", "", "5p", false},
        {"isYiTiaoLong", &HBPlayer::isYiTiaoLong, "456789s 3p", "chi 123s, pung E", "3p", false},  // eight tiles
        {"isHuaLong", &HBPlayer::isHuaLong, "123p 456s 789m 111m 2m", "", "2m", true},
        {"isHuaLong", &HBPlayer::isHuaLong, "Wh Rd Gr 456p 789s 111m 2m", "", "2m", true},
        {"isHuaLong", &HBPlayer::isHuaLong, "123p 456p 789m 111m 2m", "", "2m", false},  // two of one suit
        {"isHuaLong", &HBPlayer::isHuaLong, "123p 456s 789m 2m", "pung 1m", "2m", true},
        {"isHuaLong", &HBPlayer::isHuaLong, "456s 789m 2m", "chi 123p, pung 1m", "2m", false},  // eight tiles
        {"isQiDui", &HBPlayer::isQiDui, "11p 33p 55s 77m 4444s E", "", "E", true},
        {"isQiDui", &HBPlayer::isQiDui, "11p 33p 55s 77m 444s EE", "", "S", false},
        {"isHunQiDui", &HBPlayer::isHunQiDui, "11p 33p 55p 77p 99p EE", "", "S", false},
        {"isHunQiDui", &HBPlayer::isHunQiDui, "11p 33p 55p 77p 99p SS E", "", "E", true},
        {"isQingQiDui", &HBPlayer::isQingQiDui, "11p 33p 55p 77p 99p 222p", "", "2p", true},
        {"isDanHaoQiDui", &HBPlayer::isDanHaoQiDui, "11p 33p 55s 77m 4444s E", "", "E", true},
        {"isDanHaoQiDui", &HBPlayer::isDanHaoQiDui, "1111p 33p 55s 4444s E", "", "E", false},
        {"isShuangHaoQiDui", &HBPlayer::isShuangHaoQiDui, "1111p 33p 55s 4444s E", "", "E", true},
        {"isSanHaoQiDui", &HBPlayer::isSanHaoQiDui, "1111p 3333p 4444s E", "", "E", true},
        {"isSanHaoQiDui", &HBPlayer::isSanHaoQiDui, "1111p 33p 55s 4444s E", "", "E", false},
        {"isShiSanYao", &HBPlayer::isShiSanYao, "19p 19s 19m ESWN Wh Rd Gr", "", "Gr", true},
        {"isShiSanYao", &HBPlayer::isShiSanYao, "19p 19s 19m ESWN Wh Rd Gr", "", "9s", false},
        {"isZhuaWu", &HBPlayer::isZhuaWu, "46m 123p 456s 789s 11p", "", "5m", true},
        {"isZhuaWu", &HBPlayer::isZhuaWu, "46m 456s 789s 11p", "pung E", "5m", true},
        {"isZhuaWu", &HBPlayer::isZhuaWu, "46p 123p 456s 789s 11p", "", "5p", false},  // only the 5 of characters
        {"isZhuaWu", &HBPlayer::isZhuaWu, "44m 123p 456s 789s 11p", "", "5m", false},  // no 6
        // The rest is no pair and three sets.
        {"isZhuaWu", &HBPlayer::isZhuaWu, "46m 123p 456s 789s 1p 2p", "", "5m", false},
    };
    for (const Case& c : cases) {
        HBPlayer* p = hebei(c.hand, c.melds);
        Sparrow* s = discard(c.tile);
        EXPECT_EQ((p->*c.test)(s), c.holds) << c.name << ": " << c.hand << " / " << c.melds << " + " << c.tile;
        // This bonus is also held to the literal reference; the other rows rest on the table
        // alone.
        if (c.test == &HBPlayer::isZhuaWu) {
            EXPECT_EQ(regref::hebeiZhuaWu(refSeat(p), s->code), c.holds) << "reference";
        }
    }
}

TEST_F(HebeiRules, ClaimsAndTheBrain) {
    HBPlayer* p = hebei("33p 99s 1m E S W", "pung 5s, kong 7m");
    // The hand has the 3 of dots but neither the 1 nor the 4, so no chow with the 2 can be formed.
    EXPECT_FALSE(p->canChi(discard("2p")));
    EXPECT_TRUE(p->canPeng(discard("3p")));
    // An exposed kong needs three matching tiles in hand, and there are two.
    EXPECT_FALSE(p->canGang(discard("3p")));
    EXPECT_EQ(p->getGenCount(), 1) << "the kongs";
    // The brain agrees because the 9s of bamboo remain as a pair once the 3s are spent; it refuses
    // to give up an only pair.
    EXPECT_TRUE(p->isPeng(discard("3p")));
    EXPECT_NE(p->getOutSparrow(), nullptr);

    // Without a brain nothing is asked of it.
    p->setAI(nullptr);
    // The same question was answered with true above, so the missing brain alone makes the
    // difference.
    EXPECT_FALSE(p->isPeng(discard("3p")));
    EXPECT_EQ(p->getOutSparrow(), nullptr);
    // The win test still answers without a brain; it is false because the lone 1m, E, S and W fit
    // no set.
    EXPECT_TRUE(p->canHu(discard("3p")) == false);
}

TEST_F(ZhuanzhuanRules, ClaimsAndTheBrain) {
    // The drawn white dragon is there to show that the discard choice below passes it over.
    ZZPlayer* p = zhuanzhuan("33p 99s 1m E S W", "kong 7m, pung 5s", "Wh");
    EXPECT_FALSE(p->canChi(discard("2p")));
    EXPECT_TRUE(p->canPeng(discard("3p")));
    EXPECT_FALSE(p->canGang(discard("3p")));
    EXPECT_EQ(p->getGenCount(), 1);
    EXPECT_TRUE(p->isPeng(discard("3p")));
    Sparrow* out = p->getOutSparrow();
    // Stops the test here on null, since the next line reads the tile's code.
    ASSERT_NE(out, nullptr);
    // Breaking a pair costs more than dropping a loner, as the shape score gives a pair 8 and a
    // lone tile 1. Among equal loners the order of the sorted hand decides, and characters come
    // before winds.
    EXPECT_EQ(out->code, handparse::parseTile("1m")) << "the first of the loners, from the standing tiles alone";

    p->setAI(nullptr);
    EXPECT_FALSE(p->isPeng(discard("3p")));
    // Null comes back even with a drawn tile at hand: without a brain there is no fallback
    // discard.
    EXPECT_EQ(p->getOutSparrow(), nullptr);
}

}  // namespace
