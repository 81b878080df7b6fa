/*
 * Scores a Mahjong hand by trying the ways to break it into pairs, chows and triplets, and decides
 * discards and claims by comparing such scores. The recursion in Brain values each group against
 * the sets around it: chiList and pengList hold the declared ones, while shunList and keList hold
 * those taken out of the hand so far. The decision functions load the declared lists and empty the
 * other two before they score, because the Brain they are given is shared state that an earlier
 * decision may have left changed. Suit codes are row * 16 + number with rows 0 to 2, and the
 * honours are 49 to 55.
 */
#pragma once
// The computer player's search written the slow, literal way, over lists of tile codes: the
// exhaustive recursive hand-shape score with its context lists, the exhaustive set count and
// the decisions built on them. Test-only: the fast forms must agree with it bit for bit.
// (The pattern keep-values are linear and shared with the game code.)
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "ai/KeepValues.h"
#include "ai/MeldCodes.h"

namespace reference {

// The order of the slots matters: the scoring takes the first code of a chow as its start and the
// first code of a pung as its tile, so a chow must be sorted before it is stored.
struct Meld {
    int a = 0, b = 0, c = 0;  // codes in slot order
};

// Codes 49 to 51 lie in row 3 together with the winds but get kind 5, so that dragons and winds
// are never taken for one group: 50 gives 5, 53 gives 3.
inline int kindOf(int code) { return (code >= 49 && code <= 51) ? 5 : (code >> 4) & 15; }
// Winds are moved down by 3 to start at 1, so 52 gives 1 and 55 gives 4; dragons already run from
// 1 to 3.
inline int valueOf(int code) { return kindOf(code) == 3 ? (code & 15) - 3 : code & 15; }
inline bool isXuPai(int code) { return kindOf(code) <= 2; }
inline bool isZiPai(int code) { return kindOf(code) == 3 || kindOf(code) == 5; }

// The chow record's legality test.
inline bool isLegal(const Meld& m) {
    // Checking one tile is enough for real tiles: the 9 of one row and the 1 of the next are 8
    // codes apart, so three consecutive codes share a suit.
    if (!isXuPai(m.a)) return false;
    int c[3] = {m.a, m.b, m.c};
    std::sort(c, c + 3);
    return c[1] == c[0] + 1 && c[2] == c[0] + 2;
}

// Works by position, not by code, so one of several equal tiles can be taken out. The order of the
// rest is kept, which leaves a sorted list sorted for the recursion.
inline std::vector<int> without(const std::vector<int>& list, std::initializer_list<size_t> positions) {
    std::vector<int> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (std::find(positions.begin(), positions.end(), i) == positions.end()) out.push_back(list[i]);
    return out;
}

// The same list can score differently under other context lists, so a result may not be remembered
// by its tiles alone.
class Brain {
public:
    // Zero stands for no wind, since no tile has that code.
    int menFeng = 0;
    int quanFeng = 0;
    std::vector<Meld> chiList, pengList, shunList, keList;
    long calls = 0;  // recursive calls of E, for the benchmarks

    bool isFeng(int code) const { return code == menFeng || code == quanFeng; }

    // Worth of a tile left over alone. An own wind counts 1.1 here but 0.95 in startValue, so the
    // two are not interchangeable.
    float singleValue(int code) const {
        if (isXuPai(code)) return 1.0f;
        if (kindOf(code) == 3) return isFeng(code) ? 1.1f : 0.9f;
        return 0.9f;
    }
    float startValue(int code) const {
        if (isXuPai(code)) return 1.0f;
        if (kindOf(code) == 3) return isFeng(code) ? 0.95f : 0.9f;
        return 0.9f;
    }

