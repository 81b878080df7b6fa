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

namespace {

// One suit's numbers 1 to 9, less n of number `less`, split completely into sets.
bool suitSplits(const TileCounts& tiles, int kind, int less = 0, int n = 0) {
    int counts[12] = {};
    int size = -n;
    for (int r = 1; r <= 9; ++r) size += counts[r] = tiles[TileCode::make(kind, r)];
    if (size % 3 != 0) return false;  // sets take three tiles each
    counts[less] -= n;
    for (int r = 1; r <= 9; ++r) {
        const int chows = counts[r] % 3;
        if (counts[r + 1] < chows || counts[r + 2] < chows) return false;
        counts[r + 1] -= chows;
        counts[r + 2] -= chows;
    }
    return true;
}

}  // namespace

bool splitsIntoSets(const TileCounts& tiles) { return SplitsWithout(tiles)(TileCode::kWhite, 0); }

SplitsWithout::SplitsWithout(const TileCounts& tiles) : tiles_(tiles) {
    // One pass over the codes held. The count takes each code from 48 on as a group of its own,
    // and sees no set in a suit row's codes that name no tile; a suit without tiles splits and
    // one whose numbers come to no multiple of three tiles does not, as suitSplits would find.
    int suitSize[3] = {};
    int highStrays = 0;
    tiles.forEachHeld([&](int code) {
        const int n = tiles[code];
        if (code >= 48) {
            badGroups_ += n % 3 != 0;
            if (!TileCode::isTile(code)) highStrays += n;
        } else if (TileCode::isTile(code)) {
            suitSize[TileCode::kind(code)] += n;
        }
    });
    rowStrays_ = tiles.strays() - highStrays;
    badGroups_ += rowStrays_ > 0;
    for (int kind = TileCode::kDots; kind <= TileCode::kCharacters; ++kind) {
        suitSplits_[kind] = suitSize[kind] == 0 || (suitSize[kind] % 3 == 0 && suitSplits(tiles, kind));
        badGroups_ += !suitSplits_[kind];
    }
}

bool SplitsWithout::operator()(int code, int n) const {
    const int held = tiles_[code], left = held - n;
    if (code >= 48) return badGroups_ - (held % 3 != 0) + (left % 3 != 0) == 0;
    if (!TileCode::isTile(code)) return badGroups_ - (rowStrays_ > 0) + (rowStrays_ - n > 0) == 0;
    const int kind = TileCode::kind(code);
    if (badGroups_ - !suitSplits_[kind] > 0) return false;
    return suitSplits(tiles_, kind, TileCode::value(code), n);
}
