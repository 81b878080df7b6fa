/*
 * Checks how a player's hand is dealt, drawn to, laid out and closed up after a discard, at each
 * of the four seats. Expected places come from formulas in design units times the scale s, and
 * expected hands from sorted tile codes. A discard changes the order of the hand at once while its
 * tiles are still travelling, so codes are compared straight after the call and positions only
 * after finishMotions. In fast mode the positions must hold at once as well.
 */
#include <algorithm>
#include <vector>

#include "support/DeskSetup.h"
#include "support/HandParse.h"
#include "tiles/TableFixture.h"

namespace {

using PlayerDealAndDraw = TableFixture;

// Where a freshly drawn tile is placed, straight from the draw table.
eng::Vec2 expectedDrawnPlace(const TableFixture& f, const Player* p) {
    const float s = f.s, W = f.W, H = f.H;
    // n counts the tiles in hand and m the melds. For seat 0 a meld takes 405 units, the width of
    // three hand tiles at 135, so 13 tiles without a meld and 10 tiles with one give the same x:
    // 220 + 1755 + 30 = 2005 units.
    const float n = float(p->hand.size());
    const float m = float(p->chiArray.size() + p->pengArray.size() + p->gangArray.size());
    switch (p->seat) {
    case 0: return {220 * s + 135 * n * s + 405 * m * s + 30 * s, 220 * s};
    // The side seats cut the centred part to a whole number before adding the last offsets, so the
    // cast must stay around that part alone. With 13 tiles and no meld, the offset from the middle
    // is (12 * 56 + 18) / 2 = 345 units, and the drawn tile stands 80 further on.
    case 1: return {W - 130 * s, float(int(H / 2 + ((n - 1) * 56 * s + 18 * s) / 2 + 90 * m * s)) + 80 * s};
    case 2: return {W / 2 - 38 * n * s - 80 * s - 105 * m * s, H - 168 * s};
    default: return {130 * s, float(int(H / 2 + ((n - 1) * 56 * s + 36 * s) / 2 - 90 * m * s)) - 56 * n * s - 80 * s};
    }
}

TEST_F(PlayerDealAndDraw, DealingFillsThirteenThenTheFourteenthIsDrawn) {
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        Player* p = seatPlayer(seat);
        const std::vector<Sparrow*> tiles = takeTiles("9p 8p 7p 1s 2s 3s Wh 5m 4m 3m E E " + std::string(seat == 0 ? "1p 2p" : "N 6s"));
        // The same call serves all fourteen tiles: the first thirteen fill the hand, and the last
        // becomes the drawn tile.
        for (Sparrow* tile : tiles) p->getSparrow(tile);
        ASSERT_EQ(p->hand.size(), 13u);
        EXPECT_EQ(p->drawnSparrow, tiles[13]);
        EXPECT_EQ(p->hand[0], tiles[0]);  // dealt order, not sorted yet
        for (const Sparrow* tile : tiles) {
            EXPECT_EQ(tile->direction, seat);
            EXPECT_EQ(tile->state, STAND);
            EXPECT_EQ(tile->isBig, seat == 0);
            EXPECT_EQ(tile->playerDelegate, p);
        }
        // Places are compared before orderSparrow, while slot k still holds the k-th tile dealt.
        EXPECT_POINT_NEAR(p->drawnSparrow->getPosition(), expectedDrawnPlace(*this, p));
        for (size_t k = 0; k < 13; ++k) EXPECT_POINT_NEAR(p->hand[k]->getPosition(), expectedSlot(p, int(k), 13));

        p->orderSparrow();
        expectHandLaidOut(p);
        EXPECT_TRUE(p->isZiMoHu());
        freeTable(p);
    }
}

// The side hands overlap along y, and the tile with the smaller y has the higher order: slot 0 is
// the lowest tile at seat 1, so its orders fall from 14, while at seat 3 slot 0 is the highest and
// they rise from 12. Seats 0 and 2 use one order for the whole hand, and animationHandSparrow
// takes the human's from 200 to 150.
TEST_F(PlayerDealAndDraw, HandZOrdersBySeat) {
    const int expected[4][3] = {{200, 200, 200}, {14, 13, 12}, {0, 0, 0}, {12, 13, 14}};
    for (int seat = 0; seat < 4; ++seat) {
        Player* p = dealtPlayer(seat, "123456789p 1234s");
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p->hand[size_t(k)]->getLocalZOrder(), expected[seat][k]) << seat;
        if (seat == 0) {
            p->animationHandSparrow();
            EXPECT_EQ(p->hand[0]->getLocalZOrder(), 150);
        }
    }
}

