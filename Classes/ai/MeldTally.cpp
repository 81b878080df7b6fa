#include "ai/MeldTally.h"

#include <algorithm>

#include "tiles/TileCode.h"

namespace {

// Record ids for the record key: chows 1 to 27 by suit and start, triplets 32 + code, declared
// pungs 128 + code.
uint8_t chowId(int firstCode) {
    return static_cast<uint8_t>(1 + TileCode::kind(firstCode) * 9 + TileCode::value(firstCode) - 1);
}
uint8_t pungId(int code, bool declared) { return static_cast<uint8_t>((declared ? 128 : 32) + (code & 63)); }

// The two suits other than kind, lower kind first.
void otherSuits(int kind, int& first, int& second) {
    first = kind == TileCode::kDots ? TileCode::kBamboo : TileCode::kDots;
    second = kind == TileCode::kCharacters ? TileCode::kBamboo : TileCode::kCharacters;
}

void mark(unsigned& set, unsigned bit, bool on) { set = on ? set | bit : set & ~bit; }

constexpr unsigned kWindBits = 0xFu << (TileCode::kEast - TileCode::kWhite);
constexpr unsigned kDragonBits = 0x7u;

// Some run of `length` consecutive numbers within 1 to 9 that holds n has all its other numbers
// in the set: the block of held numbers around n (n itself taken as held) is that long.
bool runThrough(unsigned set, int n, int length) {
    if (n < 1 || n > 9) return false;
    const unsigned held = (set | 1u << n) & 0x3FEu;  // numbers 1 to 9
    const int above = __builtin_ctz(~(held >> (n + 1)));
    const int below = n - 1 - (31 - __builtin_clz(~held & ((1u << n) - 1)));
    return below + 1 + above >= length;
}

// Some run of three numbers within 1 to 9 that holds n has its other two numbers one in each
// of the sets, in either order.
bool crossedRunThrough(unsigned first, unsigned second, int n) {
    for (int r = n - 2; r <= n; ++r) {
        if (r < 1 || r + 2 > 9) continue;
        const int a = r == n ? r + 1 : r;
        const int b = r + 2 == n ? r + 1 : r + 2;
        if (((first >> a & 1) && (second >> b & 1)) || ((second >> a & 1) && (first >> b & 1))) return true;
    }
    return false;
}

bool holds(unsigned set, int n) { return n >= 0 && n < 32 && (set >> n & 1); }

}  // namespace

// Codes that name no tile are left out, so chiStartCounts holds numbers 1 to 9 only.
void MeldTally::addChow(int firstCode) {
    if (!TileCode::isSuited(firstCode) || !TileCode::isTile(firstCode)) return;
    const int kind = TileCode::kind(firstCode), start = TileCode::value(firstCode);
    ++chiStartCounts[kind][start];
    noteChow(kind, start);
    insertRecord(chowId(firstCode));
}

void MeldTally::removeChow(int firstCode) {
    if (!TileCode::isSuited(firstCode) || !TileCode::isTile(firstCode)) return;
    const int kind = TileCode::kind(firstCode), start = TileCode::value(firstCode);
    --chiStartCounts[kind][start];
    noteChow(kind, start);
    eraseRecord(chowId(firstCode));
}

void MeldTally::addPung(int code, bool declared) {
    code &= 63;
    ++pungs_[code];
    if (declared) ++declaredPungs_[code];
    ++pungRecords_;
    notePung(code);
    insertRecord(pungId(code, declared));
}

void MeldTally::removePung(int code, bool declared) {
    code &= 63;
    --pungs_[code];
    if (declared) --declaredPungs_[code];
    --pungRecords_;
    notePung(code);
    eraseRecord(pungId(code, declared));
}

// These bring the sets up to date with the counts of one start or code (0 to 63).
void MeldTally::noteChow(int kind, int start) { mark(chowStarts_[kind], 1u << start, chiStartCounts[kind][start] > 0); }

void MeldTally::notePung(int code) {
    if (code >= TileCode::kWhite && code <= TileCode::kNorth) {
        const unsigned bit = 1u << (code - TileCode::kWhite);
        mark(honourPungs_, bit, pungs_[code] > 0);
        mark(declaredHonours_, bit, declaredPungs_[code] > 0);
    } else if (TileCode::isSuited(code) && TileCode::isTile(code)) {
        mark(pungNumbers_[TileCode::kind(code)], 1u << TileCode::value(code), pungs_[code] > 0);
    }
}

