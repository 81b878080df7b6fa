#include "ai/ShapeEvaluator.h"

#include <algorithm>

#include "eng/Log.h"
#include "tiles/TileCode.h"

namespace {

constexpr size_t kInitialMemo = size_t{1} << 10;
constexpr size_t kLargestMemo = size_t{1} << 18;
constexpr int kMemoFrom = 2;       // shorter lists cost less to score than to look up
constexpr int kMostOfOneCode = 5;  // the most of a code for which a sub-hand and its chows tell the triplets
constexpr uint32_t kGenerations = uint32_t{1} << 24;  // the tags' upper bits

float twoThirds(float v) { return (v + v) / 3; }

// A sub-hand word holds four bits per slot. These give bit 4i for every slot i holding at least
// one, two or three tiles; shifting by 4 moves to the next slot.
constexpr uint64_t kLowBits = 0x1111111111111111ull;
uint64_t heldOnce(uint64_t h) { return (h | h >> 1 | h >> 2 | h >> 3) & kLowBits; }
uint64_t heldTwice(uint64_t h) { return (h >> 1 | h >> 2 | h >> 3) & kLowBits; }
uint64_t heldThrice(uint64_t h) { return (h >> 2 | h >> 3 | (h & h >> 1)) & kLowBits; }
int countAt(uint64_t h, int slot) { return static_cast<int>(h >> (4 * slot) & 15); }
uint64_t unitAt(int slot) { return uint64_t{1} << (4 * slot); }
// The tiles of a sub-hand word: its nibbles added up, a pair at a time, then all eight bytes.
int tilesIn(uint64_t h) {
    const uint64_t bytes = (h & 0x0F0F0F0F0F0F0F0Full) + (h >> 4 & 0x0F0F0F0F0F0F0F0Full);
    return static_cast<int>((bytes * 0x0101010101010101ull) >> 56);
}

// Calls visit(slot) for every slot whose bit 4i is set, ascending.
template <class Visit>
void forEachSlot(uint64_t bits, Visit visit) {
    for (; bits; bits &= bits - 1) visit(__builtin_ctzll(bits) >> 2);
}

uint64_t hashKey(uint64_t hand, uint64_t chows) {
    uint64_t h = (hand ^ (chows << 29 | chows >> 35)) * 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 32);
}

}  // namespace

ShapeEvaluator::ShapeEvaluator() {
    for (int c = 0; c < TileCounts::kCodes; ++c) starting_[c] = startingValue(c);
}

void ShapeEvaluator::setWinds(int seatWind, int prevailingWind) {
    if (seatWind == seatWind_ && prevailingWind == prevailingWind_) return;
    seatWind_ = seatWind;
    prevailingWind_ = prevailingWind;
    for (int c = 0; c < TileCounts::kCodes; ++c) starting_[c] = startingValue(c);
    clearMemo();
}

void ShapeEvaluator::clearMemo() { lists_.clear(); }

void ShapeEvaluator::forgetScores() {
    memoUsed_ = 0;
    if (++generation_ == kGenerations) {
        std::fill(memo_.begin(), memo_.end(), Entry{});
        for (KnownMove* moves : {knownPairs_, knownChows_, knownTriplets_}) std::fill(moves, moves + kMostTiles, KnownMove{});
        generation_ = 1;
    }
}

float ShapeEvaluator::singleValue(int code) const {
    if (TileCode::isSuited(code)) return 1.0f;
    return TileCode::isWind(code) && isSeatOrPrevailing(code) ? 1.1f : 0.9f;
}

float ShapeEvaluator::startingValue(int code) const {
    if (TileCode::isSuited(code)) return 1.0f;
    return TileCode::isWind(code) && isSeatOrPrevailing(code) ? 0.95f : 0.9f;
}

float ShapeEvaluator::getSparrowsMaxScore(const TileCounts& tiles, MeldTally& melds) {
    if (tiles.size() > kMostTiles) {
        eng::log("手牌评估: 牌太多");
        return 0;
    }
    // A whole list scored before in this decision: the tile counts' key tells lists of suit
    // and honour tiles (up to seven of a code) apart, the record key the melds.
    bool listKeyed = melds.recordKeyValid() && tiles[0] == 0;
    tiles.forEachHeld([&](int c) {
        listKeyed = listKeyed && TileCode::isTile(c) && c <= TileCode::kNorth && tiles[c] <= 7;
    });
    const Known list{{tiles.key0(), tiles.key1()}, listKeyed ? melds.recordKey() : 0, 0};
    if (listKeyed)
        for (const Known& k : lists_)
            if (k.tiles[0] == list.tiles[0] && k.tiles[1] == list.tiles[1] && k.melds == list.melds) return k.value;

    uint64_t hand = 0;
    setUpSlots(tiles, hand);
    keyed_ = true;
    for (int i = 0; i < slotCount_; ++i) keyed_ = keyed_ && countAt(hand, i) <= kMostOfOneCode;
    forgetScores();

    const float value = solve(State{hand, 0, 0}, tiles.size(), melds);
    if (listKeyed) lists_.push_back(Known{{list.tiles[0], list.tiles[1]}, list.melds, value});
    return value;
}