    // Bonus for a triplet of t, judged against the pungs already in the context. The rules run
    // from high to low and the first that holds returns, so bonuses never add up. The triplet
    // itself must not be in the lists yet.
    float getPengSparrowScore(int t) const {
        // Indexed by code - 48, which puts the honours at 1 to 7. The suit table is indexed by
        // number with column 0 unused, so suit codes must have numbers 1 to 9.
        int honour[8] = {};
        int suit[3][10] = {};
        for (const std::vector<Meld>* list : {&pengList, &keList})
            for (const Meld& p : *list) {
                if (isZiPai(p.a)) ++honour[p.a - 48];
                else if (isXuPai(p.a)) ++suit[kindOf(p.a)][valueOf(p.a)];
            }
        if (kindOf(t) == 3) {
            int w = 0;
            // Counts different winds, not pungs. With three others present the fourth gives 44,
            // with two it gives 40.
            for (int c = 52; c <= 55; ++c) w += honour[c - 48] >= 1;
            return w == 3 ? 44.0f : w == 2 ? 40.0f : 0.0f;
        }
        if (kindOf(t) == 5) {
            int d = 0;
            for (int c = 49; c <= 51; ++c) d += honour[c - 48] >= 1;
            return d == 2 ? 44.0f : 0.0f;
        }
        if (!isXuPai(t)) return 0;
        const int s = kindOf(t), n = valueOf(t);
        // The two suits other than that of t: 1 and 2 for suit 0, 0 and 2 for suit 1, 0 and 1 for
        // suit 2.
        const int o1 = s == 0 ? 1 : 0, o2 = s == 2 ? 1 : 2;
        auto at = [&](int k, int x) { return x >= 1 && x <= 9 ? suit[k][x] : 0; };
        // Looks for a window of four consecutive numbers in which t fills the only gap. With pungs
        // of 4, 6 and 7 in the suit and t a 5, the window starting at 4 gives 40.
        for (int r = 1; r + 3 <= 9; ++r)
            if (n >= r && n <= r + 3) {
                bool ok = true;
                for (int x = r; x <= r + 3; ++x)
                    if (x != n && at(s, x) == 0) ok = false;
                if (ok) return 40;
            }
        for (int r = 1; r + 2 <= 9; ++r)
            if (n >= r && n <= r + 2) {
                bool ok = true;
                for (int x = r; x <= r + 2; ++x)
                    if (x != n && at(s, x) == 0) ok = false;
                if (ok) return 36;
            }
        if (at(o1, n) && at(o2, n)) return 24;
        // Three consecutive numbers, one in each suit. For t = 5 with a 6 and a 7 in the other two
        // suits it gives 12, whichever suit holds which.
        for (int r = 1; r + 2 <= 9; ++r)
            if (n >= r && n <= r + 2) {
                std::vector<int> others;
                for (int x = r; x <= r + 2; ++x)
                    if (x != n) others.push_back(x);
                if ((at(o1, others[0]) && at(o2, others[1])) || (at(o2, others[0]) && at(o1, others[1]))) return 12;
            }
        if (pengList.size() + keList.size() == 3) return 9;
        if (at(o1, n) || at(o2, n)) return 1;
        if (n == 1 || n == 9) return 1;
        return 0;
    }

