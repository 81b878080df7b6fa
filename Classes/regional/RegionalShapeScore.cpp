/*
 * Scores a set of tiles by the best way to cut it into pairs, triplets and chows, with values that
 * vary by the regional rules. of lists the codes held and hands a working copy to split, which
 * tries each group in turn and recurses on what is left until small can score the last three tiles
 * or fewer directly. codes_ must be filled before split or small runs, since both walk it.
 */
#include "regional/RegionalShapeScore.h"

#include <algorithm>
#include <cstdlib>

#include "tiles/TileCode.h"

namespace {

bool isChow(int a, int b, int c) { return TileCode::isSuited(a) && b == a + 1 && c == a + 2; }

// Looks at the values alone, so the callers check the suit first: 3 and 4 give 7, 3 and 5 give 5,
// and wider gaps give 3.
int gapScore(int a, int b) {
    switch (std::abs(TileCode::value(a) - TileCode::value(b))) {
    case 1: return 7;
    case 2: return 5;
    default: return 3;
    }
}

// The packed key keeps three bits per suit or honour code, one per flower, and nothing of a
// code no tile has.
bool keyIsExact(const TileCounts& tiles) {
    for (int code = 0; code < TileCounts::kCodes; ++code) {
        if (!tiles[code]) continue;
        const int number = code & 15;
        const bool flower = code >= 65 && code <= 72;
        const bool tile = (code < 48 && number >= 1 && number <= 9) || (code >= 49 && code <= 55) || flower;
        if (!tile || tiles[code] > (flower ? 1 : 7)) return false;
    }
    return true;
}

}  // namespace

int RegionalShapeScore::single(int code) const {
    switch (rules_) {
    case Rules::Changsha: return TileCode::isJiang(code) ? 3 : 1;
    case Rules::Hebei: return TileCode::isWind(code) ? 0 : 1;
    default: return 1;
    }
}

int RegionalShapeScore::two(int a, int b) const {
    if (a == b) return rules_ == Rules::Changsha && TileCode::isJiang(a) ? 12 : 8;
    if (rules_ == Rules::Changsha) {
        if ((a >> 4) == (b >> 4)) return gapScore(a, b);
        return 2 + TileCode::isJiang(a) + TileCode::isJiang(b);
    }
    if (TileCode::kind(a) != TileCode::kind(b)) return 2;
    if (rules_ == Rules::Hebei && TileCode::isWind(a)) return 2;
    return gapScore(a, b);
}

int RegionalShapeScore::triplet(int code) const {
    return rules_ == Rules::Changsha && TileCode::isJiang(code) ? 23 : 20;
}

int RegionalShapeScore::small(const TileCounts& tiles) const {
    int c[3] = {0, 0, 0};
    int n = 0;
    // codes_ is in ascending order, so c comes out sorted; the chow test and the comparison of
    // first with last depend on that.
    for (int code : codes_)
        for (int k = 0; k < tiles[code]; ++k) c[n++] = code;
    switch (n) {
    case 0: return 0;
    case 1: return single(c[0]);
    case 2: return two(c[0], c[1]);
    default: break;
    }
    if (isChow(c[0], c[1], c[2])) return 16;
    if (c[0] == c[2]) return triplet(c[0]);
    // One tile stands alone beside the best two. For 1, 1, 5 of one suit under Hebei rules this is
    // 1 + 8 = 9, against 1 + 3 = 4 with a 1 alone.
    return std::max(
        {3, single(c[0]) + two(c[1], c[2]), single(c[1]) + two(c[0], c[2]), single(c[2]) + two(c[0], c[1])});
}

int RegionalShapeScore::split(TileCounts& tiles) {
    if (tiles.size() <= 3) return small(tiles);
    const Key key{tiles.key0(), tiles.key1()};
    if (remember_) {
        // Different orders of removal reach the same remainder, such as two pairs taken either way
        // round, so it is worked out once.
        const auto known = memo_.find(key);
        if (known != memo_.end()) return known->second;
    }
    // The fallback when no group can be taken: one point per tile.
    int best = tiles.size();
    for (int code : codes_) {
        const int held = tiles[code];
        if (held >= 2) {
            // Every removal is undone after the recursion, so the loop and the caller see the
            // counts unchanged.
            tiles.remove(code, 2);
            best = std::max(best, two(code, code) + split(tiles));
            tiles.add(code, 2);
        }
        if (held >= 3) {
            tiles.remove(code, 3);
            best = std::max(best, triplet(code) + split(tiles));
            tiles.add(code, 3);
        }
        if (held >= 1 && isChow(code, code + 1, code + 2) && tiles[code + 1] && tiles[code + 2]) {
            tiles.remove(code), tiles.remove(code + 1), tiles.remove(code + 2);
            best = std::max(best, 16 + split(tiles));
            tiles.add(code), tiles.add(code + 1), tiles.add(code + 2);
        }
    }
    if (remember_) memo_.emplace(key, best);
    return best;
}

int RegionalShapeScore::of(const TileCounts& tiles) {
    codes_.clear();
    for (int code = 0; code < TileCounts::kCodes; ++code)
        if (tiles[code]) codes_.push_back(code);
    // Two hands sharing an inexact key would read each other's score, so such a hand is searched
    // without the memo.
    remember_ = keyIsExact(tiles);
    TileCounts work = tiles;
    return split(work);
}
