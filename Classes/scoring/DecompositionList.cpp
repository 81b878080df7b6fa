#include "scoring/DecompositionList.h"

#include <algorithm>
#include <type_traits>

#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Player.h"
#include "tiles/Sparrow.h"

namespace {

constexpr int kSlots = TileCounts::kCodes;

// Place i of a list of records, ready to be filled: the record there when nothing else holds it
// (but the list others, whose records are set anew from this list), otherwise a new one in its
// place (the old one stays with whoever holds it).
template <class Record>
Record* recordAt(eng::RefVector<Record>& list, size_t i, const eng::RefVector<Record>* others = nullptr) {
    if (i < list.size()) {
        Record* r = list[i];
        const auto inOthers = others ? std::count(others->begin(), others->end(), r) : 0;
        if (r->getReferenceCount() == 1 + static_cast<int>(inOthers)) return r;
    }
    Record* fresh = Record::create();
    if (i < list.size()) list.replace(i, fresh);
    else list.pushBack(fresh);
    return fresh;
}

template <class Record>
void keepFirst(eng::RefVector<Record>& list, size_t n) {
    while (list.size() > n) list.popBack();
}

// The first n entries of from, in order; entries already in place are left alone, so a list
// that comes out as it was takes and gives up no reference.
template <class Record>
void setFirst(eng::RefVector<Record>& to, Record* const* from, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (i == to.size()) to.pushBack(from[i]);
        else if (to[i] != from[i]) to.replace(i, from[i]);
    }
    keepFirst(to, n);
}

// Written only where they differ: a record filled again with the same tiles stays clean.
template <class Record>
void setTiles(Record* r, Sparrow* a, Sparrow* b, Sparrow* c) {
    if (r->first != a || r->second != b || r->third != c) r->first = a, r->second = b, r->third = c;
}

// Copies of the melds on the same tiles, in the order given.
template <class Record>
void copyMelds(eng::RefVector<Record>& to, const std::vector<Record*>& from) {
    for (size_t i = 0; i < from.size(); ++i) {
        Record* copy = recordAt(to, i);
        setTiles(copy, from[i]->first, from[i]->second, from[i]->third);
        if constexpr (std::is_same_v<Record, GANG>)
            if (copy->fourth != from[i]->fourth) copy->fourth = from[i]->fourth;
    }
    keepFirst(to, from.size());
}

}  // namespace

void DecompositionList::pushBack(TypeContainer* record) {
    settle();
    records_.pushBack(record);
}

void DecompositionList::clear() {
    owing_ = false;
    owedCount_ = 0;
    moreOwed_.clear();
    records_.clear();
}

void DecompositionList::start(const Player& player, TypeContainer& working, Sparrow* winning, int winningCode) {
    owing_ = true;
    owedCount_ = 0;
    moreOwed_.clear();
    player_ = &player;
    working_ = &working;
    winning_ = winning;
    winningCode_ = winningCode;
}

void DecompositionList::owe(int pair, const SetSplitter::Split& split) {
    Owed o{static_cast<uint8_t>(pair), static_cast<uint8_t>(split.tripletCount), static_cast<uint8_t>(split.chowCount),
           {}, {}};
    for (int i = 0; i < split.tripletCount; ++i) o.triplets[i] = static_cast<uint8_t>(split.triplets[i]);
    for (int i = 0; i < split.chowCount; ++i) o.chows[i] = static_cast<uint8_t>(split.chows[i]);
    if (owedCount_ < kOwedHere) owedHere_[owedCount_++] = o;
    else moreOwed_.push_back(o);
}

void DecompositionList::make() const {
    owing_ = false;
    if (owedCount_ == 0) {
        keepFirst(records_, 0);
        return;
    }
    const Player& p = *player_;
    // The hand and the winning tile in the order AI::orderSparrow leaves them: the same exchange
    // sort, on the codes the hand keeps. The table keeps the hand in order, and then only the
    // tile put last ever moves: every other comparison finds the later tile no lower. Tiles of
    // one code stand together in w; splits take them front first.
    // Working lists shared by all players of the thread: they stay warm from hand to hand.
    static thread_local std::vector<Sparrow*> w;
    static thread_local std::vector<int> codes;
    w.assign(p.hand.begin(), p.hand.end());
    w.push_back(winning_);
    codes.assign(p.hand.codes().begin(), p.hand.codes().end());
    codes.push_back(winningCode_);
    const size_t last = w.size() - 1;
    const bool handInOrder = std::is_sorted(codes.begin(), codes.begin() + static_cast<long>(last));
    for (size_t i = 0; i < last; ++i)
        for (size_t j = handInOrder ? last : i + 1; j <= last; ++j)
            if (codes[j] < codes[i]) std::swap(codes[i], codes[j]), std::swap(w[i], w[j]);
    int first[kSlots];
    for (int i = static_cast<int>(w.size()) - 1; i >= 0; --i) first[SetSplitter::slot(codes[i])] = i;

    // The working record holds copies of the melds, ordered as order() orders each record: a
    // record's copies come in that order, so ordering the record would leave them as they are.
    copyMelds(working_->chiList, p.chiArray.plain());
    copyMelds(working_->pengList, p.pengArray.plain());
    copyMelds(working_->gangList, p.gangArray.plain());
    working_->order();

    size_t made = 0;
    for (size_t k = 0; k < owedCount_ + moreOwed_.size(); ++k) {
        const Owed& owed = k < kOwedHere ? owedHere_[k] : moreOwed_[k - kOwedHere];
        const int pair = owed.pair;
        int taken[kSlots] = {};
        taken[pair] = 2;
        auto take = [&](int code) { return w[first[code] + taken[code]++]; };
        TypeContainer* record = recordAt(made_, made++, &records_);
        copyMelds(record->chiList, working_->chiList.plain());
        copyMelds(record->pengList, working_->pengList.plain());
        copyMelds(record->gangList, working_->gangList.plain());
        Sparrow* const pairTiles[2] = {w[first[pair]], w[first[pair] + 1]};
        setFirst(record->jiang, pairTiles, 2);
        for (int i = 0; i < owed.tripletCount; ++i) {
            const int c = owed.triplets[i];
            Sparrow* a = take(c);
            Sparrow* b = take(c);
            setTiles(recordAt(record->keList, static_cast<size_t>(i)), a, b, take(c));
        }
        keepFirst(record->keList, static_cast<size_t>(owed.tripletCount));
        for (int i = 0; i < owed.chowCount; ++i) {
            const int c = owed.chows[i];
            Sparrow* a = take(c);
            Sparrow* b = take(c + 1);
            setTiles(recordAt(record->shunList, static_cast<size_t>(i)), a, b, take(c + 2));
        }
        keepFirst(record->shunList, static_cast<size_t>(owed.chowCount));
    }
    setFirst(records_, made_.plain().data(), made);
}