    // Bonus for a chow against the chows in the context, with the first matching rule deciding as
    // for pungs. The chow must be sorted and not yet listed, or it would be counted as its own
    // duplicate.
    float getChiSparrowScore(const Meld& chow) {
        // The table is a member reused by each call, so counts of the previous context have to be
        // wiped first.
        for (auto& table : chiStartCounts)
            for (int& c : table) c = 0;
        for (const std::vector<Meld>* list : {&chiList, &shunList})
            for (const Meld& c : *list) ++chiStartCounts[kindOf(c.a)][valueOf(c.a)];
        const int k = kindOf(chow.a), s = valueOf(chow.a);
        const int o1 = k == 0 ? 1 : 0, o2 = k == 2 ? 1 : 2;
        auto at = [&](int suit, int x) { return x >= 1 && x <= 9 ? chiStartCounts[suit][x] : 0; };
        auto own = [&](int x) { return at(k, x); };
        auto cross = [&](int a, int b) { return (at(o1, a) && at(o2, b)) || (at(o2, a) && at(o1, b)); };
        // Two chows at each end of one suit: a new 1-2-3 needs one more of itself and two 7-8-9,
        // and the other way round.
        if ((s == 1 && own(1) >= 1 && own(7) >= 2) || (s == 7 && own(7) >= 1 && own(1) >= 2)) return 40;
        if (own(s) == 3) return 40;
        // Four chows each shifted by one. No chow starts above 7, so only windows starting at 1 to
        // 4 can be filled.
        for (int r = 1; r + 3 <= 9; ++r)
            if (s >= r && s <= r + 3) {
                bool ok = true;
                for (int x = r; x <= r + 3; ++x)
                    if (x != s && own(x) == 0) ok = false;
                if (ok) return 40;
            }
        if (own(s) == 2) return 36;
        for (int r = 1; r + 2 <= 9; ++r)
            if (s >= r && s <= r + 2) {
                bool ok = true;
                for (int x = r; x <= r + 2; ++x)
                    if (x != s && own(x) == 0) ok = false;
                if (ok) return 24;
            }
        // The three parts of a straight: 24 when the other two are in the same suit, 12 when they
        // are spread over the other two suits.
        if (s == 1 || s == 4 || s == 7) {
            std::vector<int> others;
            for (int x : {1, 4, 7})
                if (x != s) others.push_back(x);
            if (own(others[0]) && own(others[1])) return 24;
            if (cross(others[0], others[1])) return 12;
        }
        if (at(o1, s) && at(o2, s)) return 12;
        for (int r = 1; r + 2 <= 9; ++r)
            if (s >= r && s <= r + 2) {
                std::vector<int> others;
                for (int x = r; x <= r + 2; ++x)
                    if (x != s) others.push_back(x);
                if (cross(others[0], others[1])) return 12;
            }
        if ((s == 1 && own(1) == 0 && own(7) == 1) || (s == 7 && own(7) == 0 && own(1) == 1)) return 1;
        if (own(s) == 1) return 1;
        if ((s <= 3 && own(s + 3) >= 1) || (s >= 5 && own(s - 3) >= 1) || (s == 4 && (own(1) >= 1 || own(7) >= 1)))
            return 1;
        if (at(o1, s) || at(o2, s)) return 1;
        return 0;
    }

    // Q(s): a chow of the suit of `code` starting at s, the missing tiles stood in for.
    float q(int code, int s) { return getChiSparrowScore(Meld{(code & ~15) + s, (code & ~15) + s + 1, (code & ~15) + s + 2}); }

