#include "ai/SetCount.h"

#include <algorithm>

#include "tiles/TileCode.h"

namespace {

// Sets within one suit from rank r on. Any set holding a tile of the lowest rank left is a
// triplet of that rank or a chow starting there, so trying every mix of those at each rank,
// and leaving the rest of the rank unused, is exhaustive.
int suitSets(int counts[12], int r) {
    while (r <= 9 && counts[r] == 0) ++r;
    if (r > 9) return 0;
    int best = 0;
    const int held = counts[r];
    for (int triplets = 0; triplets * 3 <= held; ++triplets) {
        const int room = held - triplets * 3;
        const int chows = r <= 7 ? std::min({room, counts[r + 1], counts[r + 2]}) : 0;
        for (int k = 0; k <= chows; ++k) {
            counts[r + 1] -= k;
            counts[r + 2] -= k;
            const int saved = counts[r];
            counts[r] = 0;
            best = std::max(best, triplets + k + suitSets(counts, r + 1));
            counts[r] = saved;
            counts[r + 1] += k;
            counts[r + 2] += k;
        }
    }
    return best;
}

}  // namespace

int countDisjointSets(const TileCounts& tiles) {
    int sets = 0;
    for (int kind = TileCode::kDots; kind <= TileCode::kCharacters; ++kind) {
        int counts[12] = {};
        for (int n = 1; n <= 9; ++n) counts[n] = tiles.count(TileCode::make(kind, n));
        sets += suitSets(counts, 1);
    }
    for (int code = 48; code < TileCounts::kCodes; ++code) sets += tiles.count(code) / 3;
    return sets;
}
