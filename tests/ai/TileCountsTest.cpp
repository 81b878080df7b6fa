// The tile-count form's quick reads (the codes held, one suit row's numbers held, the test for a
// code that names a tile) against plain loops over every code.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tiles/TileCode.h"
#include "tiles/TileCounts.h"

namespace {

std::vector<int> heldByLoop(const TileCounts& counts) {
    std::vector<int> held;
    for (int c = 0; c < TileCounts::kCodes; ++c)
        if (counts[c]) held.push_back(c);
    return held;
}

std::vector<int> heldByVisit(const TileCounts& counts) {
    std::vector<int> held;
    counts.forEachHeld([&](int c) { held.push_back(c); });
    return held;
}

unsigned rowByLoop(const TileCounts& counts, int row) {
    unsigned bits = 0;
    for (int n = 0; n < 16; ++n)
        if (counts[row * 16 + n]) bits |= 1u << n;
    return bits;
}

TEST(TileCountsReads, HeldCodesAndRowsMatchALoopOverEveryCode) {
    std::mt19937 random(15);
    for (int trial = 0; trial < 2000; ++trial) {
        TileCounts counts;
        // Tiles and codes that name none, some taken away again down to nothing.
        for (int i = 0; i < 20; ++i) counts.add(static_cast<int>(random() % TileCounts::kCodes));
        for (int i = 0; i < 8; ++i) {
            const int c = static_cast<int>(random() % TileCounts::kCodes);
            if (counts[c]) counts.remove(c, counts[c] > 1 && random() % 2 ? counts[c] : 1);
        }
        ASSERT_EQ(heldByVisit(counts), heldByLoop(counts)) << "trial " << trial;
        for (int row = 0; row < 5; ++row) ASSERT_EQ(counts.rowHeld(row), rowByLoop(counts, row)) << "row " << row;
    }
}

TEST(TileCountsReads, CodesOutsideTheTableChangeNothing) {
    TileCounts counts;
    counts.add(-1);
    counts.add(TileCounts::kCodes);
    counts.add(1000);
    EXPECT_TRUE(heldByVisit(counts).empty());
    EXPECT_EQ(counts.size(), 0);
}

TEST(TileCodeFacts, EveryTileCodeAndNoOther) {
    std::vector<int> tiles;
    for (int c = -64; c < 512; ++c)
        if (TileCode::isTile(c)) tiles.push_back(c);
    EXPECT_EQ(tiles, std::vector<int>(std::begin(TileCode::kAll), std::end(TileCode::kAll)));
}

}  // namespace