    // The list must be sorted ascending, since the differences between neighbours are read as
    // later minus earlier. Up to three tiles are valued directly; longer lists take the best of
    // every group taken out plus the score of what remains.
    float getSparrowsMaxScore(const std::vector<int>& list) {
        ++calls;
        const size_t n = list.size();
        if (n == 0) return 0;
        if (n == 1) return singleValue(list[0]);
        if (n == 2) return scoreTwo(list[0], list[1]);
        if (n == 3) {
            if (isLegal(Meld{list[0], list[1], list[2]})) return 18 + getChiSparrowScore(Meld{list[0], list[1], list[2]});
            if (list[0] == list[1] && list[1] == list[2]) return 21 + getPengSparrowScore(list[0]);
            // Three tiles that form no set are worth at least 3, or the best split into one tile
            // and the other two.
            float best = 3;
            for (size_t i = 0; i < 3; ++i) {
                std::vector<int> one{list[i]};
                float score = getSparrowsMaxScore(one) + getSparrowsMaxScore(without(list, {i}));
                if (score > best) best = score;
            }
            return best;
        }
        // The floor for longer lists is the sum of the tiles' own values, added in list order.
        // Float addition depends on the order, so a form that must agree to the last bit has to
        // add in the same one.
        float best = 0;
        for (int c : list) best += startValue(c);
        bool found = false;
        for (size_t i = 0; i < n; ++i) {
            // Skips a tile with two more equal ones behind it, so a kind is tried as a pair just
            // once. Of 5 5 5 the first is skipped and the second pairs with the third.
            bool nextI = false;
            for (size_t j = i + 1; j < n && !nextI; ++j) {
                if (list[j] != list[i]) continue;
                for (size_t k = j + 1; k < n; ++k)
                    if (list[k] == list[i]) nextI = true;
                if (nextI) break;
                found = true;
                float score = getSparrowsMaxScore({list[i], list[j]}) + getSparrowsMaxScore(without(list, {i, j}));
                if (score > best) best = score;
            }
        }
        // Equal tiles yield the same chow from different positions with the same rest: 4 4 5 6
        // holds 4-5-6 twice. The second would only repeat the recursion.
        std::vector<std::array<int, 3>> tried;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                for (size_t k = j + 1; k < n; ++k) {
                    if (kindOf(list[j]) != kindOf(list[i]) || kindOf(list[k]) != kindOf(list[i])) continue;
                    if (std::abs(list[i] - list[j]) > 2 || std::abs(list[j] - list[k]) > 2) continue;
                    const Meld chow{list[i], list[j], list[k]};
                    if (!isLegal(chow)) continue;
                    found = true;
                    const std::array<int, 3> codes{list[i], list[j], list[k]};
                    if (std::find(tried.begin(), tried.end(), codes) != tried.end()) continue;
                    tried.push_back(codes);
                    // Scored before it is pushed, so that the chow does not meet itself in the
                    // context. It is then listed only while the rest is scored, and the pop
                    // restores the context for the next trial.
                    float score = getSparrowsMaxScore({list[i], list[j], list[k]});
                    shunList.push_back(chow);
                    score += getSparrowsMaxScore(without(list, {i, j, k}));
                    shunList.pop_back();
                    if (score > best) best = score;
                }
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                for (size_t k = j + 1; k < n; ++k) {
                    if (list[i] != list[j] || list[j] != list[k]) continue;
                    found = true;
                    float score = getSparrowsMaxScore({list[i], list[j], list[k]});
                    keList.push_back(Meld{list[i], list[j], list[k]});
                    score += getSparrowsMaxScore(without(list, {i, j, k}));
                    keList.pop_back();
                    if (score > best) best = score;
                }
        // Reached only if no pair, chow or triplet exists. Then every two tiles one or two apart
        // add a third of the bonus of a chow they could become, all on top of the floor.
        if (!found) {
            for (size_t i = 0; i < n; ++i)
                for (size_t j = i + 1; j < n; ++j) {
                    if (!isXuPai(list[i])) continue;
                    // No two tiles are equal here and suits lie at least 8 codes apart, so a
                    // difference of 1 or 2 already means the same suit.
                    const int d = list[j] - list[i], v = valueOf(list[i]);
                    if (d == 1) {
                        if (v == 1) best += q(list[i], 1) / 3;
                        else if (valueOf(list[j]) == 9) best += q(list[i], 7) / 3;
                        else best += std::max(q(list[i], v), q(list[i], v - 1)) / 3;
                    } else if (d == 2) {
                        best += q(list[i], v) / 3;
                    }
                }
        }
        return best;
    }

