#pragma once
// A player's standing tiles, each retained, with the tiles' codes kept beside them in one plain
// array and counted: the scoring reads a hand's codes there instead of from each tile object. A
// code is read as its tile comes in, so a tile's code must not change while it is listed (the
// table gives codes in the wall, to tiles no hand holds). A watcher is told before every change.
#include <cstddef>
#include <vector>

#include "eng/RefVector.h"
#include "tiles/ListWatcher.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCounts.h"

class TileList {
public:
    using iterator = eng::RefVector<Sparrow>::iterator;

    size_t size() const { return tiles_.size(); }
    bool empty() const { return tiles_.empty(); }
    Sparrow* at(size_t i) const { return tiles_.at(i); }
    Sparrow* operator[](size_t i) const { return tiles_[i]; }
    Sparrow* front() const { return tiles_.front(); }
    Sparrow* back() const { return tiles_.back(); }
    iterator begin() const { return tiles_.begin(); }
    iterator end() const { return tiles_.end(); }
    const std::vector<Sparrow*>& plain() const { return tiles_.plain(); }
    // The codes of the tiles, in the same order.
    const std::vector<int>& codes() const { return codes_; }
    // The tiles counted by code, those of codes that name no tile under code 0.
    const TileCounts& counts() const { return counts_; }

    long indexOf(const Sparrow* tile) const { return tiles_.indexOf(tile); }
    bool contains(const Sparrow* tile) const { return tiles_.contains(tile); }

    void pushBack(Sparrow* tile) {
        changing();
        tiles_.pushBack(tile);
        codes_.push_back(tile->code);
        counts_.add(TileCounts::slot(tile->code));
    }
    void insert(size_t index, Sparrow* tile) {
        changing();
        tiles_.insert(index, tile);
        codes_.insert(codes_.begin() + static_cast<long>(index), tile->code);
        counts_.add(TileCounts::slot(tile->code));
    }
    void replace(size_t index, Sparrow* tile) {
        changing();
        counts_.remove(TileCounts::slot(codes_[index]));
        tiles_.replace(index, tile);
        codes_[index] = tile->code;
        counts_.add(TileCounts::slot(tile->code));
    }
    void erase(size_t index) {
        changing();
        counts_.remove(TileCounts::slot(codes_[index]));
        tiles_.erase(index);
        codes_.erase(codes_.begin() + static_cast<long>(index));
    }
    // Removes the first entry that is tile; false when absent.
    bool eraseObject(const Sparrow* tile) {
        const long i = indexOf(tile);
        if (i < 0) return false;
        erase(static_cast<size_t>(i));
        return true;
    }
    void popBack() {
        if (!empty()) erase(size() - 1);
    }
    void swap(size_t i, size_t j) {
        changing();
        tiles_.swap(i, j);
        std::swap(codes_[i], codes_[j]);
    }
    void clear() {
        changing();
        tiles_.clear();
        codes_.clear();
        counts_ = TileCounts();
    }
    void watch(ListWatcher* watcher) { watcher_ = watcher; }
    void reserve(size_t n) {
        tiles_.reserve(n);
        codes_.reserve(n);
    }

private:
    void changing() {
        if (watcher_) watcher_->listWillChange();
    }

    // What the win test reads last, next to what follows the list.
    ListWatcher* watcher_ = nullptr;
    std::vector<int> codes_;
    eng::RefVector<Sparrow> tiles_;
    TileCounts counts_;
};
