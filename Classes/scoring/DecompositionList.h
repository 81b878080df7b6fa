#pragma once
// The decomposition records of a Guobiao player's last decomposed hand, read as the
// eng::RefVector<TypeContainer> they are. The scoring works on the splits alone; the records,
// engine objects naming the tiles, are made from the splits when the list is first read, or
// just before the hand or the melds they describe change, whichever comes first. Records made
// before are filled again where nothing else holds them.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "eng/Engine.h"
#include "scoring/SetSplitter.h"
#include "tiles/TypeContainer.h"

class Player;
class Sparrow;

class DecompositionList {
public:
    using iterator = eng::RefVector<TypeContainer>::iterator;

    DecompositionList() = default;
    DecompositionList(const DecompositionList&) = delete;
    DecompositionList& operator=(const DecompositionList&) = delete;

    // ---- read as the list of records ----
    size_t size() const { return records().size(); }
    bool empty() const { return records().empty(); }
    TypeContainer* operator[](size_t i) const { return records()[i]; }
    TypeContainer* at(size_t i) const { return records().at(i); }
    TypeContainer* front() const { return records().front(); }
    TypeContainer* back() const { return records().back(); }
    iterator begin() const { return records().begin(); }
    iterator end() const { return records().end(); }
    const std::vector<TypeContainer*>& plain() const { return records().plain(); }
    operator const eng::RefVector<TypeContainer>&() const { return records(); }

    // ---- written as one ----
    void pushBack(TypeContainer* record);
    // Also forgets the records owed.
    void clear();

    // ---- by the decomposition ----
    // A new decomposition of player's hand and melds as they stand now, with the winning tile of
    // the given code, owing no records yet; working receives the melds' copies.
    void start(const Player& player, TypeContainer& working, Sparrow* winning, int winningCode);
    // The record of one pair (by code) and split of the rest, after those owed before.
    void owe(int pair, const SetSplitter::Split& split);
    // Makes the records owed, if any, from the lists they describe.
    void settle() const {
        if (owing_) make();
    }

private:
    // A pair and split in bytes, as tile codes fit.
    struct Owed {
        uint8_t pair, tripletCount, chowCount;
        uint8_t triplets[4], chows[4];
    };

    const eng::RefVector<TypeContainer>& records() const {
        settle();
        return records_;
    }
    void make() const;

    // What a decomposition writes (read by a scoring with the player's fields before it), then
    // what the records are made into.
    mutable bool owing_ = false;
    uint8_t owedCount_ = 0;  // in owedHere_
    // Most hands split in one or two ways: their records owed stay here, with the rest.
    static constexpr int kOwedHere = 2;
    Owed owedHere_[kOwedHere];
    int winningCode_ = 0;
    Sparrow* winning_ = nullptr;
    const Player* player_ = nullptr;
    TypeContainer* working_ = nullptr;
    std::vector<Owed> moreOwed_;  // past the first kOwedHere
    mutable eng::RefVector<TypeContainer> records_;
    mutable eng::RefVector<TypeContainer> made_;  // every record made, for reuse
};