    // The largest number of disjoint sets, by trying every set and recursing on the rest.
    int caculateSentenceCount(const std::vector<int>& list) const {
        // Taking the first set found is not enough: 1 1 1 2 2 3 3 gives one set if the triplet
        // goes first, but two as 1-2-3 twice. Pairs count for nothing.
        const size_t n = list.size();
        if (n < 3) return 0;
        int best = 0;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j)
                for (size_t k = j + 1; k < n; ++k) {
                    const bool chow = std::abs(list[i] - list[j]) <= 2 && kindOf(list[k]) == kindOf(list[i]) &&
                                      std::abs(list[j] - list[k]) <= 2 && isLegal(Meld{list[i], list[j], list[k]});
                    const bool triplet = list[i] == list[j] && list[j] == list[k];
                    if (chow || triplet) best = std::max(best, 1 + caculateSentenceCount(without(list, {i, j, k})));
                }
        return best;
    }

private:
    // Expects a <= b, as in a sorted list. A pair or a partial chow gets a base value plus two
    // thirds of the bonus of the set it could grow into.
    float scoreTwo(int a, int b) {
        if (a == b) {
            int winds = 0, dragons = 0;
            // Looks at pengList alone, while getPengSparrowScore also counts triplets in keList;
            // the flat 23 therefore needs the pungs to be in pengList.
            for (int c = 52; c <= 55; ++c)
                winds += std::any_of(pengList.begin(), pengList.end(), [&](const Meld& p) { return p.a == c; });
            for (int c = 49; c <= 51; ++c)
                dragons += std::any_of(pengList.begin(), pengList.end(), [&](const Meld& p) { return p.a == c; });
            if (kindOf(a) == 3 && winds == 3) return 23;
            if (kindOf(a) == 5 && dragons == 2) return 23;
            const float v = getPengSparrowScore(a);
            const float p = (v + v) / 3;
            if (kindOf(a) == 3 && p < 4) return isFeng(a) ? 10.0f : 9.0f;
            // The pung bonus of a 1 or 9 is at least 1, so two thirds of it starts at 0.67; such a
            // pair gets a flat 9 instead of 8.67.
            if (isXuPai(a) && (valueOf(a) == 1 || valueOf(a) == 9) && p < 1) return 9;
            return p + 8;
        }
        if (isXuPai(a) && kindOf(a) == kindOf(b)) {
            const int x = valueOf(a), y = valueOf(b), d = y - x;
            auto twoThirds = [](float v) { return (v + v) / 3; };
            if (d == 1) {
                if (x == 1) return twoThirds(q(a, 1)) + 8;
                if (y == 9) return twoThirds(q(a, 7)) + 8;
                return twoThirds(std::max(q(a, x), q(a, x - 1))) + 7;
            }
            if (d == 2) return twoThirds(q(a, x)) + 5;
            if (d == 3) return 3;
            // Computed in double and narrowed once at the end, for example 2.6 for tiles four
            // apart. Float arithmetic could round differently.
            return static_cast<float>(3 - 0.1 * d);
        }
        if (isZiPai(a) && kindOf(a) == kindOf(b)) {
            // An own wind weighs more in first place than in second: 1.1 + 0.9 against 0.9 + 0.95.
            // Swapping the arguments would change the score.
            const float first = kindOf(a) == 3 && isFeng(a) ? 1.1f : 0.9f;
            const float second = kindOf(b) == 3 && isFeng(b) ? 0.95f : 0.9f;
            return first + second;
        }
        return startValue(a) + startValue(b);
    }

    int chiStartCounts[3][10] = {};
};

// ---- counters the decisions use, as the base player writes them ----

inline int getCoupleCount(const std::vector<int>& list) {
    // Both counters count tiles, not kinds. A pair adds 2 and gives one couple, four of a kind add
    // 4 and give two, and a triplet gives none.
    int t2 = 0, t4 = 0;
    for (int c : list) {
        const auto n = std::count(list.begin(), list.end(), c);
        t2 += n == 2;
        t4 += n == 4;
    }
    return t2 / 2 + t4 / 2;
}

inline int getShiSanYaoCount(const std::vector<int>& list) {
    int n = 0;
    for (int c : {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55}) n += std::count(list.begin(), list.end(), c) > 0;
    return n;
}

inline int getBuKaoCount(const std::vector<int>& list) {
    bool has[3][10] = {};
    int honours = 0;
    for (int c : list)
        if (isXuPai(c)) has[kindOf(c)][valueOf(c)] = true;
    for (int c = 49; c <= 55; ++c) honours += std::count(list.begin(), list.end(), c) > 0;
    // Tries each way to give the suits the groups 1-4-7, 2-5-8 and 3-6-9. The first two groups
    // need at least one tile, the third may be empty. If no arrangement qualifies, only the
    // different honours count.
    int best = -1;
    const int perms[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& p : perms) {
        // p[g] is the suit given the group starting at g + 1.
        if (!(has[p[0]][1] || has[p[0]][4] || has[p[0]][7])) continue;
        if (!(has[p[1]][2] || has[p[1]][5] || has[p[1]][8])) continue;
        int n = 0;
        for (int g = 0; g < 3; ++g)
            for (int x = g + 1; x <= 9; x += 3) n += has[p[g]][x];
        best = std::max(best, n);
    }
    return honours + std::max(best, 0);
}

