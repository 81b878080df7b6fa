#pragma once
// Splitting tile counts by code into sets (triplets and chows of one suit).
// They answer what the exhaustive searches over tile lists answer, without their cost: chows
// never cross a suit and triplets are single codes, so each suit is solved on its own from its
// lowest tile up, where that tile can only open a triplet or a chow.
#include <cstdint>

#include "tiles/TileCode.h"
#include "tiles/TileCounts.h"

class SetSplitter {
public:
    // Where a code is counted: codes no tile has share slot 0, which no split accepts.
    static constexpr int slot(int code) { return TileCounts::slot(code); }

    // A legal chow may start here: three consecutive codes of one suit.
    static constexpr bool startsChow(int code) { return code > 0 && code < 48 && (code & 15) >= 1 && (code & 15) <= 7; }

    // One complete split of a set-sized rest: triplet codes and chow starts, both ascending.
    struct Split {
        int triplets[4];
        int tripletCount;
        int chows[4];
        int chowCount;
    };
    // Calls visit(split) for every distinct split of counts into sets, in the order a depth-first
    // search finds them that tries triplets before chows, lower tiles first, at every level.
    // At most four sets are reported per split; counts with more tiles report nothing.
    template <class Visit>
    static void forEachSplit(const TileCounts& counts, Visit&& visit);

private:
    // The distinct codes held, ascending; splits visit only these.
    struct Held {
        int codes[12];
        int count;
    };
    static bool chowsOnly(uint8_t* counts, const Held& held, Split& split);
    template <class Visit>
    static void withTriplets(uint8_t* counts, const Held& held, int from, Split& split, Visit& visit);
};

template <class Visit>
void SetSplitter::forEachSplit(const TileCounts& counts, Visit&& visit) {
    const int tiles = counts.size();
    if (tiles % 3 != 0 || tiles > 12 || counts[0]) return;
    uint8_t work[TileCounts::kCodes] = {};
    Held held{{}, 0};
    counts.forEachHeld([&](int c) {
        work[c] = static_cast<uint8_t>(counts[c]);
        if (c > 0 && held.count < 12) held.codes[held.count++] = c;
    });
    Split split{};
    withTriplets(work, held, 0, split, visit);
}

template <class Visit>
void SetSplitter::withTriplets(uint8_t* counts, const Held& held, int from, Split& split, Visit& visit) {
    // Every split holding a further triplet is found before the splits that make no more
    // triplets; the latter are unique, since chows alone split counts in one way only.
    for (int i = from; i < held.count; ++i) {
        const int c = held.codes[i];
        if (counts[c] < 3) continue;
        counts[c] -= 3;
        split.triplets[split.tripletCount++] = c;
        withTriplets(counts, held, i + 1, split, visit);
        --split.tripletCount;
        counts[c] += 3;
    }
    split.chowCount = 0;
    if (chowsOnly(counts, held, split)) visit(static_cast<const Split&>(split));
    split.chowCount = 0;
}
