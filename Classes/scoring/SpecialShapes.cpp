#include "scoring/SpecialShapes.h"

#include <algorithm>

#include "scoring/SetSplitter.h"
#include "tiles/TileCode.h"

namespace {

constexpr int kSlots = TileCounts::kCodes;
constexpr int kDots = TileCode::kDots, kBamboo = TileCode::kBamboo, kCharacters = TileCode::kCharacters;
constexpr int kSuitBase[3] = {1, 17, 33};  // by kind: dots, bamboo, characters
constexpr int kOrphans[13] = {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55};

constexpr int kindOf(int code) { return TileCode::kind(code); }
constexpr int valueOf(int code) { return TileCode::value(code); }
constexpr bool suited(int code) { return TileCode::isSuited(code); }
constexpr bool honour(int code) { return TileCode::isHonour(code); }

// The rank tables of one tile selection: suited ranks per kind, and each honour code.
struct KnitCounts {
    int rank[3][10] = {};
    int honours[7] = {};
    explicit KnitCounts(const TileCounts& counts) {
        for (int c = 1; c < kSlots; ++c) {
            if (counts[c] == 0) continue;
            if (suited(c)) rank[kindOf(c)][valueOf(c)] += counts[c];
            else if (honour(c) && c >= 49 && c <= 55) honours[c - 49] += counts[c];
        }
    }
};

// The three knitted groups 1-4-7, 2-5-8, 3-6-9 by their lowest rank.
bool inGroup(int rank, int group) { return rank >= 1 && rank <= 9 && (rank - 1) % 3 == group; }

// Three tiles that are one set: equal codes, or a legal chow.
bool isSentence(const TileCounts& counts, int size) {
    if (size != 3) return false;
    for (int c = 1; c < kSlots; ++c) {
        if (counts[c] == 0) continue;
        if (counts[c] == 3) return true;
        return SetSplitter::startsChow(c) && counts[c] == 1 && counts[c + 1] == 1 && counts[c + 2] == 1;
    }
    return false;
}

// A suit tile or honour held more than once: no knitted shape holds one (the flowers, which the
// knitted shapes do not look at, aside).
bool holdsTwice(const TileCounts& counts) {
    bool twice = false;
    counts.forEachHeld(
        [&](int c) { twice = twice || (c < TileCode::kFirstFlower && TileCode::isTile(c) && counts[c] > 1); });
    return twice;
}

}  // namespace

// Each suit's held numbers as a bit set, tested against each group's three numbers at once.
int SpecialShapes::knittedStraight(const TileCounts& counts) {
    constexpr unsigned kGroup[3] = {1u << 1 | 1u << 4 | 1u << 7, 1u << 2 | 1u << 5 | 1u << 8,
                                    1u << 3 | 1u << 6 | 1u << 9};
    const unsigned held[3] = {counts.rowHeld(kDots), counts.rowHeld(kBamboo), counts.rowHeld(kCharacters)};
    auto has = [&](int suit, int group) { return (held[suit] & kGroup[group]) == kGroup[group]; };
    for (int a = 0; a < 6; ++a)
        if (has(0, kAssignments[a][0]) && has(1, kAssignments[a][1]) && has(2, kAssignments[a][2])) return a;
    return -1;
}

// Seven couples take fourteen tiles.
bool SpecialShapes::qiDui(const TileCounts& counts) {
    if (counts.size() < 14) return false;
    int couples = 0;
    counts.forEachHeld([&](int c) { couples += counts[c] == 2 ? 1 : counts[c] == 4 ? 2 : 0; });
    return couples == 7;
}

// The orphans alone must add up to fourteen.
bool SpecialShapes::shiSanYao(const TileCounts& counts) {
    if (counts.size() < 14) return false;
    int sum = 0;
    for (int c : kOrphans) {
        if (counts[c] == 0) return false;
        sum += counts[c];
    }
    return sum == 14;
}

bool SpecialShapes::qiXingBuKao(const TileCounts& counts) {
    if (holdsTwice(counts)) return false;
    KnitCounts k(counts);
    for (int h : k.honours)
        if (h != 1) return false;
    int size[3] = {};
    for (int suit = 0; suit < 3; ++suit)
        for (int r = 1; r <= 9; ++r) {
            if (k.rank[suit][r] > 1) return false;
            size[suit] += k.rank[suit][r];
        }
    int sorted[3] = {size[0], size[1], size[2]};
    std::sort(sorted, sorted + 3);
    const bool sizes322 = sorted[0] == 2 && sorted[1] == 2 && sorted[2] == 3;
    const bool sizes331 = sorted[0] == 1 && sorted[1] == 3 && sorted[2] == 3;
    if (!sizes322 && !sizes331) return false;
    // Every rank of a suit in one group.
    auto within = [&](int suit, int group) {
        for (int r = 1; r <= 9; ++r)
            if (k.rank[suit][r] && !inGroup(r, group)) return false;
        return true;
    };
    int primary = -1;
    for (int suit : {kCharacters, kDots, kBamboo})
        if (primary < 0 && size[suit] == 3) primary = suit;
    int group = -1;
    for (int g = 0; g < 3; ++g)
        if (within(primary, g)) group = g;
    if (group < 0) return false;
    const int g1 = (group + 1) % 3, g2 = (group + 2) % 3;
    int others[2], n = 0;
    for (int suit : {kCharacters, kDots, kBamboo})
        if (suit != primary) others[n++] = suit;
    if (sizes322)
        return (within(others[0], g1) && within(others[1], g2)) || (within(others[0], g2) && within(others[1], g1));
    const int three = size[others[0]] == 3 ? others[0] : others[1];
    const int one = three == others[0] ? others[1] : others[0];
    return (within(three, g1) && within(one, g2)) || (within(three, g2) && within(one, g1));
}

bool SpecialShapes::quanBuKao(const TileCounts& counts) {
    if (holdsTwice(counts)) return false;
    KnitCounts k(counts);
    for (int h : k.honours)
        if (h > 1) return false;
    for (int suit = 0; suit < 3; ++suit)
        for (int r = 1; r <= 9; ++r)
            if (k.rank[suit][r] > 1) return false;
    for (int r = 1; r <= 9; ++r)
        for (int suit = 0; suit < 3; ++suit) {
            if (!k.rank[suit][r]) continue;
            for (int other = 0; other < 3; ++other)
                if (other != suit && k.rank[other][r]) return false;
            for (int s = 1; s <= 9; ++s)
                if (k.rank[suit][s] && !inGroup(s, (r - 1) % 3)) return false;
        }
    return true;
}

// The nine knitted tiles leave a pair or a pair and a set: eleven or fourteen tiles in all.
bool SpecialShapes::zuHeLong(const TileCounts& counts) {
    if (counts.size() != 11 && counts.size() != 14) return false;
    const int a = knittedStraight(counts);
    if (a < 0) return false;
    TileCounts rest = counts;
    int size = 0;
    for (int suit = 0; suit < 3; ++suit)
        for (int r = kAssignments[a][suit] + 1; r <= 9; r += 3) rest.remove(kSuitBase[suit] + r - 1);
    for (int c = 0; c < kSlots; ++c) size += rest[c];
    if (size == 2) {
        for (int c = 0; c < kSlots; ++c)
            if (rest[c] == 2) return true;
        return false;
    }
    if (size != 5) return false;
    for (int c = 0; c < kSlots; ++c) {
        if (rest[c] < 2) continue;
        rest.remove(c, 2);
        const bool set = isSentence(rest, 3);
        rest.add(c, 2);
        if (set) return true;
    }
    return false;
}
