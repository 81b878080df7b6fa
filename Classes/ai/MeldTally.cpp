#include "ai/MeldTally.h"

#include "tiles/TileCode.h"

namespace {

// Record ids for the memo key: chows 1 to 27 by suit and start, triplets 32 + code, declared
// pungs 128 + code.
uint8_t chowId(int firstCode) {
    return static_cast<uint8_t>(1 + TileCode::kind(firstCode) * 9 + TileCode::value(firstCode) - 1);
}
uint8_t pungId(int code, bool declared) { return static_cast<uint8_t>((declared ? 128 : 32) + (code & 63)); }

// The two suits other than kind, lower kind first.
void otherSuits(int kind, int& first, int& second) {
    first = kind == 0 ? 1 : 0;
    second = kind == 2 ? 1 : 2;
}

}  // namespace

// Codes that name no tile are left out, so chiStartCounts holds numbers 1 to 9 only.
void MeldTally::addChow(int firstCode) {
    if (!TileCode::isSuited(firstCode) || !TileCode::isTile(firstCode)) return;
    ++chiStartCounts[TileCode::kind(firstCode)][TileCode::value(firstCode)];
    insertRecord(chowId(firstCode));
}

void MeldTally::removeChow(int firstCode) {
    if (!TileCode::isSuited(firstCode) || !TileCode::isTile(firstCode)) return;
    --chiStartCounts[TileCode::kind(firstCode)][TileCode::value(firstCode)];
    eraseRecord(chowId(firstCode));
}

void MeldTally::addPung(int code, bool declared) {
    code &= 63;
    ++pungs_[code];
    if (declared) ++declaredPungs_[code];
    ++pungRecords_;
    insertRecord(pungId(code, declared));
}

void MeldTally::removePung(int code, bool declared) {
    code &= 63;
    --pungs_[code];
    if (declared) --declaredPungs_[code];
    --pungRecords_;
    eraseRecord(pungId(code, declared));
}

int MeldTally::declaredWindKinds() const {
    int n = 0;
    for (int c = TileCode::kEast; c <= TileCode::kNorth; ++c) n += declaredPungs_[c] > 0;
    return n;
}

int MeldTally::declaredDragonKinds() const {
    int n = 0;
    for (int c = TileCode::kWhite; c <= TileCode::kGreen; ++c) n += declaredPungs_[c] > 0;
    return n;
}

// Runs of numbers are taken only inside 1 to 9: a number outside holds nothing.
int MeldTally::pungsAt(int kind, int number) const {
    return (number >= 1 && number <= 9) ? pungs_[TileCode::make(kind, number)] : 0;
}

int MeldTally::chowsAt(int kind, int start) const {
    return (start >= 1 && start <= 9) ? chiStartCounts[kind][start] : 0;
}

float MeldTally::getPengSparrowScore(int code) const {
    if (TileCode::isWind(code)) {
        int winds = 0;
        for (int c = TileCode::kEast; c <= TileCode::kNorth; ++c) winds += pungs_[c] > 0;
        return winds == 3 ? 44 : winds == 2 ? 40 : 0;
    }
    if (TileCode::isDragon(code)) {
        int dragons = 0;
        for (int c = TileCode::kWhite; c <= TileCode::kGreen; ++c) dragons += pungs_[c] > 0;
        return dragons == 2 ? 44 : 0;
    }
    if (!TileCode::isSuited(code)) return 0;
    const int s = TileCode::kind(code), n = TileCode::value(code);
    int o1, o2;
    otherSuits(s, o1, o2);
    // Four in a row in the own suit.
    for (int r = n - 3; r <= n; ++r) {
        if (r < 1 || r + 3 > 9) continue;
        bool all = true;
        for (int x = r; x <= r + 3; ++x)
            if (x != n && pungsAt(s, x) < 1) all = false;
        if (all) return 40;
    }
    // Three in a row in the own suit.
    for (int r = n - 2; r <= n; ++r) {
        if (r < 1 || r + 2 > 9) continue;
        bool all = true;
        for (int x = r; x <= r + 2; ++x)
            if (x != n && pungsAt(s, x) < 1) all = false;
        if (all) return 36;
    }
    if (pungsAt(o1, n) >= 1 && pungsAt(o2, n) >= 1) return 24;
    // Three in a row across the three suits.
    for (int r = n - 2; r <= n; ++r) {
        if (r < 1 || r + 2 > 9) continue;
        int a = 0, b = 0;
        for (int x = r; x <= r + 2; ++x) {
            if (x == n) continue;
            (a == 0 ? a : b) = x;
        }
        if ((pungsAt(o1, a) >= 1 && pungsAt(o2, b) >= 1) || (pungsAt(o2, a) >= 1 && pungsAt(o1, b) >= 1)) return 12;
    }
    if (pungRecords_ == 3) return 9;
    if (pungsAt(o1, n) >= 1 || pungsAt(o2, n) >= 1) return 1;
    if (n == 1 || n == 9) return 1;
    return 0;
}

