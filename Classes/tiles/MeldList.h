#pragma once
// A player's exposed melds of one kind in claim order, each retained, with the codes of the
// first four melds' tiles and whether their first tile lies face down kept beside them: the
// scoring reads them there instead of from the tile objects. They are read as a meld comes in,
// and read again when some tile's code or state has been written since (Sparrow::Field counts
// the writes), which a reading may do: the main thread's. A listed meld keeps its tiles. Reads as
// the eng::RefVector it holds; a watcher is told before every change.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "eng/RefVector.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/ListWatcher.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"

template <class Meld>
class MeldList {
public:
    using iterator = typename eng::RefVector<Meld>::iterator;
    static constexpr int kTiles = std::is_same_v<Meld, GANG> ? 4 : 3;
    // A meld's codes in slot order, an empty slot as 0.
    using Codes = std::array<int, kTiles>;

    size_t size() const { return melds_.size(); }
    bool empty() const { return melds_.empty(); }
    Meld* at(size_t i) const { return melds_.at(i); }
    Meld* operator[](size_t i) const { return melds_[i]; }
    Meld* front() const { return melds_.front(); }
    Meld* back() const { return melds_.back(); }
    iterator begin() const { return melds_.begin(); }
    iterator end() const { return melds_.end(); }
    const std::vector<Meld*>& plain() const { return melds_.plain(); }
    operator const eng::RefVector<Meld>&() const { return melds_; }

    // The codes of meld i's tiles.
    Codes codes(size_t i) const {
        if (i >= kKept) return codesOf(melds_[i]);
        freshen();
        if (kept_[i].flags & kStray) return codesOf(melds_[i]);
        Codes c{};
        for (int s = 0; s < kTiles; ++s) c[s] = kept_[i].codes[s];
        return c;
    }
    // The meld's first tile lies face down (a concealed kong's does).
    static bool faceDown(const Meld* m) { return m->first && m->first->state == COVER; }
    bool firstFaceDown(size_t i) const {
        if (i >= kKept) return faceDown(melds_[i]);
        freshen();
        return kept_[i].flags & kFaceDown;
    }
    // The first code of a listed tile that names no tile, meld by meld and slot by slot; false
    // when every tile has a code some tile has.
    bool strayCode(int& code) const {
        freshen();
        for (size_t i = 0; i < size(); ++i) {
            if (i < kKept && !(kept_[i].flags & kStray)) continue;
            const Codes c = codesOf(melds_[i]);
            for (int s = 0; s < kTiles; ++s)
                if (slotTile(melds_[i], s) && !TileCode::isTile(c[s])) {
                    code = c[s];
                    return true;
                }
        }
        return false;
    }

    void pushBack(Meld* meld) {
        changing();
        if (size() < kKept) kept_[size()] = read(meld);
        melds_.pushBack(meld);
    }
    void erase(size_t index) {
        changing();
        melds_.erase(index);
        for (size_t i = index; i < kKept && i < size(); ++i) kept_[i] = i + 1 < kKept ? kept_[i + 1] : read(melds_[i]);
    }
    void clear() {
        changing();
        melds_.clear();
    }
    void watch(ListWatcher* watcher) { watcher_ = watcher; }

private:
    static constexpr size_t kKept = 4;  // a hand has room for four melds
    static constexpr uint8_t kStray = 1, kFaceDown = 2;
    // A meld's codes as the scoring reads them: tile codes fit a byte, and a code that names no
    // tile is kept as 0 and marked, to be read from the tile when it is reported.
    struct Kept {
        uint8_t codes[kTiles];
        uint8_t flags;
    };
    static const Sparrow* slotTile(const Meld* m, int s) {
        if constexpr (kTiles == 4)
            if (s == 3) return m->fourth;
        return s == 0 ? m->first : s == 1 ? m->second : m->third;
    }
    static Codes codesOf(const Meld* m) {
        Codes c{};
        for (int s = 0; s < kTiles; ++s)
            if (const Sparrow* t = slotTile(m, s)) c[s] = t->code;
        return c;
    }
    static Kept read(const Meld* m) {
        Kept k{{}, faceDown(m) ? kFaceDown : uint8_t{0}};
        const Codes c = codesOf(m);
        for (int s = 0; s < kTiles; ++s) {
            if (TileCode::isTile(c[s])) k.codes[s] = static_cast<uint8_t>(c[s]);
            else if (slotTile(m, s)) k.flags |= kStray;
        }
        return k;
    }
    void freshen() const {
        const uint64_t writes = Sparrow::Field::writes();
        if (keptAt_ == writes) return;
        for (size_t i = 0; i < kKept && i < size(); ++i) kept_[i] = read(melds_[i]);
        keptAt_ = writes;
    }
    void changing() {
        if (watcher_) watcher_->listWillChange();
    }

    ListWatcher* watcher_ = nullptr;
    eng::RefVector<Meld> melds_;
    mutable Kept kept_[kKept] = {};
    mutable uint64_t keptAt_ = ~uint64_t{0};  // the field writes when kept_ was read; none yet
};