TEST_F(PlayerDealAndDraw, LayoutLandmarks) {
    Player* human = dealtPlayer(0, "123456789p 1234s");
    EXPECT_FLOAT_EQ(human->hand[0]->getPositionX(), 220 * s);
    EXPECT_POINT_NEAR(human->getActionStartPoint(), eng::Vec2(220 * s, 192 * s));

    Player* right = dealtPlayer(1, "123456789s 1234m");
    // Thirteen tiles 56 units apart span 672. Slot 0 lies (672 + 18) / 2 = 345 below the middle,
    // which puts slot 12 at 672 - 345 = 327 above it.
    EXPECT_NEAR(right->hand[0]->getPositionY(), H / 2 - 345 * s, 0.01f);
    EXPECT_NEAR(right->hand[12]->getPositionY(), H / 2 + 327 * s, 0.01f);

    // The slot of a hand one tile longer: the same place for the human, half a step towards
    // slot 0 for the centred hands.
    EXPECT_NEAR(human->getHandPos(4), human->hand[4]->getPositionX(), 0.01f);
    // getHandPos gives one coordinate, the one the hand runs along: x for seats 0 and 2, y for
    // seats 1 and 3. Half a step is 28 of 56 units at the sides and 38 of 76 at the top; the sign
    // differs because slot 0 lies at the low end for seat 1 and at the high end for seats 2 and 3.
    EXPECT_NEAR(right->getHandPos(4), right->hand[4]->getPositionY() - 28 * s, 0.01f);
    Player* top = dealtPlayer(2, "123456789m 1234p");
    EXPECT_NEAR(top->getHandPos(4), top->hand[4]->getPositionX() + 38 * s, 0.01f);
    Player* left = dealtPlayer(3, "12345678p E S W N Wh");
    EXPECT_NEAR(left->getHandPos(4), left->hand[4]->getPositionY() + 28 * s, 0.01f);
}

TEST_F(PlayerDealAndDraw, StartOfPlayTurnsTheHumansHandDownThenStandsItUp) {
    Player* human = seatPlayer(0);
    for (Sparrow* tile : takeTiles("9p 1p 5s 3m E 2p 8s 7m Rd 4p 6s 1m W")) human->getSparrow(tile);
    human->mo(takeTile(0x11));
    human->shuffleSparrow();
    EXPECT_EQ(eng::Sound::get().journal().back(), "ogg/shuffle.ogg");
    // The tiles lie covered and in their slots with no frame run in between; they stand again only
    // as time passes, by 0.7 seconds at the latest.
    for (const Sparrow* tile : human->hand) EXPECT_EQ(tile->state, COVER);
    EXPECT_EQ(human->drawnSparrow->state, COVER);
    expectHandLaidOut(human);
    headless.advance(0.7f);
    for (const Sparrow* tile : human->hand) EXPECT_EQ(tile->state, STAND);
    EXPECT_EQ(human->drawnSparrow->state, STAND);

    // One grayed tile shows that laying the hand open also clears the gray.
    human->hand[3]->setGray(true);
    human->showSparrow();
    for (const Sparrow* tile : human->hand) {
        EXPECT_EQ(tile->state, LIE);
        EXPECT_FALSE(tile->isGray);
    }
}

TEST_F(PlayerDealAndDraw, ResetKeepsTheSeatAndItsDelegate) {
    Player* human = dealtPlayer(0, "123456789p 1234s", "5s");
    // The win and the kong fields are set first, so that the checks below see them cleared and not
    // merely untouched. isMan is set as well, but belongs to the seat and has to survive.
    human->hu(human->drawnSparrow);
    human->gangKind = KONG_ON_DISCARD;
    human->isAfterGang = true;
    human->isMan = false;
    human->reset();
    EXPECT_TRUE(human->hand.empty());
    EXPECT_EQ(human->drawnSparrow, nullptr);
    EXPECT_EQ(human->winningSparrow, nullptr);
    EXPECT_FALSE(human->hasHu || human->isAfterGang || human->isZiMoHu());
    EXPECT_EQ(human->gangKind, 0);
    EXPECT_EQ(human->seat, 0);
    EXPECT_FALSE(human->isMan);
    EXPECT_EQ(human->actionDelegate, desk);
}

// ---------------------------------------------------------------- discards

class PlayerDiscard : public TableFixture {
protected:
    // By slot: 1p 2p 3p 5p 5p 7p 8p, then 1s 2s 3s from slot 7 and 7m 8m 9m from slot 10. The
    // landing indexes and the pair of 5p in the tests below depend on this order.
    static constexpr const char* kHand = "1235578p 123s 789m";
    // Discards the first hand tile of the code; returns that tile.
    Sparrow* discardCode(Player* p, int code) {
        auto it = std::find_if(p->hand.begin(), p->hand.end(), [&](const Sparrow* t) { return t->code == code; });
        EXPECT_NE(it, p->hand.end());
        Sparrow* tile = *it;
        EXPECT_EQ(p->outSparrow(tile), tile);
        return tile;
    }
};

