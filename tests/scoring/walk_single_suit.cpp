// Every fourteen-tile hand of one suit (each rank at most four times, 118,800 hands) against a
// small memoised reference written here: whether the hand is complete, and the distinct ways
// it splits into a pair and four sets. The production win test and decomposition must agree on
// every hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "scoring/ScoringFixture.h"

namespace {

// Tiles held per rank, index 1..9 (index 0 and 10, 11 stay 0 so runs may look past rank 9).
using Ranks = std::array<int, 12>;

// One split of a hand: the pair's rank, the triplet ranks and the run starts, both ascending.
struct Split {
    int pair = 0;
    std::vector<int> triplets;
    std::vector<int> runs;
    bool operator==(const Split& o) const { return std::tie(pair, triplets, runs) == std::tie(o.pair, o.triplets, o.runs); }
    bool operator<(const Split& o) const { return std::tie(pair, triplets, runs) < std::tie(o.pair, o.triplets, o.runs); }
};

std::string describe(const Split& s) {
    std::ostringstream out;
    out << "pair " << s.pair << " triplets";
    for (int r : s.triplets) out << ' ' << r;
    out << " runs";
    for (int r : s.runs) out << ' ' << r;
    return out.str();
}

std::string describe(const Ranks& c) {
    std::string out;
    for (int r = 1; r <= 9; ++r) out.append(static_cast<size_t>(c[r]), static_cast<char>('0' + r));
    return out;
}

// Cuts rank counts into sets, every distinct way once: the lowest rank held must start all its
// sets, so choosing how many of them are triplets (the rest are runs) fixes the split there.
class SetReference {
public:
    struct Sets {
        std::vector<int> triplets;
        std::vector<int> runs;
    };

    const std::vector<Sets>& splits(const Ranks& c) {
        uint32_t key = 0;
        for (int r = 1; r <= 9; ++r) key = key * 5 + static_cast<uint32_t>(c[r]);
        auto found = memo_.find(key);
        if (found != memo_.end()) return found->second;

        std::vector<Sets> result;
        int low = 1;
        while (low <= 9 && c[low] == 0) ++low;
        if (low > 9) {
            result.push_back({});
        } else {
            int held = c[low];
            for (int t = 0; t * 3 <= held; ++t) {
                int runs = held - 3 * t;
                if (runs > 0 && (low > 7 || c[low + 1] < runs || c[low + 2] < runs)) continue;
                Ranks rest = c;
                rest[low] = 0;
                rest[low + 1] -= runs;
                rest[low + 2] -= runs;
                for (const Sets& sub : splits(rest)) {
                    Sets s;
                    s.triplets.assign(static_cast<size_t>(t), low);
                    s.triplets.insert(s.triplets.end(), sub.triplets.begin(), sub.triplets.end());
                    s.runs.assign(static_cast<size_t>(runs), low);
                    s.runs.insert(s.runs.end(), sub.runs.begin(), sub.runs.end());
                    result.push_back(std::move(s));
                }
            }
        }
        return memo_.emplace(key, std::move(result)).first->second;
    }

    bool completes(const Ranks& c) { return !splits(c).empty(); }

    // Every pair-plus-sets split of a fourteen-tile hand, ordered by pair, then sets.
    std::vector<Split> handSplits(const Ranks& c) {
        std::vector<Split> out;
        for (int p = 1; p <= 9; ++p) {
            if (c[p] < 2) continue;
            Ranks rest = c;
            rest[p] -= 2;
            for (const Sets& s : splits(rest)) out.push_back({p, s.triplets, s.runs});
        }
        return out;
    }

