#pragma once
// New tiles for tests that need more of a code than the table's set holds (meld records, scored
// hands, widgets, lists). Tiles are nodes: make them while an engine runs. Each made tile lives as
// long as the factory, so a fixture lists the factory after its frame or table.
#include <string>
#include <vector>

#include "eng/Engine.h"
#include "tiles/Sparrow.h"

class TileFactory {
public:
    // A new standing tile of the code, as Sparrow::create gives it.
    Sparrow* tile(int code);
    // A tile written as in "5p", "E" or "Wh".
    Sparrow* tile(const std::string& text);
    // Tiles in the order written ("123p 55s E").
    std::vector<Sparrow*> tiles(const std::string& text);
    std::vector<Sparrow*> tilesOf(const std::vector<int>& codes);

private:
    eng::RefVector<Sparrow> made_;
};
