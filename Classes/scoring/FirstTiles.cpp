#include "scoring/FirstTiles.h"

#include <algorithm>

#include "scoring/SpecialShapes.h"
#include "tiles/TileCode.h"

namespace {

constexpr int kindOf(int code) { return TileCode::kind(code); }
constexpr int valueOf(int code) { return TileCode::value(code); }
constexpr bool suited(int code) { return TileCode::isSuited(code); }

}  // namespace

void FirstTiles::add(int c) {
    code[n++] = c;
    const bool tile = TileCode::isTile(c);
    tilesOnly = tilesOnly && tile;
    suitTilesOnly = suitTilesOnly && tile && suited(c);
    if (suited(c)) {
        const unsigned bit = 1u << (valueOf(c) & 15);
        suitTileTwice = suitTileTwice || (values[kindOf(c)] & bit) != 0;
        values[kindOf(c)] |= bit;
    }
}

int FirstTiles::occurrences(int c) const { return static_cast<int>(std::count(code, code + n, c)); }

bool FirstTiles::someCodeTimes(int k) const {
    for (int i = 0; i < n; ++i)
        if (occurrences(code[i]) == k) return true;
    return false;
}

int FirstTiles::suitCount(int kind, int value) const {
    int k = 0;
    for (int i = 0; i < n; ++i) k += suited(code[i]) && kindOf(code[i]) == kind && valueOf(code[i]) == value;
    return k;
}

bool FirstTiles::threeSuits(int step) const {
    for (int v = 1; v + 2 * step <= 9; ++v)
        for (const auto& a : SpecialShapes::kAssignments)
            if (suitHas(a[0], v) && suitHas(a[1], v + step) && suitHas(a[2], v + 2 * step)) return true;
    return false;
}

bool FirstTiles::stepRun(int length) const {
    // A suit tile c + k is the number k higher in the same suit, or no tile at all once past
    // nine, so among tiles the run is length bits in a row of one suit's set.
    if (tilesOnly) {
        for (const unsigned m : values) {
            unsigned run = m;
            for (int k = 1; k < length; ++k) run &= m >> k;
            if (run) return true;
        }
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (!suited(code[i])) continue;
        bool all = true;
        for (int k = 1; k < length && all; ++k) all = has(code[i] + k);
        if (all) return true;
    }
    return false;
}