    // The split a depth-first search meets first when it takes the lowest pair that works, and
    // at every level the lowest triplet that still completes the hand, a run only where no
    // triplet does, the lowest such run first.
    Split firstFound(const Ranks& c) {
        for (int p = 1; p <= 9; ++p) {
            if (c[p] < 2) continue;
            Ranks rest = c;
            rest[p] -= 2;
            if (!completes(rest)) continue;
            Split s{p, {}, {}};
            while (true) {
                int tiles = 0;
                for (int r = 1; r <= 9; ++r) tiles += rest[r];
                if (tiles == 0) break;
                bool took = false;
                for (int r = 1; r <= 9 && !took; ++r) {
                    if (rest[r] < 3) continue;
                    rest[r] -= 3;
                    if (completes(rest)) {
                        s.triplets.push_back(r);
                        took = true;
                    } else {
                        rest[r] += 3;
                    }
                }
                for (int r = 1; r <= 7 && !took; ++r) {
                    if (rest[r] == 0 || rest[r + 1] == 0 || rest[r + 2] == 0) continue;
                    --rest[r], --rest[r + 1], --rest[r + 2];
                    if (completes(rest)) {
                        s.runs.push_back(r);
                        took = true;
                    } else {
                        ++rest[r], ++rest[r + 1], ++rest[r + 2];
                    }
                }
                if (!took) return {};  // cannot happen: rest was known to split
            }
            std::sort(s.triplets.begin(), s.triplets.end());
            std::sort(s.runs.begin(), s.runs.end());
            return s;
        }
        return {};
    }

private:
    std::unordered_map<uint32_t, std::vector<Sets>> memo_;
};

// Two each of seven ranks, four of a rank counting as two pairs.
bool isSevenPairs(const Ranks& c) {
    int pairs = 0;
    for (int r = 1; r <= 9; ++r) pairs += c[r] == 2 ? 1 : c[r] == 4 ? 2 : 0;
    return pairs == 7;
}

// Calls visit(counts) for every rank vector with `tiles` tiles and at most four of a rank.
template <class Visit>
void forEachHand(int tiles, Visit&& visit) {
    Ranks c{};
    std::function<void(int, int)> fill = [&](int rank, int left) {
        if (rank == 9) {
            if (left <= 4) {
                c[9] = left;
                visit(static_cast<const Ranks&>(c));
                c[9] = 0;
            }
            return;
        }
        for (int n = 0; n <= 4 && n <= left; ++n) {
            c[static_cast<size_t>(rank)] = n;
            fill(rank + 1, left - n);
        }
        c[static_cast<size_t>(rank)] = 0;
    };
    fill(1, tiles);
}

Ranks ranksOf(std::initializer_list<int> counts) {
    Ranks c{};
    int r = 1;
    for (int n : counts) c[static_cast<size_t>(r++)] = n;
    return c;
}

// The reference itself, on the hands the rules spell out and on totals that a second,
// independent count gave.
TEST(OneSuitReference, AgreesWithTheWorkedExamples) {
    SetReference ref;
    // 1112223334445 + 5: first the split paired on 2, then three paired on 5.
    Ranks five = ranksOf({3, 3, 3, 3, 2});
    std::vector<Split> all = ref.handSplits(five);
    std::vector<Split> expected = {
        {2, {1}, {2, 3, 3}},
        {5, {1}, {2, 2, 2}},
        {5, {1, 2, 3, 4}, {}},
        {5, {4}, {1, 1, 1}},
    };
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, expected);
    EXPECT_EQ(ref.firstFound(five), (Split{2, {1}, {2, 3, 3}}));

    // 111222333 + 55: three triplets are found before three equal runs.
    Ranks nine = ranksOf({3, 3, 3, 0, 2});
    EXPECT_EQ(ref.handSplits(nine).size(), 2u);
    EXPECT_EQ(ref.firstFound(nine), (Split{5, {1, 2, 3}, {}}));

    // 666 7777 8888 999 has four splits, no more.
    EXPECT_EQ(ref.handSplits(ranksOf({0, 0, 0, 0, 0, 3, 4, 4, 3})).size(), 4u);
}

TEST(OneSuitReference, CountsOverAllHands) {
    SetReference ref;
    int hands = 0, split = 0, sevenPairs = 0, both = 0;
    forEachHand(14, [&](const Ranks& c) {
        ++hands;
        bool s = !ref.handSplits(c).empty();
        bool p = isSevenPairs(c);
        split += s;
        sevenPairs += p;
        both += s && p;
    });
    EXPECT_EQ(hands, 118800);
    EXPECT_EQ(split, 13259);
    EXPECT_EQ(sevenPairs, 2304);
    EXPECT_EQ(both, 214);
}

