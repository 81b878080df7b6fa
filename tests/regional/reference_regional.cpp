/*
 * Works out set counts, shape scores, discards, claims and wins from plain lists of tile codes by
 * exhaustive search. Small helpers return a copy with positions removed or a tile added, so a
 * caller's list stays as it was. The set counts share one recursive search and differ only in the
 * groups they accept. Win and claim tests take out a pair or the claimed tiles and ask that search
 * about the rest, while discards mostly rate the shape of what each candidate leaves behind. No
 * state outlives a call, so the functions can be called in any order.
 */
#include "reference_regional.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace regref {

// Codes 49 to 51 get a kind of their own although they share the high nibble 3 with 52 to 55. For
// example 0x25 is kind 2, 50 is kind 5 and 53 is kind 3.
int kindOf(int code) { return (code >= 49 && code <= 51) ? 5 : (code >> 4) & 15; }
// Kind 3 starts at low nibble 4, so 3 is taken off to number it from 1: code 52 gives 1 and 55
// gives 4.
int valueOf(int code) { return kindOf(code) == 3 ? (code & 15) - 3 : code & 15; }
// Only the low nibble is tested, so the honours 50 (0x32) and 53 (0x35) pass as well. The Changsha
// scores depend on this.
bool isJiang(int code) { return (code & 15) == 2 || (code & 15) == 5 || (code & 15) == 8; }

// Checking the kind of one tile is enough: the last code of a suit and the first of the next lie 8
// apart (9 and 17), so three consecutive codes cannot cross suits.
bool isLegal(int a, int b, int c) {
    if (kindOf(a) > 2) return false;
    int s[3] = {a, b, c};
    std::sort(s, s + 3);
    return s[1] == s[0] + 1 && s[2] == s[0] + 2;
}

namespace {

// Unlike kindOf, this keeps all honours, 49 to 55, together in row 3.
int rowOf(int code) { return code >> 4; }

// Removes by position rather than by code, so further copies of a tile stay, and the order of the
// rest is kept.
std::vector<int> without(const std::vector<int>& list, std::initializer_list<size_t> positions) {
    std::vector<int> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (std::find(positions.begin(), positions.end(), i) == positions.end()) out.push_back(list[i]);
    return out;
}

std::vector<int> with(std::vector<int> list, int tile) {
    if (tile) list.push_back(tile);
    return list;
}

int copies(const std::vector<int>& list, int code) {
    return static_cast<int>(std::count(list.begin(), list.end(), code));
}

// Codes held exactly twice count one, four times two.
int coupleCount(const std::vector<int>& list) {
    // A triplet adds nothing: 3-3-3-3-5-5-7-7-7 gives 2 + 1 + 0 = 3.
    int pairs = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (std::find(list.begin(), list.begin() + static_cast<long>(i), list[i]) !=
            list.begin() + static_cast<long>(i))
            continue;
        const int n = copies(list, list[i]);
        pairs += n == 2 ? 1 : n == 4 ? 2 : 0;
    }
    return pairs;
}

// Counts different codes held exactly n times; four copies do not pass for three.
int codesHeld(const std::vector<int>& list, int n) {
    int codes = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (std::find(list.begin(), list.begin() + static_cast<long>(i), list[i]) ==
            list.begin() + static_cast<long>(i))
            codes += copies(list, list[i]) == n;
    return codes;
}

// Tiles of the row in the hand and the melds (3 each), and the extra tile.
int suitCount(const Seat& s, int row, int extra, bool withChows = true) {
    int n = 0;
    for (int c : s.hand) n += rowOf(c) == row;
    for (int c : s.pungs) n += rowOf(c) == row ? 3 : 0;
    if (withChows)
        for (int c : s.chows) n += rowOf(c) == row ? 3 : 0;
    // A kong counts three like a pung, so a complete seat comes to 14 however many kongs it has.
    for (int c : s.kongs) n += rowOf(c) == row ? 3 : 0;
    if (extra && rowOf(extra) == row) ++n;
    return n;
}

