#pragma once
// Hands written the way players write them, for tests and benchmarks:
//   "123m 456p 789s EEE 55s Wh Rd Gr"
// Digits followed by a suit letter: m characters, p dots, s bamboo, f flowers (1f..8f).
// Honours: E S W N winds; Wh Rd Gr the white, red and green dragons. Spaces are optional
// ("EEESSS" is three east and three south). Melds: "chi 7p" or "chi 789p" (a chow, named by
// any of its forms), "pung Rd", "kong N" (exposed), "ckong 2m" (concealed), separated by commas.
// Malformed text throws std::invalid_argument, so a typo fails the test that wrote it.
#include <string>
#include <vector>

namespace handparse {

// Tile codes in the order written.
std::vector<int> parseTiles(const std::string& text);
// Exactly one tile.
int parseTile(const std::string& text);

// Codes back to text, grouped by suit in the order met: {1,2,3,52} -> "123p E".
std::string formatTiles(const std::vector<int>& codes);
std::string formatTile(int code);

enum class MeldKind { Chi, Peng, Gang, ConcealedGang };

struct MeldText {
    MeldKind kind;
    int code;  // the lowest tile of a chow, the tile of a pung or kong
    bool operator==(const MeldText& o) const { return kind == o.kind && code == o.code; }
};

std::vector<MeldText> parseMelds(const std::string& text);

}  // namespace handparse
