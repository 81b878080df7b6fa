#pragma once
// The largest number of disjoint sets (chows, or three of one code) in a hand of tile counts.
#include "tiles/TileCounts.h"

int countDisjointSets(const TileCounts& tiles);

// Whether every tile is in some set: countDisjointSets(tiles) * 3 == tiles.size(), worked out
// without the search. Sets keep to one suit or one honour; in a suit every set holding the
// lowest number left is a triplet of it or a chow from it, and three chows from one number can
// always give way to three triplets, so that number's count c decides: c / 3 triplets and
// c % 3 chows.
bool splitsIntoSets(const TileCounts& tiles);

// splitsIntoSets for one hand less n tiles of one code, asked for many codes in turn: since sets
// keep to one suit or one honour code, only that code's own suit is split again. The hand must
// be as it was given whenever it is asked.
class SplitsWithout {
public:
    explicit SplitsWithout(const TileCounts& tiles);
    // The hand must hold n tiles of the code.
    bool operator()(int code, int n) const;

private:
    const TileCounts& tiles_;
    bool suitSplits_[3];
    int rowStrays_ = 0;  // tiles of codes below 48 that name no tile
    int badGroups_ = 0;  // suits that do not split, codes from 48 not held in threes, row strays
};