// Chows are left out. A run always holds tiles other than 2-5-8, so a seat with a chow must fall
// short of the 13 or 14 its callers ask for.
int jiangCount(const Seat& s, int extra) {
    int n = 0;
    for (int c : s.hand) n += isJiang(c);
    for (int c : s.pungs) n += isJiang(c) ? 3 : 0;
    for (int c : s.kongs) n += isJiang(c) ? 3 : 0;
    if (extra && isJiang(extra)) ++n;
    return n;
}

// An empty list splits, which lets a hand that is nothing but a pair win once the pair is taken
// out. A size that is no multiple of three never does.
bool splits(const std::vector<int>& list, int voidKind = -1) {
    return setCount(list, voidKind) * 3 == static_cast<int>(list.size());
}

// The first copy of each code rated; the highest kept, the first of equals.
template <class Rate>
int highest(const std::vector<int>& b, Rate rate) {
    // The start value lies below the ratings in use, so a non-empty list yields a position and an
    // empty one yields -1.
    int out = -1, best = -10007;
    for (size_t i = 0; i < b.size(); ++i) {
        if (std::find(b.begin(), b.begin() + static_cast<long>(i), b[i]) != b.begin() + static_cast<long>(i)) continue;
        const int s = rate(i);
        if (s > best) best = s, out = static_cast<int>(i);
    }
    return out;
}

// Callers subtract this from a candidate's rating to hold on to pairs once a 13-tile hand has four
// or more: 10 at four pairs, 20 at five, 30 at six. Only a code with exactly two copies is
// protected.
int pairTerm(size_t handSize, int p, int copiesInB) {
    return handSize == 13 && p > 3 && copiesInB == 2 ? 10 * p - 30 : 0;
}

// Rates how well t sits among the others of its kind. With 1-2-3 of its suit in the list, a 2 gets
// 3 for its copy, 8 for the chow with 1 and 3, and 3 / 2 = 1 for the company: 12.
int fit(const std::vector<int>& list, int t) {
    std::vector<int> same;
    for (int c : list)
        if (kindOf(c) == kindOf(t)) same.push_back(c);
    int chows = 0;
    for (size_t k = 0; k < same.size(); ++k)
        for (size_t l = k + 1; l < same.size(); ++l) chows += isLegal(t, same[k], same[l]);
    return 3 * copies(same, t) + 8 * chows + static_cast<int>(same.size()) / 2;
}

bool haveJiang(const std::vector<int>& list, bool anyPair) {
    for (int c : list)
        if ((anyPair || isJiang(c)) && copies(list, c) >= 2) return true;
    return false;
}

int small(Rules r, const std::vector<int>& l);

// Compares values, not codes, so 50 and 52 (values 2 and 1) count as neighbours and score 7 where
// the caller puts them together. Equal values, such as 50 and 53, fall to 3.
int gap(int a, int b) {
    const int d = std::abs(valueOf(a) - valueOf(b));
    return d == 1 ? 7 : d == 2 ? 5 : 3;
}

int small(Rules r, const std::vector<int>& l) {
    switch (l.size()) {
    case 0: return 0;
    case 1:
        if (r == Rules::Changsha) return isJiang(l[0]) ? 3 : 1;
        if (r == Rules::Hebei) return kindOf(l[0]) == 3 ? 0 : 1;
        return 1;
    case 2:
        if (l[0] == l[1]) return r == Rules::Changsha && isJiang(l[0]) ? 12 : 8;
        if (r == Rules::Changsha)
            return rowOf(l[0]) == rowOf(l[1]) ? gap(l[0], l[1]) : 2 + isJiang(l[0]) + isJiang(l[1]);
        if (kindOf(l[0]) != kindOf(l[1])) return 2;
        // Two different winds score as unrelated tiles here, in line with the 0 for a single wind
        // above.
        if (r == Rules::Hebei && kindOf(l[0]) == 3) return 2;
        return gap(l[0], l[1]);
    default: break;
    }
    if (isLegal(l[0], l[1], l[2])) return 16;
    if (l[0] == l[1] && l[1] == l[2]) return r == Rules::Changsha && isJiang(l[0]) ? 23 : 20;
    int best = 3;
    // Without a set, the best split into one tile and two decides: 1-2-9 of dots gives 1 for the 9
    // and 7 for 1-2, so 8.
    for (size_t i = 0; i < 3; ++i) best = std::max(best, small(r, {l[i]}) + small(r, without(l, {i})));
    return best;
}

}  // namespace