// The slots of the list's codes (code 0 stays out, as the list search never visits it; it
// counts in n), what each needs, and the list as a sub-hand word.
void ShapeEvaluator::setUpSlots(const TileCounts& tiles, uint64_t& hand) {
    slotCount_ = 0;
    tiles.forEachHeld([&](int c) {
        if (c == 0) return;
        slots_[slotCount_] = Slot{c, starting_[c], -1, -1};
        hand |= static_cast<uint64_t>(tiles[c]) << (4 * slotCount_);
        ++slotCount_;
    });
    chowSlots_ = suitedSlots_ = 0;
    for (int i = 0; i < slotCount_; ++i) {
        Slot& slot = slots_[i];
        for (int j = i + 1; j < slotCount_ && j <= i + 2; ++j) {
            if (slots_[j].code == slot.code + 1) slot.plus1 = j;
            if (slots_[j].code == slot.code + 2) slot.plus2 = j;
        }
        if (TileCode::isSuited(slot.code)) suitedSlots_ |= unitAt(i);
        if (TileCode::isSuited(slot.code) && TileCode::value(slot.code) <= 7 && slot.plus1 == i + 1 && slot.plus2 == i + 2)
            chowSlots_ |= unitAt(i);
    }
}

// A slot's move scores the same as the last time while the records it reads are the same.
template <class Work>
float ShapeEvaluator::remembered(KnownMove& known, uint64_t records, Work work) {
    if (known.records != records || known.generation != generation_) known = KnownMove{records, generation_, work()};
    return known.value;
}

float ShapeEvaluator::score(const State& state, int n, MeldTally& melds) {
    if (keyed_ && n >= kMemoFrom)
        if (const Entry* e = find(state)) return e->value;
    return solve(state, n, melds);
}

// Works the score out, the tally holding the search's records, and remembers it.
float ShapeEvaluator::solve(const State& state, int n, MeldTally& melds) {
    const float value = n > 3 ? scoreMany(state, n, melds) : scoreSmall(state.hand, n, melds);
    if (keyed_ && n >= kMemoFrom) store(state, value);
    return value;
}

// Up to three tiles, by the rules for so few.
float ShapeEvaluator::scoreSmall(uint64_t hand, int n, const MeldTally& melds) const {
    if (n == 0) return 0;
    int codes[3] = {0, 0, 0};
    int k = 0;
    forEachSlot(heldOnce(hand), [&](int slot) {
        for (int c = countAt(hand, slot); c > 0; --c) codes[k++] = slots_[slot].code;
    });
    return n == 1 ? singleValue(codes[0]) : n == 2 ? scoreTwo(codes[0], codes[1], melds) : scoreThree(codes, melds);
}

float ShapeEvaluator::pairScore(int code, const MeldTally& melds) const {
    if (TileCode::isWind(code) && melds.declaredWindKinds() == 3) return 23;
    if (TileCode::isDragon(code) && melds.declaredDragonKinds() == 2) return 23;
    const float p = twoThirds(pungScore(melds, code));
    if (TileCode::isWind(code) && p < 4) return isSeatOrPrevailing(code) ? 10 : 9;
    const int n = TileCode::value(code);
    if (TileCode::isSuited(code) && (n == 1 || n == 9) && p < 1) return 9;
    return p + 8;
}

float ShapeEvaluator::scoreTwo(int low, int high, const MeldTally& melds) const {
    if (low == high) return pairScore(low, melds);
    const int kind = TileCode::kind(low);
    if (kind == TileCode::kind(high) && TileCode::isSuited(low)) {
        const int x = TileCode::value(low), y = TileCode::value(high), d = y - x;
        auto q = [&](int start) { return chowScore(melds, TileCode::make(kind, start)); };
        if (d == 1) {
            if (x == 1) return twoThirds(q(1)) + 8;
            if (y == 9) return twoThirds(q(7)) + 8;
            return twoThirds(std::max(q(x), q(x - 1))) + 7;
        }
        if (d == 2) return twoThirds(q(x)) + 5;
        if (d == 3) return 3;
        return static_cast<float>(3 - 0.1 * d);
    }
    if (kind == TileCode::kind(high) && TileCode::isHonour(low)) return singleValue(low) + startingValue(high);
    return startingValue(low) + startingValue(high);
}

float ShapeEvaluator::scoreThree(const int c[3], const MeldTally& melds) const {
    if (TileCode::isSuited(c[0]) && c[1] == c[0] + 1 && c[2] == c[0] + 2) return 18 + chowScore(melds, c[0]);
    if (c[0] == c[1] && c[1] == c[2]) return 21 + pungScore(melds, c[0]);
    float best = 3;
    const float split[3] = {
        singleValue(c[0]) + scoreTwo(c[1], c[2], melds),
        singleValue(c[1]) + scoreTwo(c[0], c[2], melds),
        singleValue(c[2]) + scoreTwo(c[0], c[1], melds),
    };
    for (float s : split)
        if (s > best) best = s;
    return best;
}

