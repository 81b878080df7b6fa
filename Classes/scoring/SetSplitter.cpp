#include "scoring/SetSplitter.h"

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
