#pragma once
// The regional computer players' hand-shape score over tile counts. A list of up to three tiles
// is scored by its shape; a longer one by its best split, where each pair, chow or triplet taken
// out scores as a small list and adds to the score of the rest, and a rest of four or more
// tiles left as it is scores its size. The score depends on nothing but the codes held, so every
// sub-hand is scored once and remembered; ties cannot change a maximum. Same results as the
// exhaustive search over tile lists.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "tiles/TileCounts.h"

class RegionalShapeScore {
public:
    // How the rule sets score small lists: Changsha favours 2-5-8 tiles and compares two tiles
    // by row; Sichuan (and Zhuanzhuan) compare by kind; Hebei as Sichuan with winds as loners.
    enum class Rules { Changsha, Sichuan, Hebei };

    explicit RegionalShapeScore(Rules rules) : rules_(rules) {}

    // Remembered scores stay valid for any later hand of the same rules.
    int of(const TileCounts& tiles);

private:
    int single(int code) const;
    int two(int a, int b) const;  // a pair when a == b
    int triplet(int code) const;
    int small(const TileCounts& tiles) const;
    int split(TileCounts& tiles);

    struct Key {
        uint64_t a, b;
        bool operator==(const Key& o) const { return a == o.a && b == o.b; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const { return static_cast<size_t>(k.a * 0x9E3779B97F4A7C15ull ^ k.b); }
    };

    Rules rules_;
    std::vector<int> codes_;  // codes of the hand being scored, ascending
    bool remember_ = true;    // false when the packed key cannot tell two hands apart
    std::unordered_map<Key, int, KeyHash> memo_;
};
