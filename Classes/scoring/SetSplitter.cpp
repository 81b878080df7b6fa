#include "scoring/SetSplitter.h"

namespace {

constexpr int kSuitBase[3] = {1, 17, 33};

// Ranks 1..9 of one suit, lowest first; r is the lowest rank that may still hold tiles.
bool suitSplits(uint8_t* n, int r) {
    while (r <= 9 && n[r] == 0) ++r;
    if (r > 9) return true;
    if (n[r] >= 3) {
        n[r] -= 3;
        bool ok = suitSplits(n, r);
        n[r] += 3;
        if (ok) return true;
    }
    if (r <= 7 && n[r + 1] > 0 && n[r + 2] > 0) {
        --n[r], --n[r + 1], --n[r + 2];
        bool ok = suitSplits(n, r);
        ++n[r], ++n[r + 1], ++n[r + 2];
        if (ok) return true;
    }
    return false;
}

void loadSuit(const SetSplitter::Counts counts, int suit, uint8_t* n) {
    n[0] = 0;
    for (int r = 1; r <= 9; ++r) n[r] = counts[kSuitBase[suit] + r - 1];
    n[10] = n[11] = 0;
}

}  // namespace

bool SetSplitter::splitsIntoSets(const SetSplitter::Counts counts) {
    for (int c = 0; c < SetSplitter::kSlots; ++c) {
        if (counts[c] == 0) continue;
        const bool suited = c < 48 && (c & 15) >= 1 && (c & 15) <= 9;
        if (!suited && (c < 49 || c > 55 || counts[c] % 3 != 0)) return false;
    }
    uint8_t n[12];
    for (int suit = 0; suit < 3; ++suit) {
        loadSuit(counts, suit, n);
        if (!suitSplits(n, 1)) return false;
    }
    return true;
}

bool SetSplitter::chowsOnly(uint8_t* counts, const Held& held, Split& split) {
    // The lowest code left opens as many chows as it holds tiles; what they take is given back
    // before returning.
    int taken[12];
    int done = 0;
    bool ok = true;
    for (; done < held.count; ++done) {
        const int c = held.codes[done];
        const int k = counts[c];
        taken[done] = 0;
        if (k == 0) continue;
        if (!startsChow(c) || counts[c + 1] < k || counts[c + 2] < k ||
            split.tripletCount + split.chowCount + k > 4) {
            ok = false;
            break;
        }
        counts[c + 1] -= k;
        counts[c + 2] -= k;
        taken[done] = k;
        for (int i = 0; i < k; ++i) split.chows[split.chowCount++] = c;
    }
    while (done-- > 0) {
        const int c = held.codes[done];
        counts[c + 1] += taken[done];
        counts[c + 2] += taken[done];
    }
    return ok;
}