namespace {

// Three tiles at positions i < j < k as the searches take a chow: one kind, each within two
// codes of the one before, legal in that slot order.
bool chowAt(int a, int b, int c) {
    // The distance limits do not depend on the tiles being sorted: 3-1-2 has steps of 2 and 1 and
    // passes like 1-2-3.
    return kindOf(b) == kindOf(a) && kindOf(c) == kindOf(a) && std::abs(a - b) <= 2 && std::abs(b - c) <= 2 &&
           isLegal(a, b, c);
}

// The most disjoint groups, trying every index triple the test accepts and recursing on the rest.
template <class Group>
int mostDisjoint(const std::vector<int>& l, Group group) {
    // Taking the first group found would not do. In 1-1-1-2-3-4 the chow 1-2-3 leaves no second
    // group, while the triplet leaves 2-3-4 and gives two.
    const size_t n = l.size();
    if (n < 3) return 0;
    int best = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k)
                if (group(l[i], l[j], l[k])) best = std::max(best, 1 + mostDisjoint(without(l, {i, j, k}), group));
    return best;
}

}  // namespace

int setCount(const std::vector<int>& l, int voidKind) {
    // The default voidKind of -1 equals no kind, so nothing is excluded. Testing the first tile is
    // enough because a group is of one kind.
    return mostDisjoint(l, [voidKind](int a, int b, int c) {
        return kindOf(a) != voidKind && (chowAt(a, b, c) || (a == b && b == c));
    });
}

int keZiCount(const std::vector<int>& l) {
    return mostDisjoint(l, [](int a, int b, int c) { return a == b && b == c; });
}

int yaoChiCount(const std::vector<int>& l, int voidKind) {
    // Because a has the lowest position of the three, the 1 has to come before the 2 and 3 in the
    // list. Honours of value 1 are refused by chowAt.
    return mostDisjoint(
        l, [voidKind](int a, int b, int c) { return valueOf(a) == 1 && kindOf(a) != voidKind && chowAt(a, b, c); });
}

int shapeScore(Rules r, const std::vector<int>& l) {
    const size_t n = l.size();
    if (n <= 3) return small(r, l);
    // The floor is one point a tile, which stands when no pair or set can be taken out.
    int best = static_cast<int>(n);
    std::vector<int> tried;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // Each code is tried as a pair once, since any two copies leave the same tiles. For
            // 1-1-2-3 the pair gives 8 + 7 = 15, and the chow tried below gives 16 + 1 = 17, which
            // wins.
            if (l[i] != l[j] || std::find(tried.begin(), tried.end(), l[i]) != tried.end()) continue;
            tried.push_back(l[i]);
            best = std::max(best, small(r, {l[i], l[j]}) + shapeScore(r, without(l, {i, j})));
        }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k)
                if (chowAt(l[i], l[j], l[k]) || (l[i] == l[j] && l[j] == l[k]))
                    best = std::max(best, small(r, {l[i], l[j], l[k]}) + shapeScore(r, without(l, {i, j, k})));
    return best;
}

// ---- discards ----

int changshaDiscard(const Seat& s) {
    const std::vector<int> b = with(s.hand, s.drawn);
    // More than seven tiles in one suit, melds included, switches from shape to fit.
    if (suitCount(s, 0, s.drawn) > 7 || suitCount(s, 1, s.drawn) > 7 || suitCount(s, 2, s.drawn) > 7) {
        int out = -1, lowest = 10000;
        for (size_t i = 0; i < b.size(); ++i) {
            // The candidate is taken out first so that it does not count itself. A lone tile of
            // another kind then rates 0 and goes early; the first of equals is kept.
            const int f = fit(without(b, {i}), b[i]);
            if (f < lowest) lowest = f, out = static_cast<int>(i);
        }
        return out;
    }
    const int p = coupleCount(s.hand);
    return highest(b, [&](size_t i) {
        return shapeScore(Rules::Changsha, without(b, {i})) - pairTerm(s.hand.size(), p, copies(b, b[i]));
    });
}