// What the production decomposition kept, in the reference's terms. Every record must also name
// each tile of the hand exactly once, its triplets of one code and its runs in ascending order,
// since the score sheet lays the tiles out from the first record.
std::vector<Split> recordsOf(CNPlayer* player, std::vector<Sparrow*> handTiles, std::string& problem) {
    std::sort(handTiles.begin(), handTiles.end());
    std::vector<Split> out;
    for (TypeContainer* t : player->types) {
        if (!t->chiList.empty() || !t->pengList.empty() || !t->gangList.empty() || t->jiang.size() != 2 ||
            t->keList.size() + t->shunList.size() != 4) {
            problem = "a record without a pair and four sets";
            return out;
        }
        std::vector<Sparrow*> named = {t->jiang.at(0), t->jiang.at(1)};
        bool shaped = named[0]->code == named[1]->code;
        Split s;
        s.pair = t->jiang.at(0)->code & 15;
        for (PENG* k : t->keList) {
            named.insert(named.end(), {k->first, k->second, k->third});
            shaped = shaped && k->second->code == k->first->code && k->third->code == k->first->code;
            s.triplets.push_back(k->first->code & 15);
        }
        for (CHI* c : t->shunList) {
            named.insert(named.end(), {c->first, c->second, c->third});
            shaped = shaped && c->second->code == c->first->code + 1 && c->third->code == c->first->code + 2;
            s.runs.push_back(c->first->code & 15);
        }
        std::sort(named.begin(), named.end());
        if (!shaped || named != handTiles) {
            problem = "a record whose sets are not made of the hand's own tiles";
            return out;
        }
        std::sort(s.triplets.begin(), s.triplets.end());
        std::sort(s.runs.begin(), s.runs.end());
        out.push_back(std::move(s));
    }
    return out;
}

using OneSuitWalk = ScoringTable;

TEST_F(OneSuitWalk, WinTestAndDecompositionAgreeWithTheReferenceOnEveryHand) {
    SetReference ref;
    CNPlayer* player = seat(0);

    // Four tiles of every suited code, reused for every hand.
    std::array<std::array<Sparrow*, 4>, 3 * 16> pool{};
    for (int suit = 0; suit < 3; ++suit)
        for (int rank = 1; rank <= 9; ++rank)
            for (int k = 0; k < 4; ++k) pool[static_cast<size_t>(suit * 16 + rank)][static_cast<size_t>(k)] = tile(suit * 16 + rank);

    int index = 0, failures = 0;
    std::vector<std::string> report;
    auto fail = [&](const Ranks& c, int suit, const std::string& what) {
        ++failures;
        if (report.size() < 12) report.push_back("suit " + std::to_string(suit) + " hand " + describe(c) + ": " + what);
    };

    forEachHand(14, [&](const Ranks& c) {
        // Rotate the suit and the tile that completes the hand, so every suit and every
        // position of the winning tile is met.
        int suit = index % 3;
        int winAt = index % 14;
        ++index;
        player->hand.clear();
        Sparrow* win = nullptr;
        int pos = 0;
        for (int r = 1; r <= 9; ++r) {
            for (int k = 0; k < c[static_cast<size_t>(r)]; ++k, ++pos) {
                Sparrow* t = pool[static_cast<size_t>(suit * 16 + r)][static_cast<size_t>(k)];
                if (pos == winAt) win = t;
                else player->hand.pushBack(t);
            }
        }

        std::vector<Split> expected = ref.handSplits(c);
        bool sevenPairs = isSevenPairs(c);
        bool complete = !expected.empty() || sevenPairs;
        if (player->canHu(win) != complete) fail(c, suit, complete ? "canHu false, the hand is complete" : "canHu true, the hand is not complete");

        player->winningSparrow = win;
        player->getSparrowType();
        player->winningSparrow = nullptr;

        std::vector<Sparrow*> all = player->hand.plain();
        all.push_back(win);
        std::string problem;
        std::vector<Split> got = recordsOf(player, all, problem);
        if (!problem.empty()) return fail(c, suit, problem);
        if (sevenPairs) expected.clear();  // a special shape keeps no records
        std::sort(expected.begin(), expected.end());
        for (size_t i = 1; i < got.size(); ++i)
            if (got[i].pair < got[i - 1].pair) return fail(c, suit, "records not grouped by ascending pair");
        if (!got.empty() && !(got.front() == ref.firstFound(c)))
            return fail(c, suit, "first record " + describe(got.front()) + ", expected " + describe(ref.firstFound(c)));
        std::vector<Split> sorted = got;
        std::sort(sorted.begin(), sorted.end());
        if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return fail(c, suit, "a record is kept twice");
        if (sorted != expected) {
            std::string text = "records";
            for (const Split& s : got) text += " [" + describe(s) + "]";
            text += " expected";
            for (const Split& s : expected) text += " [" + describe(s) + "]";
            fail(c, suit, text);
        }
    });
    player->hand.clear();

    EXPECT_EQ(index, 118800);
    for (const std::string& line : report) ADD_FAILURE() << line;
    EXPECT_EQ(failures, 0);
}

}  // namespace
