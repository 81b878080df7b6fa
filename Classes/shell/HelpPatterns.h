#pragma once
// The help sheet's scoring patterns: names, points, descriptions and the patterns not counted
// with each, and the example hands drawn under them. Example hands are written as a player
// writes them and turned into tile codes by a parser that runs while the game is compiled, so a
// hand's tile count is always that of its codes and a typo fails the build.
#include <cstddef>

#include "tiles/TileNotation.h"

namespace help {

// Tile codes as the sheet draws them: 1 to 72 standing, the code + 80 lying face up, 0 lying
// face down.
constexpr int kLying = 80;
constexpr int kFaceDown = 0;

// A row of tiles, at most fourteen. The count is the number of codes the text named.
struct TileList {
    static constexpr int kMax = 14;
    int codes[kMax] = {};
    int count = 0;
};

// An example hand: its row of tiles (a kong shows three tiles in the row) and the fourth tile of
// each kong, lying on the middle tile of its group.
struct ExampleHand {
    TileList row;
    int stacked[4] = {};
    int stackedOn[4] = {};  // row positions of the covered middle tiles
    int stackCount = 0;
};

namespace detail {
// Not constexpr: reaching it while the compiler evaluates a table stops the build there.
void malformedTiles(const char* why);

// One token at text[i]; a written slip stops the build here.
constexpr void readToken(const char* text, int& i, int (&out)[TileList::kMax], int& n) {
    if (const char* why = TileNotation::readToken(text, i, out, n, TileList::kMax)) malformedTiles(why);
}

constexpr bool isChow(const int* c) {
    return c[0] < 48 && (c[0] & 15) <= 7 && c[1] == c[0] + 1 && c[2] == c[0] + 2;
}

constexpr void put(TileList& row, int code) {
    if (row.count == TileList::kMax) return malformedTiles("more than fourteen tiles in the row");
    row.codes[row.count++] = code;
}
}  // namespace detail

// "123m 99p EE Wh": standing tiles in the players' notation (tiles/TileNotation.h). "[123p]" or
// "[EEE]": an exposed chow or pung, lying. "[5555m]": an exposed kong, three lying and the fourth
// stacked. "{5555m}": a concealed kong, three face down and the fourth lying on them.
constexpr ExampleHand parseHand(const char* text) {
    ExampleHand hand;
    int i = 0;
    while (text[i]) {
        const char open = text[i];
        if (open == ' ') {
            ++i;
            continue;
        }
        int tiles[TileList::kMax] = {};
        int n = 0;
        if (open != '[' && open != '{') {
            detail::readToken(text, i, tiles, n);
            for (int k = 0; k < n; ++k) detail::put(hand.row, tiles[k]);
            continue;
        }
        const bool exposed = open == '[';
        const char close = exposed ? ']' : '}';
        for (++i; text[i] != close; ) {
            if (!text[i]) return detail::malformedTiles("a group is not closed"), hand;
            if (text[i] == ' ') ++i;
            else detail::readToken(text, i, tiles, n);
        }
        ++i;
        const bool kong = n == 4 && tiles[0] == tiles[1] && tiles[1] == tiles[2] && tiles[2] == tiles[3];
        const bool pung = n == 3 && tiles[0] == tiles[1] && tiles[1] == tiles[2];
        if (!exposed && !kong) detail::malformedTiles("a concealed kong is four equal tiles");
        if (exposed && !kong && !pung && !(n == 3 && detail::isChow(tiles)))
            detail::malformedTiles("an exposed set is a chow, a pung or a kong");
        const int first = hand.row.count;
        for (int k = 0; k < 3; ++k) detail::put(hand.row, exposed ? tiles[k] + kLying : kFaceDown);
        if (kong) {
            hand.stacked[hand.stackCount] = tiles[3] + kLying;
            hand.stackedOn[hand.stackCount++] = first + 1;
        }
    }
    return hand;
}

// Tiles written as standing ones, all lying face up (the example sets of the English sheet).
constexpr TileList lyingRow(const char* text) {
    TileList row = parseHand(text).row;
    for (int k = 0; k < row.count; ++k)
        if (row.codes[k] > kFaceDown && row.codes[k] <= kLying) row.codes[k] += kLying;
        else detail::malformedTiles("a lying row is written as standing tiles");
    return row;
}

// One pattern entry of the sheet. Names and points are copied from the scoring's vocabulary
// when the game is compiled; the sheets show the description followed by the patterns not
// counted with it.
struct PatternEntry {
    int points;
    const char* nameZh;
    const char* nameEn;
    const char* textZh;
    const char* textEn;
    const char* notCounted[8];  // Chinese names, null-terminated
    bool hasExample;
    ExampleHand example;
};

// Entries in the sheet's order: point groups from 88 down, each in its own order.
const PatternEntry* helpPatterns(size_t& count);

}  // namespace help
