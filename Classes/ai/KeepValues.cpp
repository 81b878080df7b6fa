#include "ai/KeepValues.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "tiles/TileCode.h"

namespace {

using SuitRow = std::array<int, 11>;     // tiles held per value 1 to 9
using SuitRows = std::array<SuitRow, 3>;  // by kind: dots, bamboo, characters

// Honours have no row and are skipped. Values index the row directly, so entry 0 stays unused.
SuitRows suitRows(const std::vector<int>& list) {
    SuitRows rows{};
    for (int c : list)
        if (TileCode::isSuited(c)) ++rows[TileCode::kind(c)][TileCode::value(c)];
    return rows;
}

// Adds to the caller's rows in place. A value held both in the list and in the chow then counts 2,
// which the straight scores read as a spare copy.
void addChow(SuitRows& rows, const std::array<int, 3>& chow) {
    for (int c : chow)
        if (TileCode::isSuited(c)) ++rows[TileCode::kind(c)][TileCode::value(c)];
}

int countOf(const std::vector<int>& list, int code) { return static_cast<int>(std::count(list.begin(), list.end(), code)); }

// Values from..to (clipped to 1..9) held at least once.
int presentIn(const SuitRow& row, int from, int to) {
    int n = 0;
    for (int x = std::max(from, 1); x <= std::min(to, 9); ++x) n += row[x] > 0;
    return n;
}

// Values of the run low..low+2 other than v held at least once.
int presentBesides(const SuitRow& row, int low, int v) {
    // There is no clipping here, so low must be 1 to 7. With v inside the run the result is 0 to
    // 2, because t's own place is left out.
    int n = 0;
    for (int x = low; x <= low + 2; ++x) n += x != v && row[x] > 0;
    return n;
}

// The two suits that pair with t's suit in the mixed patterns.
void crossSuits(int kind, int& x, int& y) {
    // The order of x and y matters to getHuaLongScore, which tries one assignment of the two suits
    // before the other.
    if (kind == TileCode::kBamboo) { x = TileCode::kCharacters; y = TileCode::kDots; }
    else if (kind == TileCode::kCharacters) { x = TileCode::kBamboo; y = TileCode::kDots; }
    else { x = TileCode::kCharacters; y = TileCode::kBamboo; }
}

// For each position, d later positions of the same code add d - 1 when d is at least 2: one
// for three of a kind, three for four.
template <class Qualifies>
int repeatCredit(const std::vector<int>& list, Qualifies qualifies) {
    // A pair earns nothing. For 5 5 5 the first position sees two later copies and adds 1, and the
    // second sees one and adds 0. For four copies the first position adds 2 and the second adds 1.
    int credit = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!qualifies(list[i])) continue;
        int d = 0;
        for (size_t j = i + 1; j < list.size(); ++j) d += list[j] == list[i];
        if (d >= 2) credit += d - 1;
    }
    return credit;
}

// Pungs and kongs all qualifying, each adding 3; false when one does not.
template <class Qualifies>
bool addSetsOfThree(const MeldCodes& melds, Qualifies qualifies, int& total) {
    for (const std::vector<int>* sets : {&melds.pungs, &melds.kongs})
        for (int c : *sets) {
            // total may already have grown when this fails, so a caller must drop it and return 0.
            // A kong adds 3 like a pung because it fills one set.
            if (!qualifies(c)) return false;
            total += 3;
        }
    return true;
}

// The best knitted arrangement: values 1 4 7, 2 5 8 and 3 6 9 given to three different suits.
struct Knitted {
    int honours = 0;    // honour codes present
    bool found = false; // some arrangement counts
    int total = 0;      // assigned values present in the best one
};

Knitted bestKnitted(const std::vector<int>& list) {
    // Entry g of a row is the suit that supplies values g+1, g+4 and g+7. The row {2, 1, 0} takes
    // 1 4 7 from kind 2, 2 5 8 from kind 1 and 3 6 9 from kind 0. The six rows are all the ways to
    // share out three suits.
    static const int kArrangements[6][3] = {{2, 1, 0}, {2, 0, 1}, {1, 2, 0}, {1, 0, 2}, {0, 2, 1}, {0, 1, 2}};
    const SuitRows rows = suitRows(list);
    Knitted k;
    for (int c = TileCode::kWhite; c <= TileCode::kNorth; ++c) k.honours += countOf(list, c) > 0;
    for (const auto& a : kArrangements) {
        int groups[3] = {0, 0, 0};
        for (int g = 0; g < 3; ++g)
            for (int x = g + 1; x <= 9; x += 3) groups[g] += rows[a[g]][x] > 0;
        // An arrangement needs a tile in both of its first two groups; the 3 6 9 group may be
        // empty. A found arrangement therefore has a total of at least 2.
        if (groups[0] == 0 || groups[1] == 0) continue;
        const int total = groups[0] + groups[1] + groups[2];
        if (!k.found || total > k.total) k.total = total;
        k.found = true;
    }
    return k;
}

