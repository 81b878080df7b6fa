/*
 * Makes tiles from codes or text; every route ends in tile(int), which keeps a reference to the
 * new tile, so the returned plain pointers stay valid.
 */
#include "support/TileFactory.h"

#include "support/HandParse.h"

Sparrow* TileFactory::tile(int code) {
    Sparrow* t = Sparrow::create(code);
    made_.pushBack(t);
    return t;
}

Sparrow* TileFactory::tile(const std::string& text) { return tile(handparse::parseTile(text)); }

std::vector<Sparrow*> TileFactory::tiles(const std::string& text) { return tilesOf(handparse::parseTiles(text)); }

std::vector<Sparrow*> TileFactory::tilesOf(const std::vector<int>& codes) {
    std::vector<Sparrow*> out;
    for (int c : codes) out.push_back(tile(c));
    return out;
}
