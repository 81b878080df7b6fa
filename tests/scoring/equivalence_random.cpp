// The game's fast win test, decomposition and single-wait test against the rules' literal
// searches on a seeded sample of hands with honours, several suits, declared melds and the
// special shapes, and the whole evaluation scored on the fast records against the same
// evaluation scored on the literal ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "scoring/ScoringFixture.h"
#include "scoring/reference_deals.h"
#include "scoring/reference_compare.h"
#include "scoring/reference_search.h"

namespace {

class RandomHands : public ScoringTable {
protected:
    eng::RefVector<Sparrow> pool;
};

TEST_F(RandomHands, FastSearchesAndScoresMatchTheLiteralOnes) {
    DealMaker maker(20240611);
    CNPlayer* p = seat(0);
    int complete = 0, failures = 0;
    for (int n = 0; n < 6000 && failures < 10; ++n) {
        const Deal deal = maker.next();
        Sparrow* winning = layDeal(*p, deal, pool);
        std::vector<Sparrow*> objects;
        const reference::TileList hand = referenceHand(*p, objects);
        const reference::Melds melds = referenceMelds(*p, objects);
        const reference::Tile win = referenceTile(winning, objects);
        const std::string shown = handparse::formatTiles(deal.hand) + " + " + handparse::formatTile(deal.winning) +
                                  " with " + std::to_string(deal.melds.size()) + " melds";

        const bool hu = p->canHu(winning);
        const bool literalHu = reference::canHu(hand, melds.count(), win);
        complete += hu;
        if (hu != literalHu) {
            ++failures;
            ADD_FAILURE() << shown << ": canHu " << hu << ", literal " << literalHu;
            continue;
        }
        if (!hu) continue;

        const std::vector<reference::Record> literal = reference::getSparrowType(hand, win, melds);
        p->hu(winning);
        const std::string diff = compareRecords(p->types, literal, objects);
        if (!diff.empty()) {
            ++failures;
            ADD_FAILURE() << shown << ": " << diff;
            continue;
        }
        EXPECT_EQ(p->isDanDiaoJiang(), reference::isDanDiaoJiang(hand, win, literal)) << shown;

        std::array<unsigned char, kFanCount> fast;
        std::copy(std::begin(p->fanFlags), std::end(p->fanFlags), fast.begin());
        const int fastTotal = p->totalFan;
        installRecords(*p, literal, objects);
        p->getFan();
        EXPECT_TRUE(std::equal(fast.begin(), fast.end(), std::begin(p->fanFlags))) << shown;
        EXPECT_EQ(fastTotal, p->totalFan) << shown;
        if (n % 256 == 0) eng::AutoreleasePool::drain();
    }
    // The sample must reach complete hands in numbers, or it proves little.
    EXPECT_GT(complete, 3000);
}

// The brain's set count, which the computer players use, against the literal count: dense lists
// of one suit, where the exhaustive search has most to try, and loose lists with honours.
TEST_F(RandomHands, TheBrainsSetCountMatchesTheLiteralOne) {
    std::mt19937 rng(99);
    std::vector<Sparrow*> objects;
    for (int i = 0; i < 12; ++i) objects.push_back(tile(1));
    for (int n = 0; n < 3000; ++n) {
        const int size = static_cast<int>(rng() % 13);
        const bool dense = rng() % 2 == 0;
        const int base = static_cast<int>(rng() % 3) * 16;
        int left[80] = {};
        std::vector<Sparrow*> list;
        std::vector<int> codes;
        reference::TileList literal;
        while (static_cast<int>(list.size()) < size) {
            const int code = dense ? base + 1 + static_cast<int>(rng() % 9)
                                   : (rng() % 4 == 0 ? 49 + static_cast<int>(rng() % 7)
                                                     : static_cast<int>(rng() % 3) * 16 + 1 + static_cast<int>(rng() % 9));
            if (left[code] == 4) continue;
            ++left[code];
            Sparrow* t = objects[list.size()];
            t->code = code;
            literal.push({static_cast<int>(list.size()), code});
            list.push_back(t);
            codes.push_back(code);
        }
        ASSERT_EQ(CNAI::caculateSentenceCount(list), reference::caculateSentenceCount(literal))
            << handparse::formatTiles(codes);
    }
}

}  // namespace
