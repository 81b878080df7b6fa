/*
 * Checks how a seat claims and lays melds: which tiles it may pung, kong or chow, how the claim
 * moves tiles from hand to meld, and where the meld row then stands. The tests deal a hand from
 * text, bring in a discard or a drawn tile, call the claim and compare tiles by pointer, so two
 * tiles of one code are told apart. Positions are read only after the motions are finished. A
 * second fixture takes a snapshot of the player around claims that must be refused and expects it
 * unchanged.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/HandParse.h"
#include "tiles/TableFixture.h"

namespace {

class PlayerClaims : public TableFixture {
public:
    // A tile discarded by the seat before this one.
    Sparrow* discardOf(Player* p, const std::string& text) {
        Sparrow* tile = takeTile(handparse::parseTile(text));
        // With four seats, adding 3 modulo 4 is one seat back: for seat 0 it gives 3, for seat 3
        // it gives 2. The claim has to overwrite this with the claimant's own seat, which the
        // direction checks below can see only because the value starts out different.
        tile->direction = (p->seat + 3) % 4;
        tile->state = LIE;
        return tile;
    }
    // nth counts from 0 among the tiles of that code, in hand order; the short circuit lowers it
    // only on a match. The drawn tile is not searched, as it stands outside the hand. A miss fails
    // the test without stopping it and returns null.
    Sparrow* handTile(Player* p, const std::string& text, int nth = 0) {
        const int code = handparse::parseTile(text);
        for (Sparrow* tile : p->hand)
            if (tile->code == code && nth-- == 0) return tile;
        ADD_FAILURE() << "no " << text << " in the hand";
        return nullptr;
    }
    // One name per meld in the order of the meld row, so a comparison checks the kinds of the
    // melds and their places at once.
    static std::vector<std::string> names(const Player* p) {
        std::vector<std::string> result;
        for (const eng::RefString* name : p->actionNames) result.push_back(name->getString());
        return result;
    }
    // Keeps the stored order instead of sorting, because that order is part of what the tests
    // check.
    static std::vector<int> chowCodes(const CHI* c) { return {c->first->code, c->second->code, c->third->code}; }
};

TEST_F(PlayerClaims, PungAndKongTests) {
    struct Case {
        const char* name;
        const char* hand;
        // The case's hand is what remains after this pung: two more tiles of the code are dealt
        // with it and the pung uses them up. "1234678s 123m" with "5p" is dealt as twelve tiles
        // and leaves ten, so no discard is needed before the draw.
        const char* pung;   // an exposed pung claimed first, or ""
        const char* drawn;  // or ""
        char which;         // 'h' a hand tile, 'd' the drawn tile, 'x' another seat's discard
        const char* tile;
        // Both are asked of the same tile and can differ: three in hand allow a kong on a discard,
        // but once a tile is drawn only the pung test still holds.
        bool canPeng, canGang;
    } const cases[] = {
        {"one in hand", "5p 12346789s 123m", "", "", 'x', "5p", false, false},
        {"two in hand", "55p 1234678s 123m", "", "", 'x', "5p", true, false},
        {"three in hand, discard", "555p 123467s 123m", "", "", 'x', "5p", true, true},
        {"three in hand, discard while holding a drawn tile", "555p 123467s 123m", "", "9m", 'x', "5p", true, false},
        {"three in hand, drawn of another code", "555p 123467s 123m", "", "9m", 'h', "5p", true, false},
        {"three in hand, drawn of the code, hand tile", "555p 123467s 123m", "", "5p", 'h', "5p", true, true},
        {"three in hand, the drawn tile", "555p 123467s 123m", "", "5p", 'd', "5p", true, true},
        {"four in hand", "5555p 12346s 123m", "", "9m", 'h', "5p", true, true},
        {"drawn tile matching an exposed pung", "1234678s 123m", "5p", "5p", 'd', "5p", false, true},
        {"hand tile matching an exposed pung", "5p 1234678s 12m", "5p", "9m", 'h', "5p", false, true},
        {"drawn tile matching nothing", "1234678s 123m", "5p", "6p", 'd', "6p", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player* p = *c.pung ? dealtPlayer(0, std::string(c.hand) + " " + c.pung + c.pung) : dealtPlayer(0, c.hand);
        if (*c.pung) p->peng(discardOf(p, c.pung));
        if (*c.drawn) p->mo(takeTile(handparse::parseTile(c.drawn)));
        // Chosen after the draw, since 'd' needs the drawn tile to be there. A discard is taken
        // only for 'x', the last branch.
        Sparrow* tile = c.which == 'h' ? handTile(p, c.tile) : c.which == 'd' ? p->drawnSparrow : discardOf(p, c.tile);
        EXPECT_EQ(p->canPeng(tile), c.canPeng);
        EXPECT_EQ(p->canGang(tile), c.canGang);
        freeTable(p);
    }
    Player* p = dealtPlayer(0, "555p 123467s 123m");
    // Emptied first, so the message found below can only come from the null call.
    eng::clearLogJournal();
    EXPECT_FALSE(p->canGang(nullptr));
    EXPECT_TRUE(eng::logJournalContains("cangGang s为NULL"));
}

TEST_F(PlayerClaims, ChowOptions) {
    Player* p = dealtPlayer(1, "3467p 3p 12345s 12m");
    Sparrow* five = discardOf(p, "5p");
    EXPECT_TRUE(p->canChi(five));
    // The hand holds 3p twice, yet 5p gives three choices, not four: with 3-4, with 4-6 and with
    // 6-7. Equal partners count once, and the choices come from the lowest run upwards.
    eng::RefVector<CHI> options = p->getCanChiArray(five);
    ASSERT_EQ(options.size(), 3u);
    // In a choice the claimed tile comes first and its partners follow in rising order. This
    // differs from a chow already made, which is stored lowest first.
    EXPECT_EQ(chowCodes(options[0]), (std::vector<int>{0x05, 0x03, 0x04}));
    EXPECT_EQ(chowCodes(options[1]), (std::vector<int>{0x05, 0x04, 0x06}));
    EXPECT_EQ(chowCodes(options[2]), (std::vector<int>{0x05, 0x06, 0x07}));
    EXPECT_EQ(options[0]->first, five);

    Player* q = dealtPlayer(2, "334p 6789s 1234m");
    EXPECT_EQ(q->getCanChiArray(discardOf(q, "5p")).size(), 1u);
    EXPECT_TRUE(q->getCanChiArray(discardOf(q, "E")).empty());
    EXPECT_FALSE(q->canChi(discardOf(q, "E")));
    // An 8p would need 6p, 7p or 9p beside it. The hand has 6, 7 and 9 of bamboo only, so this
    // fails if the suit is ignored.
    EXPECT_FALSE(q->canChi(discardOf(q, "8p")));
}

TEST_F(PlayerClaims, ChowIsStoredLowestFirstAndLaidOut) {
    Player* p = dealtPlayer(0, "89p 12345s 123m E S W");
    Sparrow* seven = discardOf(p, "7p");
    Sparrow* eight = handTile(p, "8p");
    Sparrow* nine = handTile(p, "9p");
    // The partners are handed over as 9 and 8 on purpose: the stored run must come out as 7, 8, 9
    // whatever order the caller used.
    p->chi(seven, nine, eight);
    ASSERT_EQ(p->chiArray.size(), 1u);
    const CHI* chow = p->chiArray[0];
    EXPECT_EQ(chow->first, seven);
    EXPECT_EQ(chow->second, eight);
    EXPECT_EQ(chow->third, nine);
    EXPECT_EQ(names(p), (std::vector<std::string>{"CHI"}));
    // Thirteen tiles less the two partners; the claimed tile goes straight to the meld and never
    // counts as a hand tile.
    EXPECT_EQ(p->hand.size(), 11u);
    for (const Sparrow* tile : {seven, eight, nine}) {
        EXPECT_EQ(tile->state, LIE);
        EXPECT_FALSE(tile->isBig);
        EXPECT_EQ(tile->direction, 0);
    }
    // The claim starts motions, so the tiles reach their places only when these have run out;
    // positions checked earlier would be those on the way.
    finishMotions();
    expectHandLaidOut(p);
    const eng::Vec2 start = p->getActionStartPoint();
    for (int t = 0; t < 3; ++t) {
        const Sparrow* tile = t == 0 ? chow->first : t == 1 ? chow->second : chow->third;
        EXPECT_POINT_NEAR(tile->getPosition(), start + eng::Vec2(t * 104 * s, 0));
        EXPECT_EQ(tile->getLocalZOrder(), 200);
    }
}

// The claimed tile leads the pung, followed by the first two matching hand tiles in hand order.
// The third stays in the hand, where it can later make an added kong.
TEST_F(PlayerClaims, PungTakesTheFirstTwoOfThree) {
    Player* p = dealtPlayer(3, "555p 123467s 123m");
    Sparrow* first = handTile(p, "5p", 0);
    Sparrow* second = handTile(p, "5p", 1);
    Sparrow* third = handTile(p, "5p", 2);
    Sparrow* claimed = discardOf(p, "5p");
    p->peng(claimed);
    ASSERT_EQ(p->pengArray.size(), 1u);
    EXPECT_EQ(p->pengArray[0]->first, claimed);
    EXPECT_EQ(p->pengArray[0]->second, first);
    EXPECT_EQ(p->pengArray[0]->third, second);
    EXPECT_TRUE(p->hand.contains(third));
    EXPECT_EQ(claimed->direction, 3);
    EXPECT_EQ(names(p), (std::vector<std::string>{"PENG"}));
}

TEST_F(PlayerClaims, AddedKongKeepsThePungsPlaceInTheMeldRow) {
    Player* p = dealtPlayer(0, "55p 89p 12345s 123m E");
    p->peng(discardOf(p, "5p"));
    p->outSparrow(handTile(p, "E"));
    p->chi(discardOf(p, "7p"), handTile(p, "8p"), handTile(p, "9p"));
    p->outSparrow(handTile(p, "1m"));
    p->mo(takeTile(0x05));
    Sparrow* drawn = p->drawnSparrow;
    PENG* pung = p->pengArray[0];
    // Read before the kong, which takes the pung out of pengArray; afterwards this tile is the way
    // to recognise the kong built on it.
    Sparrow* pungFirst = pung->first;
    p->gang(drawn);

    // The name of the pung is replaced where it stands. Appending GANG at the end instead would
    // move the chow to the first place and the kong behind it.
    EXPECT_EQ(names(p), (std::vector<std::string>{"GANG", "CHI"}));
    EXPECT_TRUE(p->pengArray.empty());
    ASSERT_EQ(p->gangArray.size(), 1u);
    EXPECT_EQ(p->gangArray.back()->first, pungFirst);
    EXPECT_EQ(p->gangArray.back()->fourth, drawn);
    // The kinds seen in these tests are 1 for a concealed kong, 2 for a kong on a discard and 3
    // for one added to a pung.
    EXPECT_EQ(p->gangKind, 3);
    EXPECT_EQ(p->drawnSparrow, nullptr);
    finishMotions();
    // The kong sits where the pung sat, the chow after it.
    const eng::Vec2 start = p->getActionStartPoint();
    EXPECT_POINT_NEAR(pungFirst->getPosition(), start);
    EXPECT_POINT_NEAR(drawn->getPosition(), start + eng::Vec2(104 * s, 40 * s));
    // One meld place is 352 wide: three tile steps of 104 make 312, and 40 more separate the
    // melds. The fourth kong tile needs no width, as it lies raised over the second.
    EXPECT_POINT_NEAR(p->chiArray[0]->first->getPosition(), start + eng::Vec2(352 * s, 0));
}

TEST_F(PlayerClaims, AddedKongWithAHandTilePutsTheDrawnTileLastUnsorted) {
    Player* p = dealtPlayer(0, "555p 13p 2468s 9m E S");
    p->peng(discardOf(p, "5p"));
    p->outSparrow(handTile(p, "S"));
    p->mo(takeTile(0x23));
    Sparrow* drawn = p->drawnSparrow;
    Sparrow* fourth = handTile(p, "5p");
    p->gang(fourth);
    EXPECT_EQ(p->gangArray[0]->fourth, fourth);
    // 3m would sort before 9m and E, but it stays at the very end. The order of the hand is
    // therefore not sorted at this point, and code that runs next must not rely on it.
    EXPECT_EQ(p->hand.back(), drawn);
    EXPECT_EQ(p->drawnSparrow, nullptr);
    EXPECT_EQ(p->gangKind, 3);
}

TEST_F(PlayerClaims, ConcealedKongOfFourHandTilesMergesTheDrawnTile) {
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        Player* p = dealtPlayer(seat, "2222s 13p 79p 4m 6m E S W", "5m");
        Sparrow* drawn = p->drawnSparrow;
        p->gang(handTile(p, "2s", 1));
        EXPECT_EQ(p->gangKind, 1);
        EXPECT_EQ(p->drawnSparrow, nullptr);
        // Here the drawn 5m is sorted in between 4m and 6m, unlike after an added kong. The count
        // is 13 - 4 + 1 = 10.
        EXPECT_EQ(codes(p), handparse::parseTiles("1379p 456m E S W"));
        EXPECT_TRUE(p->hand.contains(drawn));
        const GANG* kong = p->gangArray[0];
        // A concealed kong shows three tiles face down and only the fourth open; the kong on a
        // discard in the next test has its first tile lying open.
        for (const Sparrow* tile : {kong->first, kong->second, kong->third}) EXPECT_EQ(tile->state, COVER);
        EXPECT_EQ(kong->fourth->state, LIE);
        EXPECT_EQ(kong->fourth->code, 0x12);
        finishMotions();
        expectHandLaidOut(p);
        freeTable(p);
    }
}

TEST_F(PlayerClaims, ConcealedKongWithTheDrawnTileAndKongOnADiscard) {
    Player* p = dealtPlayer(2, "222s 13p 79p 4m 6m E S W N", "2s");
    Sparrow* drawn = p->drawnSparrow;
    p->gang(drawn);
    EXPECT_EQ(p->gangKind, 1);
    EXPECT_EQ(p->gangArray[0]->fourth, drawn);
    EXPECT_EQ(p->hand.size(), 10u);

    Player* q = dealtPlayer(1, "888m 13p 79p 4s 6s E S W N");
    Sparrow* claimed = discardOf(q, "8m");
    q->gang(claimed);
    EXPECT_EQ(q->gangKind, 2);
    EXPECT_EQ(q->gangArray[0]->fourth, claimed);
    EXPECT_EQ(claimed->direction, 1);
    EXPECT_EQ(q->gangArray[0]->first->state, LIE);
    EXPECT_EQ(names(q), (std::vector<std::string>{"GANG"}));
}

// Meld places by seat: a chow at meld position 0 and a concealed kong at position 1. On this wide
// frame the right seat's first meld stands right of its start, just clear of the human's drawn
// tile (whose right edge is at 220 + 13 * 135 + 30 + 135 / 2 = 2072.5, four units short of it).
TEST_F(PlayerClaims, MeldRowsOfEverySeat) {
    struct SeatLayout {
        // Offsets in design units, scaled by s when used: from meld to meld, from tile to tile,
        // the raise of a kong's fourth tile, and a shift for the chow at place 0 only. For seat 1
        // that shift is 2126.5 - 2058 = 68.5 to the right.
        eng::Vec2 meldStep, tileStep, fourthRise, firstMeldShift;
        // Drawing order from first to third tile. It falls for seat 1, whose tiles run upwards,
        // and rises for seat 3, whose tiles run downwards, so the tile lower on the screen is
        // drawn over its neighbour.
        int chowZ[3];
        int kongZ[4];
    } const layouts[4] = {
        {{352, 0}, {104, 0}, {0, 40}, {}, {200, 200, 200}, {201, 202, 203, 204}},
        {{0, 208}, {0, 56}, {0, 32}, {2072.5f + 4 + 50 - (2208 - 150), 0}, {17, 16, 15}, {17, 16, 15, 18}},
        {{-268, 0}, {-76, 0}, {0, 40}, {}, {0, 0, 0}, {1, 2, 3, 4}},
        {{0, -208}, {0, -56}, {0, 32}, {}, {1, 2, 3}, {1, 2, 3, 4}},
    };
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        const SeatLayout& l = layouts[seat];
        Player* p = dealtPlayer(seat, "89p 5555s 123m E S W");
        p->chi(discardOf(p, "7p"), handTile(p, "8p"), handTile(p, "9p"));
        p->outSparrow(handTile(p, "W"));
        p->mo(takeTile(0x34));
        p->gang(handTile(p, "5s"));
        finishMotions();
        const eng::Vec2 start = p->getActionStartPoint();
        const CHI* chow = p->chiArray[0];
        const Sparrow* chowTiles[3] = {chow->first, chow->second, chow->third};
        for (int t = 0; t < 3; ++t) {
            EXPECT_POINT_NEAR(chowTiles[t]->getPosition(), start + l.firstMeldShift * s + l.tileStep * (t * s));
            EXPECT_EQ(chowTiles[t]->getLocalZOrder(), l.chowZ[t]);
        }
        const GANG* kong = p->gangArray[0];
        const Sparrow* kongTiles[4] = {kong->first, kong->second, kong->third, kong->fourth};
        for (int t = 0; t < 4; ++t) {
            // The fourth tile takes the step of index 1, so it stands over the middle of the
            // three; its raise is added in the next line.
            const eng::Vec2 along = l.meldStep * s + l.tileStep * ((t < 3 ? t : 1) * s);
            EXPECT_POINT_NEAR(kongTiles[t]->getPosition(), start + along + (t == 3 ? l.fourthRise * s : eng::Vec2()));
            EXPECT_EQ(kongTiles[t]->getLocalZOrder(), l.kongZ[t]);
        }
        expectHandLaidOut(p);
        if (seat == 0) {
            // The same place worked out without the table above: 352 + 104 = 456 across, and 232
            // up, which puts the row itself at 192.
            EXPECT_POINT_NEAR(kong->fourth->getPosition(), eng::Vec2(start.x + 456 * s, 232 * s));
        }
        freeTable(p);
    }
}

// ---------------------------------------------------------------- mended faults

// What a refused claim must leave untouched.
struct PlayerSnapshot {
    // Pointers in hand order, so swapping two equal tiles or merely sorting the hand again counts
    // as a change.
    std::vector<Sparrow*> hand;
    Sparrow* drawn;
    size_t chows, pungs, kongs;
    std::vector<std::string> names;
    int gangKind;
    bool operator==(const PlayerSnapshot& o) const {
        return hand == o.hand && drawn == o.drawn && chows == o.chows && pungs == o.pungs && kongs == o.kongs &&
               names == o.names && gangKind == o.gangKind;
    }
};

class PlayerRefusedClaims : public PlayerClaims {
protected:
    PlayerSnapshot snapshot(const Player* p) {
        return {p->hand.plain(), p->drawnSparrow, p->chiArray.size(), p->pengArray.size(), p->gangArray.size(),
                names(p), p->gangKind};
    }
};

// Each case names the message it expects, since a refusal can come from different checks: a kong
// that is not allowed and an added kong without a drawn tile log different texts.
TEST_F(PlayerRefusedClaims, ClaimsWithoutTheirPreconditionsLogAndChangeNothing) {
    using Step = std::function<void(Player*)>;
    const Step none = [](Player*) {};
    const Step pungOfFives = [this](Player* p) { p->peng(discardOf(p, "5p")); };
    struct Case {
        const char* name;
        const char* hand;
        const char* drawn;
        Step setup, claim;
        const char* log;
    } const cases[] = {
        {"pung with one tile of the code", "5p 12346789s 123m", "", none,
         [this](Player* p) { p->peng(discardOf(p, "5p")); }, "不能碰这张牌"},
        {"pung of an own hand tile", "555p 123467s 123m", "", none,
         [this](Player* p) { p->peng(handTile(p, "5p")); }, "不能碰这张牌"},
        {"pung of the drawn tile", "55p 1234678s 123m", "5p", none,
         [](Player* p) { p->peng(p->drawnSparrow); }, "不能碰这张牌"},
        {"kong of a discard with two in hand", "55p 1234678s 123m", "", none,
         [this](Player* p) { p->gang(discardOf(p, "5p")); }, "不能杠这张牌"},
        {"kong of an own tile lying in a pung", "55p 1234678s 123m", "",
         [this, pungOfFives](Player* p) {
             pungOfFives(p);
             p->outSparrow(handTile(p, "3m"));
             // With a drawn tile in place, the missing draw cannot be the reason for the refusal.
             // By its code the tile would match the exposed pung, but it already lies in that pung
             // and cannot be its fourth.
             p->mo(takeTile(0x29));
         },
         [](Player* p) { p->gang(p->pengArray[0]->second); }, "不能杠这张牌"},
        {"kong of four hand tiles without a drawn tile", "5555p 12346s 123m", "", none,
         [this](Player* p) { p->gang(handTile(p, "5p")); }, "不能杠这张牌"},
        {"added kong without a drawn tile", "555p 123467s 123m", "", pungOfFives,
         [this](Player* p) { p->gang(handTile(p, "5p")); }, "ERROR玩家没摸牌却可以补杠了!"},
        {"kong of no tile", "555p 123467s 123m", "", none, [](Player* p) { p->gang(nullptr); },
         "cangGang s为NULL"},
        {"chow with a partner from outside the hand", "46p 1234678s 12m", "", none,
         [this](Player* p) { p->chi(discardOf(p, "5p"), handTile(p, "4p"), takeTile(0x06)); }, "不能吃这张牌"},
        {"chow with one partner twice", "46p 1234678s 12m", "", none,
         [this](Player* p) { p->chi(discardOf(p, "5p"), handTile(p, "4p"), handTile(p, "4p")); }, "不能吃这张牌"},
        {"chow with partners that make no run", "469p 123467s 12m", "", none,
         [this](Player* p) { p->chi(discardOf(p, "5p"), handTile(p, "6p"), handTile(p, "9p")); }, "不能吃这张牌"},
        {"chow of an own hand tile", "3456p 123467s 2m", "", none,
         [this](Player* p) { p->chi(handTile(p, "5p"), handTile(p, "3p"), handTile(p, "4p")); }, "不能吃这张牌"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player* p = dealtPlayer(0, c.hand, c.drawn);
        c.setup(p);
        // Taken after the setup, and the log is emptied after it too, so only the claim itself is
        // judged.
        const PlayerSnapshot before = snapshot(p);
        eng::clearLogJournal();
        c.claim(p);
        EXPECT_TRUE(eng::logJournalContains(c.log)) << c.log;
        EXPECT_TRUE(snapshot(p) == before);
        freeTable(p);
    }
}

TEST_F(PlayerRefusedClaims, DiscardOfATileNotHeldLosesNothing) {
    Player* p = dealtPlayer(0, "1235578p 123s 789m", "4s");
    const PlayerSnapshot before = snapshot(p);
    // A code that none of the held tiles has, so it can be matched neither by pointer nor by code.
    Sparrow* stranger = takeTile(0x31);
    eng::clearLogJournal();
    EXPECT_EQ(p->outSparrow(stranger), nullptr);
    EXPECT_TRUE(eng::logJournalContains("出的牌既不在手牌中也不是摸到的牌"));
    EXPECT_TRUE(snapshot(p) == before);
    EXPECT_EQ(p->outSparrow(nullptr), nullptr);
    EXPECT_TRUE(snapshot(p) == before);
}

// An added kong made with a hand tile leaves the drawn tile at the end of the hand; the next
// discard must still put every hand tile on its own slot.
TEST_F(PlayerClaims, DiscardAfterAddedKongWithAHandTileLaysEveryTileOnItsSlot) {
    // Tiles from the start, the middle and the end of the hand, which reads 1378p 246s 9m E and
    // then the unsorted 3m. 6s has the same code as the replacement, and 3m is the tile out of
    // order itself.
    const char* discards[] = {"2s", "6s", "9m", "E", "3m", "1p"};
    for (int seat = 0; seat < 4; ++seat) {
        for (const char* discard : discards) {
            SCOPED_TRACE("seat " + std::to_string(seat) + ", discard " + discard);
            Player* p = dealtPlayer(seat, "555p 13p 78p 246s 9m E S");
            p->peng(discardOf(p, "5p"));
            p->outSparrow(handTile(p, "S"));
            finishMotions();
            p->mo(takeTile(0x23));  // 3m
            p->gang(handTile(p, "5p"));
            finishMotions();
            p->mo(takeTile(0x16));  // the replacement, 6s
            Sparrow* replacement = p->drawnSparrow;
            p->outSparrow(handTile(p, discard));
            // Compared by pointer: when 6s is discarded, the one from the hand must go and the
            // replacement of the same code must stay.
            EXPECT_TRUE(p->hand.contains(replacement));
            EXPECT_EQ(p->drawnSparrow, nullptr);
            // Thirteen dealt, 11 after the pung, 10 after S; the kong gives up a 5p and takes in
            // 3m, and the last discard is made good by the replacement.
            EXPECT_EQ(p->hand.size(), 10u);
            finishMotions();
            expectHandLaidOut(p);
            freeTable(p);
        }
    }
}

}  // namespace
