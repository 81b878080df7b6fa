#include "regional/RegionalHand.h"

#include <optional>

#include "ai/SetCount.h"
#include "tiles/CHI.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"

namespace regional {

TileCounts countsOf(const std::vector<Sparrow*>& tiles) {
    TileCounts counts;
    for (const Sparrow* s : tiles) counts.add(s->code);
    return counts;
}

int setCount(const TileCounts& tiles, int voidKind) {
    if (voidKind < 0) return countDisjointSets(tiles);
    // A void suit's tiles form no set: they simply leave the search.
    TileCounts rest = tiles;
    for (int code = 0; code < TileCounts::kCodes; ++code)
        if (rest[code] && TileCode::kind(code) == voidKind) rest.remove(code, rest[code]);
    return countDisjointSets(rest);
}

bool anyCode(int) { return true; }

bool pairAndSets(const TileCounts& tiles, bool (*pairCode)(int), int voidKind) {
    // A void suit's tiles form no set, so all of them must go into the pair.
    int voidTiles = 0;
    if (voidKind >= 0)
        tiles.forEachHeld([&](int code) { voidTiles += TileCode::kind(code) == voidKind ? tiles[code] : 0; });
    if (voidTiles > 2) return false;
    // Split once the first pair worth trying turns up: many hands hold none of the kind asked for.
    std::optional<SplitsWithout> splitsWithout;
    bool found = false;
    tiles.forEachHeld([&](int code) {
        if (found || tiles[code] < 2 || voidTiles != (TileCode::kind(code) == voidKind ? 2 : 0) || !pairCode(code))
            return;
        if (!splitsWithout) splitsWithout.emplace(tiles);
        found = (*splitsWithout)(code, 2);
    });
    return found;
}

bool holdsPair(const std::vector<Sparrow*>& tiles) {
    const TileCounts counts = countsOf(tiles);
    for (int code = 0; code < TileCounts::kCodes; ++code)
        if (counts[code] >= 2) return true;
    return false;
}

int codesHeld(const TileCounts& tiles, int n) {
    int codes = 0;
    for (int code = 0; code < TileCounts::kCodes; ++code) codes += tiles[code] == n;
    return codes;
}

int pairCount(const TileCounts& tiles) { return codesHeld(tiles, 2) + 2 * codesHeld(tiles, 4); }

bool pairAndSetsOrSevenPairs(const TileCounts& hand, int pungsAndKongs) {
    if (hand.size() + 3 * pungsAndKongs != 14) return false;
    return pairAndSets(hand, anyCode) || pairCount(hand) == 7;
}

}  // namespace regional

namespace regional {

bool legalChow(Sparrow* a, Sparrow* b, Sparrow* c) {
    CHI chow;
    chow.first = a;
    chow.second = b;
    chow.third = c;
    return chow.isLegal();
}

int yaoChiCount(const std::vector<Sparrow*>& tiles, int voidKind) {
    // Per suit, from the end of the list: a 1 takes a 2 and a 3 standing after it whenever one
    // of each is free. A later 1 can use only tiles that an earlier 1 could use too, so serving
    // it first loses nothing.
    int chows = 0;
    for (int suit = TileCode::kDots; suit <= TileCode::kCharacters; ++suit) {
        if (suit == voidKind) continue;
        int twos = 0, threes = 0;
        for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
            const int code = (*it)->code;
            if (code == TileCode::make(suit, 2)) ++twos;
            else if (code == TileCode::make(suit, 3)) ++threes;
            else if (code == TileCode::make(suit, 1) && twos > 0 && threes > 0) ++chows, --twos, --threes;
        }
    }
    return chows;
}

}  // namespace regional
