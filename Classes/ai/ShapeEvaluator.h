#pragma once
// The hand-shape score E over tile counts: the best split of a hand into pairs, chows and
// triplets, each group scored against the melds already made. Same results, bit for bit, as
// the exhaustive search over tile lists: every sub-hand is scored once per set of recorded
// melds and remembered, and ties cannot change a maximum.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ai/MeldTally.h"
#include "tiles/TileCounts.h"

class ShapeEvaluator {
public:
    // Seat and prevailing wind codes (0 for none); a change forgets every remembered score.
    void setWinds(int seatWind, int prevailingWind);
    // Forgets every remembered score (each decision starts afresh, which bounds the memory).
    void clearMemo();

    // E of the tiles with the melds already made; the tally is left as it was given.
    float getSparrowsMaxScore(const TileCounts& tiles, MeldTally& melds);

private:
    // Scores of one tile by where it stands.
    float singleValue(int code) const;    // a list of one tile; first of two honours of one kind
    float startingValue(int code) const;  // tiles of a longer list; second of two honours; mixed kinds

    struct Entry {
        uint64_t key[3];
        float value;
        uint32_t generation;
    };

    struct ScoreEntry {
        uint64_t records;
        int32_t code;  // chow first tile, or pung code + 0x100; -1 when empty
        float value;
    };

    float cachedScore(const MeldTally& melds, int tag, bool chow) const;
    float chowScore(const MeldTally& melds, int firstCode) const { return cachedScore(melds, firstCode, true); }
    float pungScore(const MeldTally& melds, int code) const { return cachedScore(melds, code, false); }
    float score(MeldTally& melds);
    float scoreTwo(int low, int high, const MeldTally& melds) const;
    float scoreThree(const int codes[3], const MeldTally& melds) const;
    float scoreMany(MeldTally& melds);
    float pairScore(int code, const MeldTally& melds) const;
    bool isSeatOrPrevailing(int code) const { return code == seatWind_ || code == prevailingWind_; }
    const Entry* find(const uint64_t key[3]) const;
    void store(const uint64_t key[3], float value);

    int seatWind_ = 0;
    int prevailingWind_ = 0;
    TileCounts tiles_;       // the sub-hand being scored
    static constexpr int kMaxDistinct = 48;  // 34 tile codes and 8 flowers
    int distinct_[kMaxDistinct] = {};        // codes of the whole hand, ascending
    int distinctCount_ = 0;

    mutable std::vector<ScoreEntry> scoreCache_;
    std::vector<Entry> memo_;
    size_t memoUsed_ = 0;
    uint32_t generation_ = 1;
};
