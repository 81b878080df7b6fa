#pragma once
// The largest number of disjoint sets (chows, or three of one code) in a hand of tile counts.
#include "tiles/TileCounts.h"

int countDisjointSets(const TileCounts& tiles);