float MeldTally::getChiSparrowScore(int firstCode) const {
    if (!TileCode::isSuited(firstCode)) return 0;
    const int k = TileCode::kind(firstCode), s = TileCode::value(firstCode);
    int o1, o2;
    otherSuits(k, o1, o2);
    auto own = [&](int x) { return chowsAt(k, x); };
    auto crossed = [&](int a, int b) {
        return (chowsAt(o1, a) >= 1 && chowsAt(o2, b) >= 1) || (chowsAt(o2, a) >= 1 && chowsAt(o1, b) >= 1);
    };

    if ((s == 1 && own(1) >= 1 && own(7) >= 2) || (s == 7 && own(7) >= 1 && own(1) >= 2)) return 40;
    if (own(s) == 3) return 40;
    for (int r = s - 3; r <= s; ++r) {
        if (r < 1 || r + 3 > 9) continue;
        bool all = true;
        for (int x = r; x <= r + 3; ++x)
            if (x != s && own(x) < 1) all = false;
        if (all) return 40;
    }
    if (own(s) == 2) return 36;
    for (int r = s - 2; r <= s; ++r) {
        if (r < 1 || r + 2 > 9) continue;
        bool all = true;
        for (int x = r; x <= r + 2; ++x)
            if (x != s && own(x) < 1) all = false;
        if (all) return 24;
    }
    const bool knitted = s == 1 || s == 4 || s == 7;
    int ka = 0, kb = 0;  // the other two of 1, 4, 7
    if (knitted) {
        ka = s == 1 ? 4 : 1;
        kb = s == 7 ? 4 : 7;
        if (own(ka) >= 1 && own(kb) >= 1) return 24;
        if (crossed(ka, kb)) return 12;
    }
    if (chowsAt(o1, s) >= 1 && chowsAt(o2, s) >= 1) return 12;
    for (int r = s - 2; r <= s; ++r) {
        if (r < 1 || r + 2 > 9) continue;
        int a = 0, b = 0;
        for (int x = r; x <= r + 2; ++x) {
            if (x == s) continue;
            (a == 0 ? a : b) = x;
        }
        if (crossed(a, b)) return 12;
    }
    if ((s == 1 && own(1) == 0 && own(7) == 1) || (s == 7 && own(7) == 0 && own(1) == 1)) return 1;
    if (own(s) == 1) return 1;
    if ((s <= 3 && own(s + 3) >= 1) || (s >= 5 && own(s - 3) >= 1) || (s == 4 && (own(1) >= 1 || own(7) >= 1)))
        return 1;
    if (chowsAt(o1, s) >= 1 || chowsAt(o2, s) >= 1) return 1;
    return 0;
}

void MeldTally::updateRecordKey() {
    recordKey_ = 0;
    for (int i = 0; i < recordCount_ && i < kMaxKeyedRecords; ++i) recordKey_ = (recordKey_ << 8) | records_[i];
}

void MeldTally::insertRecord(uint8_t id) {
    if (recordCount_ >= kMaxRecords) return;
    int i = recordCount_++;
    while (i > 0 && records_[i - 1] > id) {
        records_[i] = records_[i - 1];
        --i;
    }
    records_[i] = id;
    updateRecordKey();
}

void MeldTally::eraseRecord(uint8_t id) {
    for (int i = 0; i < recordCount_; ++i) {
        if (records_[i] != id) continue;
        for (int j = i + 1; j < recordCount_; ++j) records_[j - 1] = records_[j];
        --recordCount_;
        updateRecordKey();
        return;
    }
}
