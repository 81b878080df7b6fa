#pragma once
// The special winning shapes read from the tile counts alone, whatever the melds: seven pairs,
// thirteen orphans and the knitted shapes.
#include "tiles/TileCounts.h"

class SpecialShapes {
public:
    // The group assignments to the three suits (dots, bamboo, characters), each group once.
    static constexpr int kAssignments[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

    static bool qiDui(const TileCounts& counts);
    static bool shiSanYao(const TileCounts& counts);
    static bool qiXingBuKao(const TileCounts& counts);
    static bool quanBuKao(const TileCounts& counts);
    static bool zuHeLong(const TileCounts& counts);
    // The assignment whose nine knitted tiles (1-4-7, 2-5-8, 3-6-9, one group per suit) are all
    // present, or -1.
    static int knittedStraight(const TileCounts& counts);
};