// ---- the decisions ----

struct Melds {
    std::vector<Meld> pungs, chows;
    std::vector<std::array<int, 4>> kongs;

    // Reduces pungs and kongs to their first code, the form the shared keep-values expect.
    MeldCodes codes() const {
        MeldCodes m;
        for (const Meld& p : pungs) m.pungs.push_back(p.a);
        for (const Meld& c : chows) m.chows.push_back({c.a, c.b, c.c});
        for (const auto& k : kongs) m.kongs.push_back(k[0]);
        return m;
    }
    size_t count() const { return pungs.size() + chows.size() + kongs.size(); }
};

// The discard: the position in the sorted candidate list, or -1.
inline int getOutSparrow(Brain& brain, const std::vector<int>& hand, const Melds& melds, int drawn) {
    // Kongs join pengList here and so count as pungs in the score, whereas fillContext leaves them
    // out.
    brain.chiList = melds.chows;
    brain.pengList = melds.pungs;
    for (const auto& k : melds.kongs) brain.pengList.push_back(Meld{k[0], k[1], k[2]});
    brain.shunList.clear();
    brain.keList.clear();
    std::vector<int> list = hand;
    if (drawn) list.push_back(drawn);
    std::sort(list.begin(), list.end());
    const MeldCodes codes = melds.codes();

    // A kong counts as three tiles like any other set, so the totals compare with the same limits
    // whatever has been declared.
    auto suitCount = [&](int row) {
        int n = 0;
        for (int c : hand) n += (c >> 4) == row;
        for (const Meld& p : melds.pungs) n += 3 * ((p.a >> 4) == row);
        for (const Meld& c : melds.chows) n += 3 * ((c.a >> 4) == row);
        for (const auto& k : melds.kongs) n += 3 * ((k[0] >> 4) == row);
        if (drawn && (drawn >> 4) == row) ++n;
        return n;
    };
    int z = 0;
    for (int c : hand) z += isZiPai(c);
    for (const Meld& p : melds.pungs) z += 3 * isZiPai(p.a);
    for (const auto& k : melds.kongs) z += 3 * isZiPai(k[0]);
    if (drawn && isZiPai(drawn)) ++z;

    float best = -10007;
    int choice = -1;
    for (size_t j = 0; j < list.size(); ++j) {
        const int t = list[j];
        // Discarding any copy of a tile leaves the same rest, so only the first copy is tried.
        if (std::find(list.begin(), list.begin() + static_cast<long>(j), t) != list.begin() + static_cast<long>(j)) continue;
        float s = brain.getSparrowsMaxScore(without(list, {j}));
        // These shapes need the whole hand concealed, which 13 tiles in hand imply. Each value is
        // what throwing t would give up, hence the subtraction.
        if (hand.size() == 13) {
            s -= KeepValues::getQiDuiScore(list, t);
            s -= KeepValues::getShiSanYaoScore(list, t);
            s -= KeepValues::getQuanBuKaoScore(list, t);
            s -= KeepValues::getQiXingBuKaoScore(list, t);
            s -= KeepValues::getZuHeLongScore(list, t);
        }
        s -= KeepValues::getDaYuWuScore(list, codes, t);
        s -= KeepValues::getXiaoYuWuScore(list, codes, t);
        s -= KeepValues::getQuanShuangKeScore(list, codes, t);
        s -= KeepValues::getHunYaoJiuScore(list, codes, t);
        s -= KeepValues::getLuYiSeScore(list, codes, t);
        s -= KeepValues::getZiYiSeScore(list, codes, t);

        const int row = t >> 4;
        const int n = isXuPai(t) ? suitCount(row) : 0;
        bool otherKind = false, otherSuit = false;
        auto look = [&](int first) {
            // An honour meld beside a suit tile sets otherKind but not otherSuit: it rules out a
            // hand of one suit, yet not one suit mixed with honours.
            if (kindOf(first) != kindOf(t)) otherKind = true;
            if (isXuPai(first) && kindOf(first) != kindOf(t)) otherSuit = true;
        };
        for (const Meld& p : melds.pungs) look(p.a);
        for (const Meld& c : melds.chows) look(c.a);
        for (const auto& k : melds.kongs) look(k[0]);
        // With nine tiles of the suit of t and no other kind declared, throwing t costs 5 * (9 -
        // 7) = 10. The next line does the same with the honours counted in.
        if (n > 7 && !otherKind) s -= static_cast<float>(5 * (n - 7));
        if (n + z > 7 && (!isXuPai(t) || !otherSuit)) s -= static_cast<float>(5 * (n + z - 7));

        if (isXuPai(t)) {
            s -= KeepValues::getHuaLongScore(list, codes, t);
            s -= KeepValues::getSanSeSanTongShunScore(list, codes, t);
            s -= KeepValues::getSanSeSanBuGaoScore(list, codes, t);
            s -= KeepValues::getQingLongScore(list, codes, t);
        }
        // Strictly greater, so among equal scores the lowest position wins. An empty list never
        // gets here and gives -1.
        if (s > best) {
            best = s;
            choice = static_cast<int>(j);
        }
    }
    return choice;
}

