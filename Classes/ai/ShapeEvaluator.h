#pragma once
// The hand-shape score E over tile counts: the best split of a hand into pairs, chows and
// triplets, each group scored against the melds already made. Same results, bit for bit, as
// the exhaustive search over tile lists: within one call every sub-hand is scored once per set
// of recorded groups and remembered, and ties cannot change a maximum.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ai/MeldTally.h"
#include "tiles/TileCounts.h"

class ShapeEvaluator {
public:
    ShapeEvaluator();

    // Seat and prevailing wind codes (0 for none); a change forgets every remembered score.
    void setWinds(int seatWind, int prevailingWind);
    // Forgets the scores of whole lists (each decision starts afresh, which bounds the memory).
    void clearMemo();

    // E of the tiles with the melds already made; the tally is left as it was given. A list of
    // more than 16 tiles, or 16 of one code (no hand comes near), is refused with a log line and
    // scores 0.
    float getSparrowsMaxScore(const TileCounts& tiles, MeldTally& melds);

private:
    // The codes of one call's list, ascending. A sub-hand is one word holding the count of
    // slot i in bits 4i to 4i + 3.
    static constexpr int kMostTiles = 16;
    struct Slot {
        int code;
        float starting;    // startingValue
        int plus1, plus2;  // slots of code + 1 and code + 2, or -1
    };

    // A sub-hand and the groups the search has recorded on the way to it: chows by the slot
    // they start at and triplets by slot, four bits each.
    struct State {
        uint64_t hand;
        uint64_t chows;
        uint64_t triplets;
    };
    // A remembered score. Within one call the sub-hand and its chows are enough: the tiles gone
    // are the call's list less the sub-hand, and with at most five of a code what the chows left
    // of them splits into triplets and pairs in one way only.
    struct alignas(32) Entry {
        uint64_t hand;
        uint64_t chows;
        float value;
        uint32_t tag;  // the generation, and 8 bits of the key's hash
    };
    // The score of a whole list, kept until the next decision.
    struct Known {
        uint64_t tiles[2];  // the tile counts' key
        uint64_t melds;     // the tally's record key
        float value;
    };

    // Scores of one tile by where it stands.
    float singleValue(int code) const;    // a list of one tile; first of two honours of one kind
    float startingValue(int code) const;  // tiles of a longer list; second of two honours; mixed kinds

    float chowScore(const MeldTally& melds, int firstCode) const { return melds.getChiSparrowScore(firstCode); }
    float pungScore(const MeldTally& melds, int code) const { return melds.getPengSparrowScore(code); }
    float pairScore(int code, const MeldTally& melds) const;
    float scoreTwo(int low, int high, const MeldTally& melds) const;
    float scoreThree(const int codes[3], const MeldTally& melds) const;
    bool isSeatOrPrevailing(int code) const { return code == seatWind_ || code == prevailingWind_; }

    // E of a sub-hand of n tiles: remembered, or worked out with the tally holding the search's
    // records.
    float score(const State& state, int n, MeldTally& melds);
    float solve(const State& state, int n, MeldTally& melds);
    float scoreSmall(uint64_t hand, int n, const MeldTally& melds) const;
    float scoreMany(const State& state, int n, MeldTally& melds);
    void setUpSlots(const TileCounts& tiles, uint64_t& hand);

    // The last pair, chow and triplet score of each slot, with the call (by its generation)
    // and the record word it was worked out for: a chow's score reads the chows held, the
    // others the pungs.
    struct KnownMove {
        uint64_t records;
        uint32_t generation;
        float value;
    };
    template <class Work>
    float remembered(KnownMove& known, uint64_t records, Work work);

    const Entry* find(const State& state) const;
    void store(const State& state, float value);
    void forgetScores();

    int seatWind_ = 0;
    int prevailingWind_ = 0;
    float starting_[TileCounts::kCodes] = {};  // startingValue by code

    Slot slots_[kMostTiles] = {};
    int slotCount_ = 0;
    uint64_t chowSlots_ = 0;    // bit 4i: slots i, i + 1, i + 2 hold a chow's three codes
    uint64_t suitedSlots_ = 0;  // bit 4i: slot i is a suit tile
    bool keyed_ = false;        // the call's sub-hands may be remembered
    KnownMove knownPairs_[kMostTiles] = {}, knownChows_[kMostTiles] = {}, knownTriplets_[kMostTiles] = {};

    std::vector<Known> lists_;
    std::vector<Entry> memo_;
    size_t memoUsed_ = 0;
    uint32_t generation_ = 1;
};
