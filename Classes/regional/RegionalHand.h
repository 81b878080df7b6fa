#pragma once
// Hand tests the regional players and computer players share, over tile counts: the set count
// (optionally with one suit left out), a pair and sets, and the pair count. They answer from the
// codes held alone, as the exhaustive searches over tile lists do.
#include <vector>

#include "tiles/TileCounts.h"

class Sparrow;

namespace regional {

TileCounts countsOf(const std::vector<Sparrow*>& tiles);

// Largest number of disjoint sets (triplets, or chows of one suit); no set of the kind voidKind
// counts (-1: every kind counts).
int setCount(const TileCounts& tiles, int voidKind = -1);
bool anyCode(int code);
// Some pair, of a code pairCode accepts, leaves a rest that splits wholly into sets (none of the
// kind voidKind; no tiles split too).
bool pairAndSets(const TileCounts& tiles, bool (*pairCode)(int), int voidKind = -1);

// Some code is held twice or more.
bool holdsPair(const std::vector<Sparrow*>& tiles);
// Codes held exactly twice, plus two for every code held four times.
int pairCount(const TileCounts& tiles);
// Codes held exactly n times.
int codesHeld(const TileCounts& tiles, int n);

// The win without chows: the hand and its pungs and kongs make fourteen, and the hand is a
// pair of any code and sets, or seven pairs (a four counting as two).
bool pairAndSetsOrSevenPairs(const TileCounts& hand, int pungsAndKongs);

// Three tiles as a chow record in this slot order takes them: the first suited, the codes
// consecutive.
bool legalChow(Sparrow* a, Sparrow* b, Sparrow* c);

// Largest number of disjoint chows 1-2-3 in the list, none of the kind voidKind, each 1 standing
// before its two partners in list order (in a sorted list, the fewest of the 1s, 2s and 3s).
int yaoChiCount(const std::vector<Sparrow*>& tiles, int voidKind = -1);

}  // namespace regional
