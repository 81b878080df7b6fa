#pragma once
// The melds an evaluation takes as made, as counts: chows by suit and first number (the
// declared chows and those chosen by the running search alike) and pungs by code, declared
// pungs kept apart from the search's triplets because the pair rule reads only the former.
// Gives the pung and chow scores, and an exact key of its records for the search's memo.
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

    // Exact key of the records held; valid while recordKeyValid().
    uint64_t recordKey() const { return recordKey_; }
    bool recordKeyValid() const { return recordCount_ <= kMaxKeyedRecords; }

    // Chows per suit (dots, bamboo, characters by kind) and first number 1 to 9.
    int chiStartCounts[3][10] = {};

private:
    static constexpr int kMaxKeyedRecords = 8;  // a hand holds at most six
    static constexpr int kMaxRecords = 16;
    int pungsAt(int kind, int number) const;
    int chowsAt(int kind, int start) const;
    void insertRecord(uint8_t id);
    void eraseRecord(uint8_t id);
    void updateRecordKey();

    int pungs_[64] = {};          // declared pungs and triplets, by code
    int declaredPungs_[64] = {};  // declared pungs only
    int pungRecords_ = 0;
    uint8_t records_[kMaxRecords] = {};  // ascending record ids
    int recordCount_ = 0;
    uint64_t recordKey_ = 0;
};
