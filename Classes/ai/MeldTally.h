#pragma once
// The melds an evaluation takes as made, as counts: chows by suit and first number (the
// declared chows and those chosen by the running search alike) and pungs by code, declared
// pungs kept apart from the search's triplets because the pair rule reads only the former.
// Gives the pung and chow scores, and an exact key of its records.
#include <cstdint>

class MeldTally {
public:
    // A chow by the code of its first (lowest) tile; a pung by its code. Declared pungs are the
    // context's pengList, the others its keList.
    void addChow(int firstCode);
    void removeChow(int firstCode);
    void addPung(int code, bool declared);
    void removePung(int code, bool declared);

    // Half the points of the pung pattern the tile's code would complete: 0, 1, 9, 12, 24, 36,
    // 40 or 44.
    float getPengSparrowScore(int code) const;
    // The same for a chow with this first tile: 0, 1, 12, 24, 36 or 40.
    float getChiSparrowScore(int firstCode) const;

    // Distinct wind and dragon codes among the declared pungs.
    int declaredWindKinds() const;
    int declaredDragonKinds() const;

    // Exact key of the records held (their ids in ascending order); valid while
    // recordKeyValid(). Worked out on each call, so a search asks it once.
    uint64_t recordKey() const;
    bool recordKeyValid() const { return recordCount_ <= kMaxKeyedRecords; }

    // Chows per suit (dots, bamboo, characters by kind) and first number 1 to 9; changed only
    // through addChow and removeChow, which keep the sets below with it.
    int chiStartCounts[3][10] = {};

private:
    static constexpr int kMaxKeyedRecords = 8;  // a hand holds at most six
    static constexpr int kMaxRecords = 16;
    int chowsAt(int kind, int start) const;
    void insertRecord(uint8_t id);
    void eraseRecord(uint8_t id);
    void noteChow(int kind, int start);
    void notePung(int code);

    int pungs_[64] = {};          // declared pungs and triplets, by code
    int declaredPungs_[64] = {};  // declared pungs only
    int pungRecords_ = 0;
    // The same tallies as sets, for the scores' run tests: bit n for number n (1 to 9) of a suit
    // holding at least one chow start or pung there, bit code - kWhite for an honour pung.
    unsigned chowStarts_[3] = {};
    unsigned pungNumbers_[3] = {};
    unsigned honourPungs_ = 0;
    unsigned declaredHonours_ = 0;
    uint8_t records_[kMaxRecords] = {};  // record ids in the order added
    int recordCount_ = 0;
};
