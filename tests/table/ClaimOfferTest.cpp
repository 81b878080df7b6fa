#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "scoring/CNPlayer.h"
#include "support/HeadlessTable.h"
#include "support/TileFactory.h"
#include "table/ZandrelleDesk.h"
#include "tiles/CHI.h"
#include "tiles/Sparrow.h"

namespace {

// The claim scan offers "chi" on canChi; the chow button then works from getCanChiArray. If the
// two ever disagreed the human would press a chow button that does nothing, with no way out.
TEST(ClaimOffer, ChiIsOfferedExactlyWhenAChowExists) {
    HeadlessTable table{{2208, 1242}, TEST_ASSET_DIR};
    CNPlayer* player = table.desk->players[1];
    std::vector<int> deck;
    for (const Sparrow* t : table.desk->deskSparrows) deck.push_back(t->code);
    std::mt19937 random(2026);
    int offered = 0;
    for (int round = 0; round < 3000; ++round) {
        std::shuffle(deck.begin(), deck.end(), random);
        TileFactory made;
        player->hand.clear();
        // Hands of 1, 4, 7, 10 and 13 tiles: after melds a hand is shorter.
        const int size = 1 + 3 * (round % 5);
        for (int k = 0; k < size; ++k) player->hand.pushBack(made.tile(deck[size_t(k)]));
        Sparrow* discard = made.tile(deck[size_t(size)]);
        discard->direction = 0;
        const bool can = player->canChi(discard);
        const eng::RefVector<CHI> chows = player->getCanChiArray(discard);
        ASSERT_EQ(can, !chows.empty()) << "round " << round;
        for (const CHI* chow : chows) EXPECT_TRUE(chow->isLegal());
        offered += can ? 1 : 0;
    }
    player->hand.clear();
    EXPECT_GT(offered, 100) << "the sample reaches the chow case often";
}

}  // namespace
