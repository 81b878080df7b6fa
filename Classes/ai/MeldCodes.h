#pragma once
// A player's declared melds as tile codes, for the brain's plain-data forms.
#include <array>
#include <vector>

struct MeldCodes {
    std::vector<int> pungs;                // first tile of each declared pung
    std::vector<std::array<int, 3>> chows;  // the three tiles of each declared chow, ascending
    std::vector<int> kongs;                // first tile of each declared kong
};
