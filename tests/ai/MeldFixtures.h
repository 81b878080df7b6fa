#pragma once
// Contexts written in hand notation: chows and pungs as runs of three tiles ("123p 789p", "SSS WWW"), for the fast tally and the literal reference alike.
#include <algorithm>
#include <string>
#include <vector>

#include "support/HandParse.h"
#include "ReferenceBrain.h"
#include "ai/MeldTally.h"

namespace fixtures {

inline std::vector<int> sortedTiles(const std::string& text) {
    std::vector<int> codes = handparse::parseTiles(text);
    std::sort(codes.begin(), codes.end());
    return codes;
}

inline std::vector<reference::Meld> melds(const std::string& text) {
    const std::vector<int> c = handparse::parseTiles(text);
    std::vector<reference::Meld> out;
    for (size_t i = 0; i + 2 < c.size(); i += 3) out.push_back(reference::Meld{c[i], c[i + 1], c[i + 2]});
    return out;
}

inline MeldTally tally(const std::string& chows, const std::string& pungs) {
    MeldTally t;
    for (const auto& m : melds(chows)) t.addChow(m.a);
    for (const auto& m : melds(pungs)) t.addPung(m.a, true);
    return t;
}

inline reference::Brain brain(const std::string& chows, const std::string& pungs, int seatWind = 0, int prevailingWind = 0) {
    reference::Brain b;
    b.chiList = melds(chows);
    b.pengList = melds(pungs);
    b.menFeng = seatWind;
    b.quanFeng = prevailingWind;
    return b;
}

}  // namespace fixtures