inline void fillContext(Brain& brain, const Melds& melds) {
    // Assigning afresh also drops the trial pung that needPeng leaves in pengList when it returns.
    brain.chiList = melds.chows;
    brain.pengList = melds.pungs;
    brain.shunList.clear();
    brain.keList.clear();
}

inline void applyFlush(float& b, const std::vector<int>& hand, const Melds& melds, int tile) {
    // The value adjusted is the bar a claim must beat. With nine tiles of one suit, an offer from
    // another suit raises it by 10 and an offer from that suit lowers it by 15; an honour leaves
    // it alone.
    if (!isXuPai(tile)) return;
    auto suit = [&](int k) {
        int n = 0;
        for (int c : hand) n += kindOf(c) == k;
        for (const Meld& p : melds.pungs) n += 3 * (kindOf(p.a) == k);
        return n;
    };
    for (int k = 0; k < 3; ++k)
        if (k != kindOf(tile) && suit(k) > 7) b += static_cast<float>(5 * (suit(k) - 7));
    if (suit(kindOf(tile)) > 6) b -= static_cast<float>(5 * (suit(kindOf(tile)) - 6));
}

inline float chowBefore(Brain& brain, const std::vector<int>& hand, const Melds& melds, int tile) {
    float b = brain.getSparrowsMaxScore(hand);
    // Progress toward a concealed special hand raises the bar against claiming: five couples add
    // 10, ten of the 13 terminals and honours add 30.
    if (hand.size() == 13) {
        const int p = getCoupleCount(hand), k = getBuKaoCount(hand), u = getShiSanYaoCount(hand);
        if (p > 3) b += static_cast<float>(5 * (p - 3));
        if (k > 8) b += static_cast<float>(10 * (k - 8));
        if (u > 8) b += static_cast<float>(15 * (u - 8));
    }
    if (melds.count() > 2) b += 10;
    applyFlush(b, hand, melds, tile);
    return b;
}