int sichuanDiscard(const Seat& s, int voidSuit) {
    const std::vector<int> b = with(s.hand, s.drawn);
    // Void tiles go in list order whatever shape they belong to, so the drawn one is reached last.
    for (size_t i = 0; i < b.size(); ++i)
        if (kindOf(b[i]) == voidSuit) return static_cast<int>(i);
    // Pairs are counted in the hand alone, but copies in b include the drawn tile. A pair
    // completed by the draw can be protected without raising p.
    const int p = coupleCount(s.hand);
    return highest(b, [&](size_t i) {
        return shapeScore(Rules::Sichuan, without(b, {i})) - pairTerm(s.hand.size(), p, copies(b, b[i]));
    });
}

int hebeiDiscard(const Seat& s) {
    const std::vector<int> b = with(s.hand, s.drawn);
    // Here the drawn tile does count towards the pairs, unlike in the Changsha and Sichuan
    // discards.
    const int p = coupleCount(b);
    int orphans = 0;
    for (int c : {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55}) orphans += copies(b, c) > 0;
    auto isOrphan = [](int c) {
        return c == 1 || c == 9 || c == 17 || c == 25 || c == 33 || c == 41 || (c >= 49 && c <= 55);
    };
    return highest(b, [&](size_t i) {
        const int t = b[i];
        int r = shapeScore(Rules::Hebei, without(b, {i}));
        if (s.hand.size() == 13) {
            r -= pairTerm(13, p, copies(b, t));
            // From eight different orphans on, a single one becomes costly to discard: 20 points
            // at eight, 70 at thirteen. Spare copies are not protected.
            if (orphans > 7 && isOrphan(t) && copies(b, t) == 1) r += 60 - 10 * orphans;
        }
        if (kindOf(t) <= 2) {
            const int n = suitCount(s, kindOf(t), s.drawn, false);
            bool oneSuit = true;
            for (int c : s.pungs) oneSuit = oneSuit && kindOf(c) == kindOf(t);
            for (int c : s.kongs) oneSuit = oneSuit && kindOf(c) == kindOf(t);
            // Eight tiles or more with no meld outside the suit favour a one-suit hand: at n = 8
            // the rating drops by 10 here and by another 4 below. Without melds oneSuit stays
            // true.
            if (n > 7 && oneSuit) r -= 5 * n - 30;
            r -= n / 2;
        }
        return r;
    });
}

int zhuanzhuanDiscard(const Seat& s) {
    const std::vector<int> b = with(s.hand, s.drawn);
    return highest(b, [&](size_t i) { return shapeScore(Rules::Sichuan, without(b, {i})); });
}

// ---- claims ----

namespace {

std::vector<std::pair<size_t, size_t>> chowCandidates(const std::vector<int>& hand, int tile) {
    std::vector<std::pair<size_t, size_t>> out;
    // Equal tiles give separate entries: for a hand 2-3-3 and a claimed 4, positions (0,1) and
    // (0,2) are both listed.
    for (size_t i = 0; i < hand.size(); ++i)
        for (size_t j = i + 1; j < hand.size(); ++j) {
            const bool near = kindOf(hand[i]) == kindOf(tile) && kindOf(hand[j]) == kindOf(tile) &&
                              std::abs(hand[i] - tile) <= 2 && std::abs(hand[j] - tile) <= 2;
            if (near && isLegal(tile, hand[i], hand[j])) out.emplace_back(i, j);
        }
    return out;
}

}  // namespace

bool changshaNeedChi(const std::vector<int>& hand, int tile) {
    const int before = setCount(hand);
    for (const auto& [i, j] : chowCandidates(hand, tile))
        if (setCount(without(hand, {i, j})) + 1 > before) return true;
    return false;
}

std::pair<int, int> changshaChiTiles(const std::vector<int>& hand, int tile) {
    int best = setCount(hand);
    std::pair<int, int> choice{-1, -1};
    for (const auto& [i, j] : chowCandidates(hand, tile)) {
        const int after = setCount(without(hand, {i, j}));
        // Equality is enough, so the last of equally good candidates wins. Tiles are also named
        // for a chow that brings no gain, which changshaNeedChi would decline.
        if (after + 1 >= best) best = after + 1, choice = {static_cast<int>(i), static_cast<int>(j)};
    }
    return choice;
}