// Knitted hands keep a single honour, and a suit tile held once in its suit: whichever of the
// arrangement's three suits it is in, and whatever its value.
bool keepsKnittedTile(const std::vector<int>& list, int t) {
    return (TileCode::isHonour(t) || TileCode::isSuited(t)) && countOf(list, t) == 1;
}

bool isEvenSuit(int c) { return TileCode::isSuited(c) && TileCode::value(c) % 2 == 0; }
bool isTerminalOrHonour(int c) {
    return TileCode::isHonour(c) || (TileCode::isSuited(c) && (TileCode::value(c) == 1 || TileCode::value(c) == 9));
}

// Upper or lower tiers: suit tiles of value 6 or more, or 4 or less.
template <class InTier>
float tierScore(const std::vector<int>& list, const MeldCodes& melds, int t, InTier inTier) {
    auto tierSuit = [&](int c) { return TileCode::isSuited(c) && inTier(TileCode::value(c)); };
    int a = 0;
    for (const std::vector<int>* sets : {&melds.pungs, &melds.kongs})
        for (int c : *sets)
            if (tierSuit(c)) a += 3;
    for (const auto& chow : melds.chows) {
        // One chow tile outside the tier ends the pattern, since a declared chow cannot be taken
        // back.
        if (!tierSuit(chow[0]) || !tierSuit(chow[1]) || !tierSuit(chow[2])) return 0;
        a += 3;
    }
    for (int c : list) a += tierSuit(c);
    // The score starts at 9 tier tiles: a declared chow inside the tier plus six such tiles in the
    // list give 5 * (9 - 7) = 10.
    return a > 8 && tierSuit(t) ? static_cast<float>(5 * (a - 7)) : 0;
}

}  // namespace

float KeepValues::getQiDuiScore(const std::vector<int>& list, int t) {
    int pairs = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // Only the first position of each code goes on, so a pair is not counted once per copy.
        if (std::find(list.begin(), list.begin() + static_cast<long>(i), list[i]) != list.begin() + static_cast<long>(i)) continue;
        const int n = countOf(list, list[i]);
        // Four of a code count as two pairs.
        pairs += n == 2 ? 1 : n == 4 ? 2 : 0;
    }
    const int held = countOf(list, t);
    return pairs > 3 && (held == 1 || held == 3) ? 1.7f * static_cast<float>(2 * pairs) : 0;
}

float KeepValues::getShiSanYaoScore(const std::vector<int>& list, int t) {
    int kinds = 0;
    for (int c = 1; c <= TileCode::kNorth; ++c)
        if (TileCode::isOrphan(c)) kinds += countOf(list, c) > 0;
    // Kinds run from 0 to 13, and below 9 the hand is too far from the pattern to protect.
    if (kinds < 9 || !TileCode::isOrphan(t)) return 0;
    const int held = countOf(list, t);
    // Discarding a lone orphan loses a kind, so it costs more than breaking a pair, which the
    // finished hand needs only once. With 9 kinds the values are 17.6 * 3 = 52.8 and 12.6 * 3 =
    // 37.8. A third copy is spare and gives 0.
    if (held == 1) return 17.6f * static_cast<float>(kinds - 6);
    if (held == 2) return 12.6f * static_cast<float>(kinds - 6);
    return 0;
}

float KeepValues::getQuanBuKaoScore(const std::vector<int>& list, int t) {
    const Knitted k = bestKnitted(list);
    // Without an arrangement only a complete set of seven honours is worth holding, and then only
    // for an honour held once.
    if (!k.found) return k.honours == 7 && TileCode::isHonour(t) && countOf(list, t) == 1 ? 10 : 0;
    const int n = k.honours + k.total;
    // Five honours and four assigned values make n = 9 and a score of 20.
    return n > 8 && keepsKnittedTile(list, t) ? 10.0f * static_cast<float>(n - 7) : 0;
}

float KeepValues::getQiXingBuKaoScore(const std::vector<int>& list, int t) {
    const Knitted k = bestKnitted(list);
    if (!k.found) return k.honours == 7 && TileCode::isHonour(t) && countOf(list, t) == 1 ? 5 : 0;
    const int n = k.honours + k.total;
    // With all seven honours and an arrangement found, n is at least 9, so the honour test is the
    // one that decides. The lowest score is 15 * 2 = 30.
    return n > 8 && k.honours == 7 && keepsKnittedTile(list, t) ? 15.0f * static_cast<float>(n - 7) : 0;
}