int MeldTally::declaredWindKinds() const { return __builtin_popcount(declaredHonours_ & kWindBits); }

int MeldTally::declaredDragonKinds() const { return __builtin_popcount(declaredHonours_ & kDragonBits); }

int MeldTally::chowsAt(int kind, int start) const {
    return (start >= 1 && start <= 9) ? chiStartCounts[kind][start] : 0;
}

// The rules in order, each read off the sets: "a run holding n with every other number held" is
// runThrough, "the other two numbers one in each other suit" is crossedRunThrough.
float MeldTally::getPengSparrowScore(int code) const {
    if (TileCode::isWind(code)) {
        const int winds = __builtin_popcount(honourPungs_ & kWindBits);
        return winds == 3 ? 44 : winds == 2 ? 40 : 0;
    }
    if (TileCode::isDragon(code)) return __builtin_popcount(honourPungs_ & kDragonBits) == 2 ? 44 : 0;
    if (!TileCode::isSuited(code)) return 0;
    const int s = TileCode::kind(code), n = TileCode::value(code);
    int o1, o2;
    otherSuits(s, o1, o2);
    const unsigned own = pungNumbers_[s], first = pungNumbers_[o1], second = pungNumbers_[o2];
    // Without a suit pung only the count and terminal rules can hold.
    if ((own | first | second) == 0) return pungRecords_ == 3 ? 9 : (n == 1 || n == 9) ? 1 : 0;
    if (runThrough(own, n, 4)) return 40;
    if (runThrough(own, n, 3)) return 36;
    if (holds(first, n) && holds(second, n)) return 24;
    if (crossedRunThrough(first, second, n)) return 12;
    if (pungRecords_ == 3) return 9;
    if (holds(first, n) || holds(second, n)) return 1;
    if (n == 1 || n == 9) return 1;
    return 0;
}

float MeldTally::getChiSparrowScore(int firstCode) const {
    if (!TileCode::isSuited(firstCode)) return 0;
    const int k = TileCode::kind(firstCode), s = TileCode::value(firstCode);
    int o1, o2;
    otherSuits(k, o1, o2);
    const unsigned own = chowStarts_[k], first = chowStarts_[o1], second = chowStarts_[o2];
    auto count = [&](int x) { return chowsAt(k, x); };
    if ((own | first | second) == 0) return 0;  // every rule asks for some chow

    if ((s == 1 && count(1) >= 1 && count(7) >= 2) || (s == 7 && count(7) >= 1 && count(1) >= 2)) return 40;
    if (count(s) == 3) return 40;
    if (runThrough(own, s, 4)) return 40;
    if (count(s) == 2) return 36;
    if (runThrough(own, s, 3)) return 24;
    if (s == 1 || s == 4 || s == 7) {
        const int ka = s == 1 ? 4 : 1;  // the other two of 1, 4, 7
        const int kb = s == 7 ? 4 : 7;
        if (holds(own, ka) && holds(own, kb)) return 24;
        if ((holds(first, ka) && holds(second, kb)) || (holds(second, ka) && holds(first, kb))) return 12;
    }
    if (holds(first, s) && holds(second, s)) return 12;
    if (crossedRunThrough(first, second, s)) return 12;
    if ((s == 1 && count(1) == 0 && count(7) == 1) || (s == 7 && count(7) == 0 && count(1) == 1)) return 1;
    if (count(s) == 1) return 1;
    if ((s <= 3 && holds(own, s + 3)) || (s >= 5 && holds(own, s - 3)) || (s == 4 && (holds(own, 1) || holds(own, 7))))
        return 1;
    if (holds(first, s) || holds(second, s)) return 1;
    return 0;
}

uint64_t MeldTally::recordKey() const {
    uint8_t sorted[kMaxRecords];
    std::copy(records_, records_ + recordCount_, sorted);
    std::sort(sorted, sorted + recordCount_);
    uint64_t key = 0;
    for (int i = 0; i < recordCount_ && i < kMaxKeyedRecords; ++i) key = (key << 8) | sorted[i];
    return key;
}

void MeldTally::insertRecord(uint8_t id) {
    if (recordCount_ < kMaxRecords) records_[recordCount_++] = id;
}

// Searches take records out in the order opposite to the one they put them in, so the id is
// found at the end.
void MeldTally::eraseRecord(uint8_t id) {
    for (int i = recordCount_ - 1; i >= 0; --i) {
        if (records_[i] != id) continue;
        records_[i] = records_[--recordCount_];
        return;
    }
}