bool needPeng(const std::vector<int>& hand, int tile, bool anyPair) {
    const int before = setCount(hand);
    std::vector<int> rest = hand;
    // Takes out at most two copies. Holding fewer is not refused here, so the caller has to know
    // that the pung is possible.
    for (int k = 0; k < 2; ++k) {
        const auto it = std::find(rest.begin(), rest.end(), tile);
        if (it != rest.end()) rest.erase(it);
    }
    if (setCount(rest) + 1 <= before) return false;
    // The claim must not use up the last pair that counts: 33p with 79s is refused, 33p with 99s
    // is not.
    if (haveJiang(hand, anyPair) && !haveJiang(rest, anyPair)) return false;
    return coupleCount(hand) < 5;
}

bool changshaNeedGang(const Seat& s, int kongTile) {
    // With no kong tile given, the only kong considered is the drawn tile joining a declared pung.
    if (!kongTile && s.drawn && std::find(s.pungs.begin(), s.pungs.end(), s.drawn) != s.pungs.end()) return true;
    if (!kongTile) return false;
    const int before = setCount(s.hand);
    std::vector<int> rest;
    for (int c : s.hand)
        if (c != kongTile) rest.push_back(c);
    // Breaking even is accepted, unlike for a pung. 2-2-2-2-9 keeps one set and passes;
    // 2-2-2-2-3-4 would fall from two sets to one.
    if (setCount(rest) + 1 < before) return false;
    return coupleCount(rest) < 5;
}

// ---- Sichuan completion ----

bool sichuanComplete(const std::vector<int>& hand, int tile, int voidSuit) {
    const std::vector<int> b = with(hand, tile);
    for (size_t i = 0; i < b.size(); ++i)
        for (size_t j = i + 1; j < b.size(); ++j)
            if (b[i] == b[j] && splits(without(b, {i, j}), voidSuit)) return true;
    return false;
}

bool sichuanSameHu(const std::vector<int>& a, const std::vector<int>& b, int voidSuit) {
    const long gap = static_cast<long>(a.size()) - static_cast<long>(b.size());
    if (gap != 3 && gap != -3) return false;
    // The test runs one way: each suit tile that completes a must complete b, while extra waits of
    // b do no harm. A list a without waits passes, and honours are not tried.
    for (int suit = 0; suit < 3; ++suit)
        for (int v = 1; v <= 9; ++v)
            if (sichuanComplete(a, suit * 16 + v, voidSuit) && !sichuanComplete(b, suit * 16 + v, voidSuit))
                return false;
    return true;
}

// ---- player tests ----

bool changshaCanHu(const Seat& s, int tile) {
    if (!s.drawn && !tile) return false;
    // A drawn tile takes precedence over the tile passed in.
    const int t = s.drawn ? s.drawn : tile;
    const std::vector<int> l = with(s.hand, t);
    const size_t n = l.size();
    const int r = rowOf(t);
    // With all 14 tiles in one suit any pair will do, so this comes before the search that demands
    // a 2-5-8 pair.
    if (r <= 2 && suitCount(s, r, t) == 14)
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                if (l[i] == l[j] && splits(without(l, {i, j}))) return true;
    const size_t melds = s.chows.size() + s.pungs.size() + s.kongs.size();
    // Four melds leave one standing tile, and a claimed match wins whatever its suit. A drawn
    // match does not take this way.
    if (melds == 4 && !s.drawn && !s.hand.empty() && s.hand[0] == tile) return true;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (l[i] == l[j] &&
                codesHeld(without(l, {i, j}), 3) + static_cast<int>(s.pungs.size() + s.kongs.size()) == 4)
                return true;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (isJiang(l[i]) && l[i] == l[j] && splits(without(l, {i, j}))) return true;
    const int jiang = jiangCount(s, s.drawn);
    // The drawn tile is already in the count, hence 14; a claimed tile is not, so 13 are needed
    // and the tile itself is tested.
    if (s.drawn ? jiang == 14 : jiang == 13 && isJiang(tile)) return true;
    return coupleCount(l) == 7;
}

