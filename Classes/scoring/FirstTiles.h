#pragma once
// The first tiles of some groups of a scoring decomposition record, in the record's order, with
// bit sets of their numbers by suit (bit v for a suited first tile of value v).
struct FirstTiles {
    int code[12];
    int n = 0;
    unsigned values[3] = {};
    // Every code added names a tile; and a suit tile; some suit tile was added twice. While
    // only tiles are added, each suit tile has a bit of its own in values, so tests on the
    // codes can be asked of the bit sets.
    bool tilesOnly = true, suitTilesOnly = true, suitTileTwice = false;
    void add(int c);
    int occurrences(int c) const;
    bool has(int c) const { return occurrences(c) > 0; }
    bool someCodeTimes(int k) const;  // some code occurs exactly k times
    bool suitHas(int kind, int value) const { return (values[kind] >> value) & 1u; }
    int suitCount(int kind, int value) const;
    bool threeSuits(int step) const;  // values v, v + step, v + 2 step, one in each suit
    bool stepRun(int length) const;   // a suited code followed by length - 1 consecutive codes
};
