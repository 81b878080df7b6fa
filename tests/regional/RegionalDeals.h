#pragma once
// Seeded deals for the regional equivalence tests and benchmarks: hands drawn from a full set
// of tiles with declared melds the same set could hold, lists dense in one or two suits, and
// the slowest hands known for the literal searches.
#include <algorithm>
#include <random>
#include <vector>

#include "ai/HandCorpus.h"
#include "reference_regional.h"
#include "support/HandParse.h"

namespace regdeals {

// A seat with meldCount declared melds (chows, pungs and kongs mixed), a standing hand of
// 13 - 3 * meldCount tiles in ascending order and, when withDrawn, a drawn tile. With
// suits < 3 the tiles come mostly from the first suits, where sets are dense.
inline regref::Seat randomSeat(std::mt19937& rng, int meldCount, bool withDrawn, int suits = 3) {
    std::vector<int> pool;
    for (int c : corpus::fullSet())
        if ((c >> 4) < suits || c >= 49) pool.push_back(c);
    std::shuffle(pool.begin(), pool.end(), rng);
    regref::Seat s;
    for (int m = 0; m < meldCount;) {
        const int code = pool[rng() % pool.size()];
        const int kind = static_cast<int>(rng() % 3);
        if (kind == 0 && code < 48 && (code & 15) <= 7) {
            std::vector<int> p = pool;
            if (corpus::take(p, code) && corpus::take(p, code + 1) && corpus::take(p, code + 2)) {
                pool = p;
                s.chows.push_back(code);
                ++m;
            }
        } else if (kind == 1 && std::count(pool.begin(), pool.end(), code) >= 3) {
            for (int k = 0; k < 3; ++k) corpus::take(pool, code);
            s.pungs.push_back(code);
            ++m;
        } else if (kind == 2 && std::count(pool.begin(), pool.end(), code) == 4) {
            for (int k = 0; k < 4; ++k) corpus::take(pool, code);
            s.kongs.push_back(code);
            ++m;
        }
    }
    // Honours are kept rare in dense deals.
    for (size_t i = 0; s.hand.size() < static_cast<size_t>(13 - 3 * meldCount) && i < pool.size(); ++i)
        if (suits == 3 || pool[i] < 48 || rng() % 6 == 0) s.hand.push_back(pool[i]), pool[i] = 0;
    pool.erase(std::remove(pool.begin(), pool.end(), 0), pool.end());
    std::sort(s.hand.begin(), s.hand.end());
    if (withDrawn) s.drawn = pool.front();
    return s;
}

// Fourteen tiles of one suit in runs of pairs and fours, and triplet-heavy hands: the largest
// trees of the literal shape score and set count.
inline const std::vector<std::vector<int>>& worstHands() {
    static const std::vector<std::vector<int>> hands = {
        handparse::parseTiles("33334444555566p"), handparse::parseTiles("22223333444455s"),
        handparse::parseTiles("22334455667788s"), handparse::parseTiles("11223344556677m"),
        handparse::parseTiles("22333344445556p"), handparse::parseTiles("44455566777888s"),
        handparse::parseTiles("11112222333344s"), handparse::parseTiles("55556666777788m"),
    };
    return hands;
}

// A worst hand as a seat: the last tile drawn.
inline regref::Seat worstSeat(const std::vector<int>& fourteen) {
    regref::Seat s;
    s.hand = fourteen;
    s.drawn = s.hand.back();
    s.hand.pop_back();
    return s;
}

}  // namespace regdeals
