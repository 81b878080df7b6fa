#pragma once
// Bridges between the game's objects and the literal searches' plain tiles: a tile's identity
// is its index in a table of tile objects the test keeps.
#include <string>
#include <vector>

#include "eng/RefVector.h"
#include "scoring/reference_search.h"

class CNPlayer;
class Sparrow;
class TypeContainer;

// The player's hand and melds as plain tiles, every tile object numbered by its place in
// objects (which gains the objects it has not met yet).
reference::TileList referenceHand(const CNPlayer& player, std::vector<Sparrow*>& objects);
reference::Melds referenceMelds(const CNPlayer& player, std::vector<Sparrow*>& objects);
reference::Tile referenceTile(Sparrow* tile, std::vector<Sparrow*>& objects);

// Empty when the records hold the same tile objects in every slot, list by list and in the
// same order; otherwise what differs first.
std::string compareRecords(const eng::RefVector<TypeContainer>& types, const std::vector<reference::Record>& expected,
                           const std::vector<Sparrow*>& objects);

// Records built from the literal ones on the same tile objects, for scoring them in place of
// the game's own.
void installRecords(CNPlayer& player, const std::vector<reference::Record>& records,
                    const std::vector<Sparrow*>& objects);