float KeepValues::getZuHeLongScore(const std::vector<int>&, int) { return 0; }

float KeepValues::getQingLongScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!TileCode::isSuited(t)) return 0;
    const int kind = TileCode::kind(t), v = TileCode::value(t);
    SuitRows rows = suitRows(list);
    for (const auto& chow : melds.chows) {
        const int first = TileCode::value(chow[0]);
        // Only chows starting at 1, 4 or 7 in t's suit are a third of the straight; one such as 2
        // 3 4 adds nothing.
        if (TileCode::kind(chow[0]) == kind && (first == 1 || first == 4 || first == 7)) addChow(rows, chow);
    }
    // Tested after the chows are added, so t is also spare when a declared chow already supplies
    // its value.
    if (rows[kind][v] >= 2) return 0;
    const int k = presentIn(rows[kind], 1, 9);
    // t is in the list and so is counted in k. Six values give 3.2 and all nine give 12.8.
    return k > 5 ? 3.2f * static_cast<float>(k - 5) : 0;
}

float KeepValues::getHuaLongScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!TileCode::isSuited(t)) return 0;
    const int kind = TileCode::kind(t), v = TileCode::value(t);
    SuitRows rows = suitRows(list);
    for (const auto& chow : melds.chows) {
        const int first = TileCode::value(chow[0]);
        if (TileCode::isSuited(chow[0]) && (first == 1 || first == 4 || first == 7)) addChow(rows, chow);
    }
    if (rows[kind][v] >= 2) return 0;
    // Blocks by first value, t's block first.
    const int own = v <= 3 ? 1 : v <= 6 ? 4 : 7;
    // The two blocks t is not in, lower first: for v = 5, own is 4, second is 1 and third is 7.
    const int second = own == 1 ? 4 : 1;
    const int third = own == 7 ? 4 : 7;
    int x, y;
    crossSuits(kind, x, y);
    const int c = presentBesides(rows[kind], own, v);
    // c1 and c2 are the two ways to give the remaining blocks to the other suits. For 5 dots with
    // 4 and 6 dots, 1 and 2 characters and 7 bamboo, c is 2 and c1 is 3, so the score is 1.6.
    const int c1 = presentIn(rows[x], second, second + 2) + presentIn(rows[y], third, third + 2);
    const int c2 = presentIn(rows[y], second, second + 2) + presentIn(rows[x], third, third + 2);
    if (c + c1 > 4) return static_cast<float>(1.6 * (c + c1 - 4));
    if (c + c2 > 4) return static_cast<float>(1.6 * (c + c2 - 4));
    return 0;
}

float KeepValues::getSanSeSanTongShunScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!TileCode::isSuited(t)) return 0;
    const int kind = TileCode::kind(t), v = TileCode::value(t);
    const SuitRows base = suitRows(list);
    if (base[kind][v] >= 2) return 0;
    // Bottom, middle and top: t as the chow's first, second or third tile.
    for (int slot = 0; slot < 3; ++slot) {
        // For v = 2 the runs tried start at 2 and 1; the third would start at 0 and is skipped.
        const int low = v - slot;
        if (low < 1 || low + 2 > 9) continue;
        // A fresh copy for each slot keeps chows added for one run out of the next run's count.
        SuitRows rows = base;
        for (const auto& chow : melds.chows)
            if (TileCode::value(chow[slot]) == v) addChow(rows, chow);
        int count = presentBesides(rows[kind], low, v);
        for (int other = 0; other < 3; ++other)
            if (other != kind) count += presentIn(rows[other], low, low + 2);
        // t is not counted, so 8 is the most possible. Five of those tiles give 1.6 and all eight
        // give 6.4.
        if (count > 4) return static_cast<float>(1.6 * (count - 4));
    }
    return 0;
}

float KeepValues::getSanSeSanBuGaoScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!TileCode::isSuited(t)) return 0;
    const int kind = TileCode::kind(t), v = TileCode::value(t);
    const SuitRows base = suitRows(list);
    if (base[kind][v] >= 2) return 0;
    int x, y;
    crossSuits(kind, x, y);
    // Offsets from s for the other two chows, so that the three starts are consecutive. For s = 4
    // they are 2 3 4, 3 4 5 or 4 5 6.
    static const int kSteps[3][2] = {{-2, -1}, {-1, 1}, {1, 2}};
    float result = 0;
    for (int s = v - 2; s <= v; ++s) {
        if (s < 3 || s > 7) continue;
        const int own = presentIn(base[kind], s + 1, s + 2);
        bool declared = false;
        for (const auto& chow : melds.chows)
            if (TileCode::kind(chow[0]) == kind && TileCode::value(chow[0]) == s) declared = true;
        // A declared chow of t's suit at this start already fills the place, so t is not needed
        // for it.
        if (declared) continue;
        for (const auto& step : kSteps) {
            const int a = s + step[0], b = s + step[1];
            // a is below b, so these two tests bound both runs. For s = 7 the step {-1, 1} would
            // need a run from 8 to 10.
            if (a < 1 || b + 2 > 9) continue;
            SuitRows rows = base;
            for (const auto& chow : melds.chows) {
                const int k = TileCode::kind(chow[0]), first = TileCode::value(chow[0]);
                if ((k == x || k == y) && (first == a || first == b)) addChow(rows, chow);
            }
            const int cxy = presentIn(rows[x], a, a + 2) + presentIn(rows[y], b, b + 2);
            const int cyx = presentIn(rows[y], a, a + 2) + presentIn(rows[x], b, b + 2);
            for (int c : {cxy, cyx})
                if (own + c > 4) result = std::max(result, 1.6f * static_cast<float>(own + c - 3));
        }
    }
    return result;
}

float KeepValues::getDaYuWuScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    return tierScore(list, melds, t, [](int value) { return value >= 6; });
}

float KeepValues::getXiaoYuWuScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    return tierScore(list, melds, t, [](int value) { return value <= 4; });
}

float KeepValues::getQuanShuangKeScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    // The pattern consists of pungs, so any declared chow rules it out.
    if (!melds.chows.empty() || !isEvenSuit(t)) return 0;
    int a = 0;
    if (!addSetsOfThree(melds, isEvenSuit, a)) return 0;
    a += repeatCredit(list, isEvenSuit);
    // Two declared even pungs and two even triples in the list make 6 + 2 = 8, giving 4.8.
    return a > 7 ? 4.8f * static_cast<float>(a - 7) : 0;
}

float KeepValues::getHunYaoJiuScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!melds.chows.empty() || !isTerminalOrHonour(t)) return 0;
    int a = 0;
    if (!addSetsOfThree(melds, isTerminalOrHonour, a)) return 0;
    a += repeatCredit(list, isTerminalOrHonour);
    // Three declared qualifying pungs reach 9 and give 9.6. t needs to qualify but need not be
    // part of a triple itself.
    return a > 8 ? 9.6f * static_cast<float>(a - 8) : 0;
}

float KeepValues::getLuYiSeScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!TileCode::isGreen(t)) return 0;
    int a = 0;
    for (const auto& chow : melds.chows) {
        if (!TileCode::isGreen(chow[0]) || !TileCode::isGreen(chow[1])) return 0;
        a += 2;
    }
    if (!addSetsOfThree(melds, TileCode::isGreen, a)) return 0;
    // Each green tile in the list counts, singles included, unlike the pung patterns, which credit
    // only triples and fours.
    for (int c : list) a += TileCode::isGreen(c);
    return a > 8 ? 17.6f * static_cast<float>(a - 8) : 0;
}

float KeepValues::getZiYiSeScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!melds.chows.empty() || !TileCode::isHonour(t)) return 0;
    int a = 0;
    if (!addSetsOfThree(melds, TileCode::isHonour, a)) return 0;
    a += repeatCredit(list, TileCode::isHonour);
    // Two declared honour pungs and two honour triples in the list make 8 and still give 0. Three
    // pungs and one triple make 10 and give 25.6.
    return a > 8 ? 12.8f * static_cast<float>(a - 8) : 0;
}

float KeepValues::getWuMenQiScore(const std::vector<int>& list, const MeldCodes& melds, int t) {
    if (!TileCode::isSuited(t) && !TileCode::isHonour(t)) return 0;
    bool held[6] = {};
    const auto hold = [&held](int c) {
        if (TileCode::isSuited(c) || TileCode::isHonour(c)) held[TileCode::kind(c)] = true;
    };
    for (int c : melds.pungs) hold(c);
    for (const auto& chow : melds.chows) hold(chow[0]);
    for (int c : melds.kongs) hold(c);
    // Every tile of the list but t itself; another tile of t's code counts.
    bool passedT = false;
    for (int c : list) {
        if (c == t && !passedT) {
            passedT = true;
            continue;
        }
        hold(c);
    }
    if (held[TileCode::kind(t)]) return 0;
    for (int kind : {TileCode::kDots, TileCode::kBamboo, TileCode::kCharacters, TileCode::kWinds, TileCode::kDragons})
        if (kind != TileCode::kind(t) && !held[kind]) return 0;
    return 5;
}