bool changshaIsTing(const Seat& s, const std::vector<int>& list) {
    // The first two tests look at the seat, the search below only at the list passed in. Six pairs
    // among 13 tiles need one more.
    if (s.hand.size() == 13 && coupleCount(s.hand) > 5) return true;
    if (jiangCount(s, 0) >= 13) return true;
    for (int suit = 0; suit < 3; ++suit)
        for (int v = 1; v <= 9; ++v) {
            const std::vector<int> c = with(list, suit * 16 + v);
            for (size_t k = 0; k < c.size(); ++k)
                for (size_t l = k + 1; l < c.size(); ++l)
                    if (isJiang(c[k]) && c[k] == c[l] && splits(without(c, {k, l}))) return true;
        }
    return false;
}

bool changshaSmallHu(const Seat& s) {
    const std::vector<int> l = with(s.hand, s.drawn);
    // Thirteen tiles are four sets and one left over, which has to be a 2-5-8 tile.
    if (l.size() != 13) return false;
    for (size_t i = 0; i < l.size(); ++i)
        if (isJiang(l[i]) && setCount(without(l, {i})) == 4) return true;
    return false;
}

namespace {

bool pairSetsOrSevenPairs(const Seat& s, const std::vector<int>& w) {
    // Chows are missing from the sum on purpose of the rule: a seat that has declared one cannot
    // reach 14.
    if (w.size() + 3 * (s.pungs.size() + s.kongs.size()) != 14) return false;
    for (size_t i = 0; i < w.size(); ++i)
        for (size_t j = i + 1; j < w.size(); ++j)
            if (w[i] == w[j] && splits(without(w, {i, j}))) return true;
    return coupleCount(w) == 7;
}

}  // namespace

bool hebeiCanHu(const Seat& s, int tile) {
    const std::vector<int> w = with(s.hand, tile);
    if (w.size() + 3 * (s.pungs.size() + s.kongs.size()) != 14) return false;
    if (pairSetsOrSevenPairs(s, w)) return true;
    if (w.size() != 14) return false;
    // These ten must be held exactly once, and 49 to 51 make up the other four tiles as 2-1-1 in
    // some order. A doubled 1, 9 or wind therefore does not win.
    for (int c : {1, 9, 17, 25, 33, 41, 52, 53, 54, 55})
        if (copies(w, c) != 1) return false;
    const int d[3] = {copies(w, 49), copies(w, 50), copies(w, 51)};
    return (d[0] == 2 && d[1] == 1 && d[2] == 1) || (d[0] == 1 && d[1] == 2 && d[2] == 1) ||
           (d[0] == 1 && d[1] == 1 && d[2] == 2);
}

bool hebeiCanTing(const Seat& s) {
    std::vector<int> kinds;
    for (int suit = 0; suit < 3; ++suit)
        for (int v = 1; v <= 9; ++v) kinds.push_back(suit * 16 + v);
    for (int c = 49; c <= 55; ++c) kinds.push_back(c);
    // Tries all 27 suit tiles and seven honours, without asking whether four copies are already
    // held.
    for (int c : kinds)
        if (hebeiCanHu(s, c)) return true;
    return false;
}

bool hebeiZhuaWu(const Seat& s, int tile) {
    if (tile != 0x25) return false;
    std::vector<int> w = with(s.hand, tile);
    // One 4 and one 6 of the same suit are set aside for the claimed 5, so three more sets are
    // looked for, declared pungs and kongs included.
    for (int c : {0x24, 0x26}) {
        const auto it = std::find(w.begin(), w.end(), c);
        if (it == w.end()) return false;
        w.erase(it);
    }
    std::sort(w.begin(), w.end());
    int most = 0;
    for (size_t i = 0; i < w.size(); ++i)
        for (size_t j = i + 1; j < w.size(); ++j)
            if (w[i] == w[j]) most = std::max(most, setCount(without(w, {i, j})));
    return most + static_cast<int>(s.kongs.size() + s.pungs.size()) == 3;
}

// Shares the Hebei test up to seven pairs and stops before the orphans. Tile 0 judges the hand as
// it stands.
bool zhuanzhuanCanHu(const Seat& s, int tile) { return pairSetsOrSevenPairs(s, with(s.hand, tile)); }

}  // namespace regref
