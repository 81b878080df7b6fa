#include "ai/ShapeEvaluator.h"

#include <algorithm>

#include "tiles/TileCode.h"

namespace {

constexpr size_t kInitialMemo = size_t{1} << 12;
constexpr size_t kLargestMemo = size_t{1} << 18;
constexpr int kMemoFrom = 3;  // shorter lists cost less to score than to look up

uint64_t hashKey(const uint64_t key[3]) {
    uint64_t h = key[0] * 0x9E3779B97F4A7C15ull;
    h ^= (key[1] + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
    h ^= (key[2] + 0x165667B19E3779F9ull) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    return h ^ (h >> 32);
}

float twoThirds(float v) { return (v + v) / 3; }

constexpr size_t kScoreCacheBits = 12;

}  // namespace

void ShapeEvaluator::setWinds(int seatWind, int prevailingWind) {
    if (seatWind == seatWind_ && prevailingWind == prevailingWind_) return;
    seatWind_ = seatWind;
    prevailingWind_ = prevailingWind;
    clearMemo();
}

void ShapeEvaluator::clearMemo() {
    memoUsed_ = 0;
    if (++generation_ == 0) {
        for (Entry& e : memo_) e.generation = 0;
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

// The chow and pung scores depend only on the records held, so they are kept per record set.
float ShapeEvaluator::cachedScore(const MeldTally& melds, int tag, bool chow) const {
    if (!melds.recordKeyValid()) return chow ? melds.getChiSparrowScore(tag) : melds.getPengSparrowScore(tag);
    if (scoreCache_.empty()) scoreCache_.assign(size_t{1} << kScoreCacheBits, ScoreEntry{0, -1, 0});
    const int32_t code = chow ? tag : tag | 0x100;
    const uint64_t h = (melds.recordKey() + static_cast<uint64_t>(code)) * 0x9E3779B97F4A7C15ull;
    ScoreEntry& e = scoreCache_[h >> (64 - kScoreCacheBits)];
    if (e.code != code || e.records != melds.recordKey()) {
        e = ScoreEntry{melds.recordKey(), code, chow ? melds.getChiSparrowScore(tag) : melds.getPengSparrowScore(tag)};
    }
    return e.value;
}

float ShapeEvaluator::getSparrowsMaxScore(const TileCounts& tiles, MeldTally& melds) {
    tiles_ = tiles;
    distinctCount_ = 0;
    for (int code = 1; code < TileCounts::kCodes && distinctCount_ < kMaxDistinct; ++code)
        if (tiles.count(code) > 0) distinct_[distinctCount_++] = code;
    return score(melds);
}

float ShapeEvaluator::score(MeldTally& melds) {
    const int n = tiles_.size();
    if (n == 0) return 0;
    const uint64_t key[3] = {tiles_.key0(), tiles_.key1(), melds.recordKey()};
    const bool keyed = n >= kMemoFrom && melds.recordKeyValid();
    if (keyed)
        if (const Entry* e = find(key)) return e->value;
    float value;
    if (n > 3) {
        value = scoreMany(melds);
    } else {
        int codes[3] = {0, 0, 0};
        int k = 0;
        for (int i = 0; i < distinctCount_; ++i)
            for (int c = tiles_.count(distinct_[i]); c > 0; --c) codes[k++] = distinct_[i];
        value = n == 1 ? singleValue(codes[0]) : n == 2 ? scoreTwo(codes[0], codes[1], melds) : scoreThree(codes, melds);
    }
    if (keyed) store(key, value);
    return value;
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

float ShapeEvaluator::scoreMany(MeldTally& melds) {
    float best = 0;
    for (int i = 0; i < distinctCount_; ++i)
        for (int c = tiles_.count(distinct_[i]); c > 0; --c) best += startingValue(distinct_[i]);

    bool found = false;
    for (int i = 0; i < distinctCount_; ++i) {
        const int code = distinct_[i];
        if (tiles_.count(code) < 2) continue;
        found = true;
        const float pair = pairScore(code, melds);
        tiles_.remove(code, 2);
        const float s = pair + score(melds);
        tiles_.add(code, 2);
        if (s > best) best = s;
    }
    for (int i = 0; i < distinctCount_; ++i) {
        const int code = distinct_[i];
        if (!TileCode::isSuited(code) || TileCode::value(code) > 7) continue;
        if (tiles_.count(code) < 1 || tiles_.count(code + 1) < 1 || tiles_.count(code + 2) < 1) continue;
        found = true;
        const float chow = 18 + chowScore(melds, code);
        for (int k = 0; k < 3; ++k) tiles_.remove(code + k);
        melds.addChow(code);
        const float s = chow + score(melds);
        melds.removeChow(code);
        for (int k = 0; k < 3; ++k) tiles_.add(code + k);
        if (s > best) best = s;
    }
    for (int i = 0; i < distinctCount_; ++i) {
        const int code = distinct_[i];
        if (tiles_.count(code) < 3) continue;
        found = true;
        const float triplet = 21 + pungScore(melds, code);
        tiles_.remove(code, 3);
        melds.addPung(code, false);
        const float s = triplet + score(melds);
        melds.removePung(code, false);
        tiles_.add(code, 3);
        if (s > best) best = s;
    }
    if (!found) {
        // Every code is held once and no chow is complete: credit the partial chows.
        for (int i = 0; i < distinctCount_; ++i) {
            const int code = distinct_[i];
            if (tiles_.count(code) < 1 || !TileCode::isSuited(code)) continue;
            const int kind = TileCode::kind(code), n = TileCode::value(code);
            auto q = [&](int start) { return chowScore(melds, TileCode::make(kind, start)); };
            if (n <= 8 && tiles_.count(code + 1) > 0) {
                if (n == 1) best += q(1) / 3;
                else if (n + 1 == 9) best += q(7) / 3;
                else best += std::max(q(n), q(n - 1)) / 3;
            }
            if (n <= 7 && tiles_.count(code + 2) > 0) best += q(n) / 3;
        }
    }
    return best;
}

const ShapeEvaluator::Entry* ShapeEvaluator::find(const uint64_t key[3]) const {
    if (memo_.empty()) return nullptr;
    const size_t mask = memo_.size() - 1;
    for (size_t i = hashKey(key) & mask;; i = (i + 1) & mask) {
        const Entry& e = memo_[i];
        if (e.generation != generation_) return nullptr;
        if (e.key[0] == key[0] && e.key[1] == key[1] && e.key[2] == key[2]) return &e;
    }
}

void ShapeEvaluator::store(const uint64_t key[3], float value) {
    if ((memoUsed_ + 1) * 2 > memo_.size()) {
        if (memo_.size() >= kLargestMemo) {
            clearMemo();
        } else {
            std::vector<Entry> old;
            old.swap(memo_);
            memo_.assign(old.empty() ? kInitialMemo : old.size() * 2, Entry{});
            const uint32_t live = generation_;
            generation_ = 1;
            memoUsed_ = 0;
            for (const Entry& e : old)
                if (e.generation == live) store(e.key, e.value);
        }
    }
    const size_t mask = memo_.size() - 1;
    size_t i = hashKey(key) & mask;
    while (memo_[i].generation == generation_) i = (i + 1) & mask;
    memo_[i] = Entry{{key[0], key[1], key[2]}, value, generation_};
    ++memoUsed_;
}
