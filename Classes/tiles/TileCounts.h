#pragma once
// A hand as the number of tiles held of each code: the form the brain's fast searches and the
// scoring's shape tests work on. Keeps a packed copy of the counts (three bits per suit or honour
// code, one per flower) as the brain's search key, and one bit per code held.
#include <cstdint>
#include <vector>

#include "tiles/TileCode.h"

class TileCounts {
public:
    static constexpr int kCodes = 80;  // every code below 80; flowers end at 72
    static_assert(kCodes <= 128, "one bit per code in two words");

    // Where a code is counted when every code that names no tile shares code 0.
    static constexpr int slot(int code) { return TileCode::isTile(code) ? code : 0; }

    TileCounts() = default;
    explicit TileCounts(const std::vector<int>& codes) {
        for (int c : codes) add(c);
    }

    int count(int code) const { return code >= 0 && code < kCodes ? counts_[code] : 0; }
    // Unchecked read for loops over 0..kCodes-1.
    int operator[](int code) const { return counts_[code]; }
    int size() const { return size_; }
    // Tiles counted under codes that name no tile.
    int strays() const { return strays_; }
    void add(int code, int n = 1) { change(code, n); }
    void remove(int code, int n = 1) { change(code, -n); }

    // Calls visit(code) for every code held at least once, ascending: steps from one held code
    // to the next, where a loop over the codes would test each of them.
    template <class Visit>
    void forEachHeld(Visit visit) const {
        for (int w = 0; w < 2; ++w)
            for (uint64_t bits = held_[w]; bits; bits &= bits - 1) visit(w * 64 + __builtin_ctzll(bits));
    }
    // Bit n set when code row * 16 + n is held (n from 0 to 15), for the rows 0 to 4.
    unsigned rowHeld(int row) const { return static_cast<unsigned>(held_[row >> 2] >> ((row & 3) * 16)) & 0xffffu; }

    uint64_t key0() const { return key_[0]; }
    uint64_t key1() const { return key_[1]; }

private:
    // Dots and bamboo fill the first word, characters, honours and flowers the second.
    static constexpr int word(int code) { return code < 32 ? 0 : 1; }
    static constexpr int shift(int code) {
        if (code < 16) return (code - 1) * 3;
        if (code < 32) return 27 + (code - 17) * 3;
        if (code < 48) return (code - 33) * 3;
        if (code < 64) return 27 + (code - 49) * 3;
        return 48 + (code - 65);
    }
    // Each code's place in the key as word * 64 + shift, looked up rather than worked out on
    // every change; kNoPlace for codes no tile has.
    static constexpr uint8_t kNoPlace = 255;
    struct Places {
        uint8_t at[kCodes];
    };
    static constexpr Places places() {
        Places p{};
        for (int c = 0; c < kCodes; ++c)
            p.at[c] = TileCode::isTile(c) ? static_cast<uint8_t>(word(c) * 64 + shift(c)) : kNoPlace;
        return p;
    }
    void change(int code, int n) {
        if (code < 0 || code >= kCodes) return;  // no tile has such a code
        static constexpr Places kPlaces = places();
        counts_[code] = static_cast<uint8_t>(counts_[code] + n);
        const uint64_t bit = uint64_t{1} << (code & 63);
        held_[code >> 6] = (held_[code >> 6] & ~bit) | (counts_[code] ? bit : 0);
        size_ += n;
        const int at = kPlaces.at[code];
        if (at != kNoPlace) key_[at >> 6] += static_cast<uint64_t>(static_cast<int64_t>(n)) << (at & 63);
        else strays_ += n;
    }

    uint8_t counts_[kCodes] = {};
    int size_ = 0;
    int strays_ = 0;
    uint64_t key_[2] = {0, 0};
    uint64_t held_[2] = {0, 0};  // bit code % 64 of word code / 64: some tile of the code counted
};