// The slots are visited in ascending order, as the list is: the starting values and the
// partial chows add up in that order. Pairs, chows and triplets are the codes held twice, the
// runs of three slots each held, and the codes held three times.
float ShapeEvaluator::scoreMany(const State& state, int n, MeldTally& melds) {
    const uint64_t hand = state.hand;
    // Suit tiles come first and each starts at 1, so their running sum is their number, exactly.
    float best = static_cast<float>(tilesIn(hand & suitedSlots_ * 15));  // all four bits of each suit slot
    forEachSlot(heldOnce(hand) & ~suitedSlots_, [&](int slot) {
        for (int c = countAt(hand, slot); c > 0; --c) best += slots_[slot].starting;
    });

    const uint64_t once = heldOnce(hand), pairs = heldTwice(hand), triplets = heldThrice(hand);
    const uint64_t chows = once & once >> 4 & once >> 8 & chowSlots_;

    // The tally, which only a score worked out anew reads, takes a group's record only for that.
    auto take = [&](const State& rest, int tiles, auto record, auto unrecord) {
        if (keyed_ && n - tiles >= kMemoFrom)
            if (const Entry* e = find(rest)) return e->value;
        record();
        const float value = solve(rest, n - tiles, melds);
        unrecord();
        return value;
    };
    forEachSlot(triplets, [&](int slot) {
        const int code = slots_[slot].code;
        const float triplet = 21 + remembered(knownTriplets_[slot], state.triplets, [&] { return pungScore(melds, code); });
        const State rest{hand - 3 * unitAt(slot), state.chows, state.triplets + unitAt(slot)};
        const float s = triplet + take(rest, 3, [&] { melds.addPung(code, false); }, [&] { melds.removePung(code, false); });
        if (s > best) best = s;
    });
    forEachSlot(chows, [&](int slot) {
        const int code = slots_[slot].code;
        const float chow = 18 + remembered(knownChows_[slot], state.chows, [&] { return chowScore(melds, code); });
        const State rest{hand - unitAt(slot) - unitAt(slot + 1) - unitAt(slot + 2), state.chows + unitAt(slot), state.triplets};
        const float s = chow + take(rest, 3, [&] { melds.addChow(code); }, [&] { melds.removeChow(code); });
        if (s > best) best = s;
    });
    forEachSlot(pairs, [&](int slot) {
        const int code = slots_[slot].code;
        const float pair = remembered(knownPairs_[slot], state.triplets, [&] { return pairScore(code, melds); });
        const float s = pair + score(State{hand - 2 * unitAt(slot), state.chows, state.triplets}, n - 2, melds);
        if (s > best) best = s;
    });
    if ((pairs | chows) == 0) {
        // Every code is held once and no chow is complete: credit the partial chows.
        forEachSlot(once & suitedSlots_, [&](int slot) {
            const Slot& d = slots_[slot];
            const int code = d.code, v = TileCode::value(code);
            auto held = [&](int other) { return other >= 0 && countAt(hand, other) > 0; };
            auto q = [&](int start) { return chowScore(melds, code - v + start); };
            if (v <= 8 && held(d.plus1)) {
                if (v == 1) best += q(1) / 3;
                else if (v + 1 == 9) best += q(7) / 3;
                else best += std::max(q(v), q(v - 1)) / 3;
            }
            if (v <= 7 && held(d.plus2)) best += q(v) / 3;
        });
    }
    return best;
}

// A place is taken in this generation when its tag's upper bits hold the generation; the low
// 8 bits, a piece of the hash, spare most key comparisons.
const ShapeEvaluator::Entry* ShapeEvaluator::find(const State& state) const {
    if (memo_.empty()) return nullptr;
    const size_t mask = memo_.size() - 1;
    const uint64_t h = hashKey(state.hand, state.chows);
    const uint32_t tag = generation_ << 8 | static_cast<uint32_t>(h >> 56);
    for (size_t i = h & mask;; i = (i + 1) & mask) {
        const Entry& e = memo_[i];
        if (e.tag >> 8 != generation_) return nullptr;
        if (e.tag == tag && e.hand == state.hand && e.chows == state.chows) return &e;
    }
}

void ShapeEvaluator::store(const State& state, float value) {
    if ((memoUsed_ + 1) * 2 > memo_.size()) {
        if (memo_.size() >= kLargestMemo) {
            forgetScores();
        } else {
            std::vector<Entry> old(memo_.empty() ? kInitialMemo : memo_.size() * 2);
            old.swap(memo_);
            memoUsed_ = 0;
            for (const Entry& e : old)
                if (e.tag >> 8 == generation_) store(State{e.hand, e.chows, 0}, e.value);
        }
    }
    const size_t mask = memo_.size() - 1;
    const uint64_t h = hashKey(state.hand, state.chows);
    size_t i = h & mask;
    while (memo_[i].tag >> 8 == generation_) i = (i + 1) & mask;
    memo_[i] = Entry{state.hand, state.chows, value, generation_ << 8 | static_cast<uint32_t>(h >> 56)};
    ++memoUsed_;
}
