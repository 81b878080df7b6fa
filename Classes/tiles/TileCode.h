#pragma once
// Classification of a tile code (row * 16 + number): Sparrow's queries answer from these, and
// the brain's and the scoring's plain-data forms use them without tile objects.

#include <cstdint>

namespace TileCode {

// Kinds as Sparrow::getType gives them.
constexpr int kDots = 0, kBamboo = 1, kCharacters = 2, kWinds = 3, kFlowers = 4, kDragons = 5;
// Honour codes: the dragons white to green, then the winds east to north; the eight flowers.
constexpr int kWhite = 49, kGreen = 51, kEast = 52, kNorth = 55;
constexpr int kFirstFlower = 65, kLastFlower = 72;

// A code some tile has: 1 to 9 in each suit row, the seven honours, the eight flowers. Every
// other code (0, 10 to 15 of a row, the rows' gaps, negative or large codes) names no tile.
constexpr bool namesTile(int code) {
    const int number = code & 15;
    return (code > 0 && code < 48 && number >= 1 && number <= 9) || (code >= kWhite && code <= kNorth) ||
           (code >= kFirstFlower && code <= kLastFlower);
}
// The same answer read from one bit per code below 128 (no tile has a higher code).
constexpr uint64_t tileBits(int word) {
    uint64_t bits = 0;
    for (int i = 0; i < 64; ++i)
        if (namesTile(word * 64 + i)) bits |= uint64_t{1} << i;
    return bits;
}
constexpr uint64_t kTileBits[2] = {tileBits(0), tileBits(1)};
constexpr bool isTile(int code) {
    return static_cast<unsigned>(code) < 128 && (kTileBits[code >> 6] >> (code & 63) & 1) != 0;
}

constexpr int kind(int code) { return (code >= kWhite && code <= kGreen) ? kDragons : (code >> 4) & 15; }
// 1 to 9 for suits, 1 to 4 east to north, 1 to 3 white to green, 1 to 8 for flowers.
constexpr int value(int code) { return kind(code) == kWinds ? (code & 15) - 3 : code & 15; }
constexpr bool isSuited(int code) { return kind(code) <= kCharacters; }
constexpr bool isWind(int code) { return kind(code) == kWinds; }
constexpr bool isDragon(int code) { return kind(code) == kDragons; }
constexpr bool isHonour(int code) { return isWind(code) || isDragon(code); }
constexpr bool isGreen(int code) {
    return code == 18 || code == 19 || code == 20 || code == 22 || code == 24 || code == kGreen;
}
// Tiles that look the same upside down: dots but 6 and 7, bamboo 2 4 5 6 8 9, the white dragon.
constexpr bool isReversible(int code) {
    const int v = value(code);
    switch (kind(code)) {
    case kDots: return v != 6 && v != 7;
    case kBamboo: return v == 2 || v == 4 || v == 5 || v == 6 || v == 8 || v == 9;
    case kDragons: return v == 1;
    default: return false;
    }
}
// Terminals and honours: the thirteen orphan kinds.
constexpr bool isOrphan(int code) {
    return code == 1 || code == 9 || code == 17 || code == 25 || code == 33 || code == 41 ||
           (code >= kWhite && code <= kNorth);
}
// The regional rules' 2-5-8 tiles: number 2, 5 or 8 in any row, so also the red dragon and the
// south wind.
constexpr bool isJiang(int code) { return (code & 15) == 2 || (code & 15) == 5 || (code & 15) == 8; }
constexpr int make(int kindOfSuit, int number) { return kindOfSuit * 16 + number; }

// Every code a tile has, ascending: the suits' 1 to 9, the honours, the flowers.
constexpr int kAll[42] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  17, 18, 19, 20, 21, 22, 23, 24, 25, 33, 34, 35,
                          36, 37, 38, 39, 40, 41, 49, 50, 51, 52, 53, 54, 55, 65, 66, 67, 68, 69, 70, 71, 72};
constexpr bool listsEveryTile() {
    int k = 0;
    for (int c = 0; c < 80; ++c)
        if (isTile(c) && (k == 42 || kAll[k++] != c)) return false;
    return k == 42;
}
static_assert(listsEveryTile(), "kAll holds the codes isTile accepts");
constexpr bool bitsAgree() {
    for (int c = -16; c < 256; ++c)
        if (isTile(c) != namesTile(c)) return false;
    return true;
}
static_assert(bitsAgree(), "the bits name the same tiles");

}  // namespace TileCode
