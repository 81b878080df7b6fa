// The brain's decisions against the literal forms on seeded random deals and the worst hands:
// the same discard tile, the same chow tiles and the same claim answers.
#include <random>

#include "BrainFixture.h"

namespace {

// Brain results are tiles while the literal form returns positions in code lists, so the helper
// builds both from one deal and maps the positions back to tiles.
class DecisionEquivalence : public BrainTest {
protected:
    // Every decision of one seat for one claimed tile.
    void expectSameDecisions(const corpus::Deal& d, int claimed, const std::string& label) {
        const Seat s = seatOf(d);
        // Both sides need the same seat wind because it changes the score of a wind tile. The
        // deal's prevailing wind is handed to neither side.
        brain->menFeng = d.seatWind;
        reference::Brain literal;
        literal.menFeng = d.seatWind;

        Sparrow* out = brain->getOutSparrow(s.hand, s.pungs, s.chows, s.kongs, s.drawn);
        // The literal discard is a position in the sorted hand including the drawn tile, so that
        // list is rebuilt here before the position is used.
        std::vector<Sparrow*> list = s.hand;
        if (s.drawn) list.push_back(s.drawn);
        AI::orderSparrow(list);
        const int at = reference::getOutSparrow(literal, d.hand, d.melds, d.drawn);
        // A negative position must not reach the index below. ASSERT returns from this helper
        // only, which is why the helper has to return void.
        ASSERT_GE(at, 0) << label;
        const int code = list[static_cast<size_t>(at)]->code;
        // The position is reduced to its code and then to the first tile of that code, the copy
        // the brain is expected to return.
        EXPECT_EQ(out, *std::find_if(list.begin(), list.end(), [&](Sparrow* t) { return t->code == code; }))
            << label << " discard";

        Sparrow* t = tile(claimed);
        const std::vector<Sparrow*> two = brain->getChiSparrows(s.hand, s.pungs, s.chows, s.kongs, t);
        const std::array<int, 2> pos = reference::getChiSparrows(literal, d.hand, d.melds, claimed);
        if (pos[0] < 0) {
            EXPECT_TRUE(two.empty()) << label << " chow tiles";
        } else {
            // seatOf keeps the order of d.hand, so positions in the codes also index s.hand. The
            // drawn tile is not part of either.
            EXPECT_EQ(two, (std::vector<Sparrow*>{s.hand[pos[0]], s.hand[pos[1]]})) << label << " chow tiles";
        }
        EXPECT_EQ(brain->needChi(s.hand, s.pungs, s.chows, s.kongs, t), reference::needChi(literal, d.hand, d.melds, claimed))
            << label << " chow";
        EXPECT_EQ(brain->needPeng(s.hand, s.pungs, s.chows, s.kongs, t), reference::needPeng(literal, d.hand, d.melds, claimed))
            << label << " pung";
        EXPECT_EQ(brain->needGang(s.hand, s.pungs, s.chows, s.kongs, nullptr, t),
                  reference::needGang(literal, d.hand, d.melds, claimed))
            << label << " kong";
    }

    static std::string describe(const corpus::Deal& d, int claimed) {
        return handparse::formatTiles(d.hand) + " + " + (d.drawn ? handparse::formatTile(d.drawn) : "-") + ", " +
               std::to_string(d.melds.count()) + " melds, claim " + handparse::formatTile(claimed);
    }
};

TEST_F(DecisionEquivalence, RandomDeals) {
    std::mt19937 rng(5150);
    for (int i = 0; i < 400; ++i) {
        // The meld count runs from 0 to 4, giving hands of 13, 10, 7, 4 and 1 tiles, so the modulo
        // below never meets an empty hand.
        const corpus::Deal d = corpus::randomDeal(rng, i % 5);
        // Mostly a tile the hand can use: one it holds, or a neighbour of one.
        int claimed = d.hand[rng() % d.hand.size()];
        // The low four bits are the number. Up to 7 it steps up and 8 or 9 step down, so 5p
        // becomes 6p and 9p becomes 8p, within the suit. Honours stay as they are.
        if (reference::isXuPai(claimed) && rng() % 2) claimed += (claimed & 15) <= 7 ? 1 : -1;
        expectSameDecisions(d, claimed, describe(d, claimed));
    }
}

TEST_F(DecisionEquivalence, WorstHands) {
    for (const std::vector<int>& fourteen : corpus::worstHands()) {
        const corpus::Deal d = corpus::worstDeal(fourteen);
        // The claim is the middle of the thirteen sorted tiles. For 22334455667788s the last 8s is
        // the drawn tile and position 6 is a 5s.
        expectSameDecisions(d, d.hand[6], describe(d, d.hand[6]));
    }
}

}  // namespace
