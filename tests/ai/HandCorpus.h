#pragma once
// Seeded deals for the equivalence tests and the benchmarks: random hands taken from a full
// set of tiles, with declared melds that the same set could hold, and the slowest hands known
// for the literal search.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ReferenceBrain.h"
#include "support/HandParse.h"

namespace corpus {

struct Deal {
    std::vector<int> hand;  // ascending, without the drawn tile
    reference::Melds melds;
    int drawn = 0;          // 0: none
    int seatWind = 0;
    int prevailingWind = 0;
};

// One-suit runs of pairs and quads: the search's largest trees, fourteen tiles each.
inline const std::vector<std::vector<int>>& worstHands() {
    static const std::vector<std::vector<int>> hands = {
        handparse::parseTiles("22334455667788s"), handparse::parseTiles("33334444555566p"),
        handparse::parseTiles("11223344556677m"), handparse::parseTiles("22333344445556p"),
        handparse::parseTiles("44455566777888s"), handparse::parseTiles("12233344455567p"),
        handparse::parseTiles("11112222333344s"), handparse::parseTiles("55556666777788m"),
    };
    return hands;
}

// The worst hand as a fresh deal: the last tile is the drawn one.
inline Deal worstDeal(const std::vector<int>& fourteen) {
    Deal d;
    d.hand = fourteen;
    d.drawn = d.hand.back();
    d.hand.pop_back();
    return d;
}

inline std::vector<int> fullSet() {
    std::vector<int> tiles;
    for (int row = 0; row < 3; ++row)
        for (int n = 1; n <= 9; ++n)
            for (int k = 0; k < 4; ++k) tiles.push_back(row * 16 + n);
    for (int c = 49; c <= 55; ++c)
        for (int k = 0; k < 4; ++k) tiles.push_back(c);
    return tiles;
}

// Takes one tile of the code from the pool; false when none is left.
inline bool take(std::vector<int>& pool, int code) {
    auto it = std::find(pool.begin(), pool.end(), code);
    if (it == pool.end()) return false;
    pool.erase(it);
    return true;
}

// A deal with `meldCount` declared melds (chows, pungs and kongs mixed), the rest of the hand
// and, when `withDrawn`, a drawn tile.
inline Deal randomDeal(std::mt19937& rng, int meldCount, bool withDrawn = true) {
    std::vector<int> pool = fullSet();
    std::shuffle(pool.begin(), pool.end(), rng);
    Deal d;
    for (int m = 0; m < meldCount;) {
        const int code = pool[rng() % pool.size()];
        const int kind = static_cast<int>(rng() % 3);
        if (kind == 0 && reference::isXuPai(code) && (code & 15) <= 7) {
            std::vector<int> p = pool;
            if (take(p, code) && take(p, code + 1) && take(p, code + 2)) {
                pool = p;
                d.melds.chows.push_back(reference::Meld{code, code + 1, code + 2});
                ++m;
            }
        } else if (kind == 1 && std::count(pool.begin(), pool.end(), code) >= 3) {
            for (int k = 0; k < 3; ++k) take(pool, code);
            d.melds.pungs.push_back(reference::Meld{code, code, code});
            ++m;
        } else if (kind == 2 && std::count(pool.begin(), pool.end(), code) == 4) {
            for (int k = 0; k < 4; ++k) take(pool, code);
            d.melds.kongs.push_back({code, code, code, code});
            ++m;
        }
    }
    const size_t handSize = 13 - 3 * static_cast<size_t>(meldCount);
    d.hand.assign(pool.begin(), pool.begin() + static_cast<long>(handSize));
    std::sort(d.hand.begin(), d.hand.end());
    if (withDrawn) d.drawn = pool[handSize];
    d.seatWind = 52 + static_cast<int>(rng() % 4);
    d.prevailingWind = 52 + static_cast<int>(rng() % 4);
    return d;
}

}  // namespace corpus
