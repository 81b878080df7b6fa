// The game's fast win test and decomposition against the rules' literal searches, on every
// fourteen-tile hand of one suit (118,800 hands): the same answer from canHu, and the same
// decomposition records, tile object for tile object, in the same order. The literal searches
// are slow, so they run on worker threads over plain tiles while the game's code runs on the
// main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "scoring/reference_compare.h"
#include "scoring/ScoringFixture.h"
#include "scoring/reference_search.h"

namespace {

struct WalkHand {
    int codes[14];  // the thirteen standing tiles in ascending order, then the winning tile
};

// Every multiset of fourteen tiles with each rank at most four times. The suit turns with the
// hand and the winning tile is a different rank of the hand each time, so all three suits and
// every wait position are seen.
std::vector<WalkHand> singleSuitHands() {
    std::vector<WalkHand> hands;
    int counts[10] = {};
    int index = 0;
    for (long key = 0; key < 1953125; ++key) {
        long rest = key;
        int total = 0;
        for (int r = 1; r <= 9; ++r) {
            counts[r] = static_cast<int>(rest % 5);
            rest /= 5;
            total += counts[r];
        }
        if (total != 14) continue;
        const int base = (index % 3) * 16;
        int ranks[14], n = 0;
        for (int r = 1; r <= 9; ++r)
            for (int i = 0; i < counts[r]; ++i) ranks[n++] = r;
        const int winner = (index * 5) % 14;
        WalkHand h;
        int k = 0;
        for (int i = 0; i < 14; ++i)
            if (i != winner) h.codes[k++] = base + ranks[i];
        h.codes[13] = base + ranks[winner];
        hands.push_back(h);
        ++index;
    }
    return hands;
}

struct Expected {
    bool canHu = false;
    std::vector<reference::Record> types;
};

void literalResults(const std::vector<WalkHand>& hands, std::vector<Expected>& out, size_t from, size_t step) {
    reference::CountCache counted;
    for (size_t i = from; i < hands.size(); i += step) {
        reference::TileList hand;
        for (int k = 0; k < 13; ++k) hand.push({k, hands[i].codes[k]});
        const reference::Tile winning{13, hands[i].codes[13]};
        out[i].canHu = reference::canHu(hand, 0, winning, &counted);
        // A hand that is not complete has no split to find.
        if (out[i].canHu) out[i].types = reference::getSparrowType(hand, winning, reference::Melds{});
    }
}

class SingleSuitWalk : public ScoringTable {};

TEST_F(SingleSuitWalk, FastSearchesMatchTheLiteralOnesOnEveryHand) {
    const std::vector<WalkHand> hands = singleSuitHands();
    ASSERT_EQ(hands.size(), 118800u);

    std::vector<Expected> expected(hands.size());
    const size_t workers = std::max(2u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (size_t w = 0; w < workers; ++w)
        pool.emplace_back(literalResults, std::cref(hands), std::ref(expected), w, workers);
    for (std::thread& t : pool) t.join();

    CNPlayer* player = seat(0);
    std::vector<Sparrow*> objects;
    for (int k = 0; k < 14; ++k) objects.push_back(tile(1));
    int complete = 0, mismatches = 0;
    for (size_t i = 0; i < hands.size() && mismatches < 10; ++i) {
        player->hand.clear();
        for (int k = 0; k < 14; ++k) objects[k]->code = hands[i].codes[k];
        for (int k = 0; k < 13; ++k) player->hand.pushBack(objects[k]);
        Sparrow* winning = objects[13];

        const bool hu = player->canHu(winning);
        player->winningSparrow = winning;
        player->getSparrowType();
        player->winningSparrow = nullptr;
        complete += hu;

        const std::string diff = compareRecords(player->types, expected[i].types, objects);
        if (hu != expected[i].canHu || !diff.empty()) {
            ++mismatches;
            ADD_FAILURE() << "hand " << handparse::formatTiles({hands[i].codes, hands[i].codes + 13}) << " + "
                          << handparse::formatTile(hands[i].codes[13]) << ": canHu " << hu << ", literal "
                          << expected[i].canHu << "; " << diff;
        }
        if (i % 1024 == 0) eng::AutoreleasePool::drain();
    }
    EXPECT_EQ(complete, 15349);
}

}  // namespace