// The two hand positions to chow with, or {-1, -1}.
inline std::array<int, 2> getChiSparrows(Brain& brain, const std::vector<int>& hand, const Melds& melds, int tile) {
    fillContext(brain, melds);
    float b = chowBefore(brain, hand, melds, tile);
    std::array<int, 2> chosen{-1, -1};
    for (size_t l = 0; l < hand.size(); ++l)
        for (size_t m = l + 1; m < hand.size(); ++m) {
            if (kindOf(hand[l]) != kindOf(tile) || kindOf(hand[m]) != kindOf(tile)) continue;
            if (std::abs(hand[l] - tile) > 2 || std::abs(hand[m] - tile) > 2) continue;
            int c[3] = {tile, hand[l], hand[m]};
            // The offered tile may belong at any place in the run, and the scoring reads the first
            // slot as the start.
            std::sort(c, c + 3);
            const Meld chow{c[0], c[1], c[2]};
            if (!isLegal(chow)) continue;
            brain.chiList.push_back(chow);
            // The rest is scored with the chow in the context, and 18 is the plain worth of a chow
            // as in the three-tile case. The bar rises with each better pair, so the best one
            // remains.
            const float s = brain.getSparrowsMaxScore(without(hand, {l, m})) + 18;
            brain.chiList.pop_back();
            if (s > b) {
                b = s;
                chosen = {static_cast<int>(l), static_cast<int>(m)};
            }
        }
    return chosen;
}

inline bool needChi(Brain& brain, const std::vector<int>& hand, const Melds& melds, int tile) {
    const std::array<int, 2> two = getChiSparrows(brain, hand, melds, tile);
    if (two[0] < 0) return false;
    fillContext(brain, melds);
    // The bar is worked out again from the clean context, because getChiSparrows returns only
    // positions.
    const float b = chowBefore(brain, hand, melds, tile);
    int c[3] = {tile, hand[two[0]], hand[two[1]]};
    std::sort(c, c + 3);
    brain.chiList.push_back(Meld{c[0], c[1], c[2]});
    const std::vector<int> rest = without(hand, {static_cast<size_t>(two[0]), static_cast<size_t>(two[1])});
    // A claim must be followed by a discard, so some discard has to keep the score above the bar.
    // This is stricter than getChiSparrows, which scores with the extra tile still in hand; it can
    // name a pair that is refused here.
    for (size_t d = 0; d < rest.size(); ++d)
        if (brain.getSparrowsMaxScore(without(rest, {d})) + 18 > b) {
            brain.chiList.pop_back();
            return true;
        }
    brain.chiList.pop_back();
    return false;
}

inline bool needPeng(Brain& brain, const std::vector<int>& hand, const Melds& melds, int tile) {
    fillContext(brain, melds);
    float b = brain.getSparrowsMaxScore(hand);
    const size_t n = melds.pungs.size() + melds.kongs.size();
    // Both reductions can apply: three pungs and no other meld lower the bar by 15 in all.
    if (n > 2) b -= 5;
    applyFlush(b, hand, melds, tile);
    if (melds.count() == 3) b -= 10;
    std::vector<size_t> two;
    for (size_t i = 0; i < hand.size() && two.size() < 2; ++i)
        if (hand[i] == tile) two.push_back(i);
    if (two.size() < 2) return false;
    brain.pengList.push_back(Meld{tile, tile, tile});
    const std::vector<int> rest = without(hand, {two[0], two[1]});
    for (size_t d = 0; d < rest.size(); ++d)
        if (brain.getSparrowsMaxScore(without(rest, {d})) + 21 > b) return true;
    return false;
}

inline bool needGang(Brain& brain, const std::vector<int>& hand, const Melds& melds, int tile) {
    // Decided without any scoring once a kong or two pungs are declared; the next check does the
    // same for a tile that extends a declared pung.
    if (melds.pungs.size() + melds.kongs.size() > 1 || !melds.kongs.empty()) return true;
    for (const Meld& p : melds.pungs)
        if (p.a == tile) return true;
    fillContext(brain, melds);
    float b = brain.getSparrowsMaxScore(hand);
    if (melds.count() > 2) b -= 10;
    applyFlush(b, hand, melds, tile);
    // Removes every copy of the tile without counting them, so the caller must already know that a
    // kong is possible. The kong is then valued at 21, like a plain triplet, and is not added to
    // the context.
    std::vector<int> rest;
    for (int c : hand)
        if (c != tile) rest.push_back(c);
    return brain.getSparrowsMaxScore(rest) + 21 > b;
}

}  // namespace reference