TEST_F(PlayerDiscard, DrawnTileTravelsIntoItsSortedPlace) {
    struct Case {
        const char* name;
        const char* drawn;
        const char* discard;
        int landingIndex;  // d's index in the hand afterwards
    } const cases[] = {
        {"same code: the vacated slot", "5p", "5p", 3},
        {"lower code: in front of its own code", "2p", "8p", 1},
        {"higher code: after the lower tiles", "8m", "2p", 10},
        {"highest code: the end", "Wh", "1p", 12},
    };
    for (int seat = 0; seat < 4; ++seat) {
        for (const Case& c : cases) {
            SCOPED_TRACE("seat " + std::to_string(seat) + ": " + c.name);
            Player* p = dealtPlayer(seat, kHand, c.drawn);
            Sparrow* d = p->drawnSparrow;
            std::vector<int> expected = codes(p);
            const int discardCodeValue = handparse::parseTile(c.discard);
            expected.erase(std::find(expected.begin(), expected.end(), discardCodeValue));
            // upper_bound of code - 1 finds the first tile whose code is not lower than the drawn
            // one, so the drawn tile goes in front of its equals. Drawing 2p and discarding 8p
            // puts it at index 1, before the 2p already held.
            expected.insert(std::upper_bound(expected.begin(), expected.end(), d->code - 1), d->code);

            Sparrow* out = discardCode(p, discardCodeValue);
            EXPECT_EQ(p->drawnSparrow, nullptr);
            EXPECT_FALSE(p->hand.contains(out));
            EXPECT_EQ(codes(p), expected);
            // Compared as a pointer, since the codes alone can't tell the drawn tile from another
            // of the same code.
            EXPECT_EQ(p->hand[size_t(c.landingIndex)], d);
            finishMotions();
            expectHandLaidOut(p);
            freeTable(p);
        }
    }
}

TEST_F(PlayerDiscard, EqualCodeMovesNoOtherTile) {
    Player* p = dealtPlayer(0, kHand, "5p");
    std::vector<eng::Vec2> before;
    for (const Sparrow* tile : p->hand) before.push_back(tile->getPosition());
    Sparrow* out = discardCode(p, 0x05);
    for (int frame = 0; frame < 60; ++frame) {
        headless.step();
        // The drawn 5p takes slot 3 from the discarded one and is still moving, so it is skipped.
        // The others keep their index, which lets before[k] serve for each frame.
        for (size_t k = 0; k < p->hand.size(); ++k)
            if (p->hand[k] != p->hand[3]) EXPECT_POINT_NEAR(p->hand[k]->getPosition(), before[k]);
    }
    EXPECT_NE(p->hand[3], out);
}

// The human's drawn tile rises 240 + 40 s (not higher than the discard) or 260 (higher) design
// units, times s, before it travels along the hand.
TEST_F(PlayerDiscard, HumanLiftDependsOnWhichCodeIsHigher) {
    struct Case {
        const char* drawn;
        int discard;
        float lift;
    } const cases[] = {{"2p", 0x08, 280}, {"5p", 0x05, 280}, {"8m", 0x02, 260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        Player* p = dealtPlayer(0, kHand, c.drawn);
        Sparrow* d = p->drawnSparrow;
        const float startY = d->getPositionY();
        discardCode(p, c.discard);
        float highest = startY;
        for (int frame = 0; frame < 120; ++frame) {
            headless.step();
            // The peak is gathered frame by frame because the tile comes down again before the
            // motion ends.
            highest = std::max(highest, d->getPositionY());
        }
        EXPECT_NEAR(highest, startY + c.lift * s, 0.01f);
        freeTable(p);
    }
}

TEST_F(PlayerDiscard, DiscardingTheDrawnTileClosesNothing) {
    Player* p = dealtPlayer(0, kHand, "9s");
    const std::vector<int> before = codes(p);
    Sparrow* d = p->drawnSparrow;
    EXPECT_EQ(p->outSparrow(d), d);
    EXPECT_EQ(p->drawnSparrow, nullptr);
    EXPECT_EQ(codes(p), before);
    // The lower order is set even though no gap has to close.
    EXPECT_EQ(p->hand[0]->getLocalZOrder(), 150);
    finishMotions();
    expectHandLaidOut(p);
}

TEST_F(PlayerDiscard, DiscardAfterAPungClosesTheGap) {
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        Player* p = dealtPlayer(seat, "1235578p 123s 789m");
        Sparrow* claimed = takeTile(0x05);
        // The discard comes from the seat before, wrapping round: for seat 0 it is (0 + 3) % 4 =
        // 3.
        claimed->direction = (seat + 3) % 4;
        p->peng(claimed);
        ASSERT_EQ(p->hand.size(), 11u);
        // No tile was drawn after the pung, so nothing fills the gap: 3s leaves slot 7 of eleven,
        // and 7m 8m 9m each move down one.
        discardCode(p, 0x13);
        EXPECT_EQ(codes(p), handparse::parseTiles("12378p 12s 789m"));
        finishMotions();
        expectHandLaidOut(p);
        freeTable(p);
    }
}

TEST_F(PlayerDiscard, FastModePlacesEveryTileAtOnce) {
    desksetup::fastTable(desk);
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE("seat " + std::to_string(seat));
        Player* p = dealtPlayer(seat, kHand, "4p");
        // The drawn 4p goes to slot 3 and the tiles from there up to the vacated slot 9 shift by
        // one. No finishMotions follows, so a tile still on its way would fail the layout check.
        discardCode(p, 0x13);
        expectHandLaidOut(p);
        freeTable(p);
    }
}

}  // namespace
