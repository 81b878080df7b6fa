// The searches below are exhaustive by design and the walks call them hundreds of millions of
// times: they are optimised in every build, and their recursive steps, which only copy small
// fixed arrays, are left out of the sanitizers, so the walks stay quick in the checked builds.
#pragma GCC optimize("O2")
#define UNCHECKED_HOT_PATH __attribute__((no_sanitize("address", "undefined")))

#include "scoring/reference_search.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace reference {

// Decides whether a list of tiles wins and splits it into a pair and sets, by brute force over
// tile positions. canHu takes out one pair after another and asks caculateSentenceCount whether
// the rest divides into sets, then tries the special shapes. getSparrowType turns special shapes
// away, sorts the tiles and lets Search::getShunKe build the splits in one working record, from
// which saveType keeps the distinct ones; isDanDiaoJiang reads those records. Removing tiles makes
// a new list, so a branch of the search can't disturb its caller's tiles.
UNCHECKED_HOT_PATH int kindOf(int code) { return code >= 49 && code <= 51 ? 5 : (code >> 4) & 15; }
// Codes 52 to 55 are kind 3 and get the values 1 to 4 (52 & 15 is 4, less 3 is 1); 49 to 51 are
// kind 5 and give 1 to 3 directly.
int valueOf(int code) { return kindOf(code) == 3 ? (code & 15) - 3 : code & 15; }
UNCHECKED_HOT_PATH bool isXuPai(int code) { return kindOf(code) <= 2; }
static bool isZiPai(int code) { return kindOf(code) == 3 || kindOf(code) == 5; }

// The remaining tiles keep their order; getShunKe relies on this to stay on a sorted list.
UNCHECKED_HOT_PATH TileList TileList::without(int a, int b) const {
    TileList out;
    for (int i = 0; i < size; ++i)
        if (i != a && i != b) out.tiles[out.size++] = tiles[i];
    return out;
}

UNCHECKED_HOT_PATH TileList TileList::without(int a, int b, int c) const {
    TileList out;
    for (int i = 0; i < size; ++i)
        if (i != a && i != b && i != c) out.tiles[out.size++] = tiles[i];
    return out;
}

// CHI::isLegal: the first slot suited, the three codes consecutive once sorted.
UNCHECKED_HOT_PATH static bool chowIsLegal(Tile a, Tile b, Tile c) {
    // One suited tile is enough to check: the suits' codes don't touch, so three consecutive codes
    // around it lie in the same suit.
    if (!isXuPai(a.code)) return false;
    int x = a.code, y = b.code, z = c.code;
    if (x > y) std::swap(x, y);
    if (y > z) std::swap(y, z);
    if (x > y) std::swap(x, y);
    return y == x + 1 && z == y + 1;
}

UNCHECKED_HOT_PATH int caculateSentenceCount(const TileList& l, long* calls) {
    if (calls) ++*calls;
    if (l.size < 3) return 0;
    // No choice can be made greedily. With codes 2 3 4 4 4 5 6, taking 4 4 4 leaves 2 3 5 6 and a
    // count of 1, while 2 3 4 leaves 4 4 5 6, which holds 4 5 6, and the count is 2. Hence both
    // loops try each combination and keep the best.
    int best = 0;
    for (int i = 0; i < l.size; ++i)
        for (int j = i + 1; j < l.size; ++j)
            for (int k = j + 1; k < l.size; ++k) {
                const Tile a = l.tiles[i], b = l.tiles[j], c = l.tiles[k];
                // A cheap filter ahead of the sorting in chowIsLegal. It loses no chow in any list
                // order, since two codes of one run differ by at most 2.
                if (std::abs(a.code - b.code) > 2 || kindOf(c.code) != kindOf(a.code) || std::abs(b.code - c.code) > 2)
                    continue;
                if (!chowIsLegal(a, b, c)) continue;
                const int n = 1 + caculateSentenceCount(l.without(i, j, k), calls);
                if (n > best) best = n;
            }
    for (int i = 0; i < l.size; ++i)
        for (int j = i + 1; j < l.size; ++j)
            for (int k = j + 1; k < l.size; ++k) {
                if (l.tiles[i].code != l.tiles[j].code || l.tiles[j].code != l.tiles[k].code) continue;
                const int n = 1 + caculateSentenceCount(l.without(i, j, k), calls);
                if (n > best) best = n;
            }
    return best;
}

// ---------------------------------------------------------------- special shapes

static int sameCodes(const TileList& l, int code) {
    int n = 0;
    for (int i = 0; i < l.size; ++i) n += l.tiles[i].code == code;
    return n;
}

// AI::getCoupleCount: positions whose code is held exactly twice, and exactly four times.
bool isQiDui(const TileList& l) {
    int twos = 0, fours = 0;
    for (int i = 0; i < l.size; ++i) {
        const int n = sameCodes(l, l.tiles[i].code);
        twos += n == 2;
        fours += n == 4;
    }
    // A pair adds two positions to twos and so counts 1; four of a code add four to fours and
    // count 2. Five pairs and one foursome give 10 / 2 + 4 / 2 = 7. Codes held once or three times
    // add nothing.
    return twos / 2 + fours / 2 == 7;
}

bool isShiSanYao(const TileList& l) {
    static const int orphans[13] = {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55};
    int sum = 0;
    for (int code : orphans) {
        const int n = sameCodes(l, code);
        if (n < 1) return false;
        sum += n;
    }
    // With 14 tiles this means that one orphan is doubled and nothing else is held; thirteen
    // orphans and a foreign tile sum to 13.
    return sum == 14;
}

namespace {

struct Tables {
    int suit[3][10] = {};  // dots, bamboo, characters by kind
    int honour[7] = {};
    explicit Tables(const TileList& l) {
        for (int i = 0; i < l.size; ++i) {
            const int c = l.tiles[i].code;
            // Ranks run from 1, so index 0 of a suit row stays empty; codes 49 to 55 fill
            // honour[0] to honour[6].
            if (isXuPai(c)) ++suit[kindOf(c)][valueOf(c)];
            else if (isZiPai(c)) ++honour[c - 49];
        }
    }
};

// Ranks 1, 4, 7 form group 0, ranks 2, 5, 8 group 1 and ranks 3, 6, 9 group 2.
int groupOf(int rank) { return (rank - 1) % 3; }

// Further ranks and duplicates don't matter here, so callers that need exactly the group must
// check the tile count themselves.
bool holdsWholeGroup(const int ranks[10], int group) {
    for (int r = group + 1; r <= 9; r += 3)
        if (ranks[r] == 0) return false;
    return true;
}

// A suit without tiles passes for every group.
bool ranksWithin(const int ranks[10], int group) {
    for (int r = 1; r <= 9; ++r)
        if (ranks[r] && groupOf(r) != group) return false;
    return true;
}

}  // namespace

// Seven single honours leave seven suited tiles of 14. As a suit has at most three ranks of one
// group, they can only be spread 3-2-2 or 3-3-1. Characters 1 4 7, dots 2 5 and bamboo 3 9 pass:
// the primary suit takes group 0, dots fit group 1 and bamboo group 2.
bool isQiXingBuKao(const TileList& l) {
    Tables t(l);
    for (int h : t.honour)
        if (h != 1) return false;
    int size[3] = {};
    for (int s = 0; s < 3; ++s)
        for (int r = 1; r <= 9; ++r) {
            if (t.suit[s][r] > 1) return false;
            if (t.suit[s][r]) ++size[s];
        }
    const int wan = 2, tong = 0, tiao = 1;
    int threes = 0, twos = 0, ones = 0;
    for (int s = 0; s < 3; ++s) {
        threes += size[s] == 3;
        twos += size[s] == 2;
        ones += size[s] == 1;
    }
    const bool layout322 = threes == 1 && twos == 2;
    const bool layout331 = threes == 2 && ones == 1;
    if (!layout322 && !layout331) return false;
    int primary = -1;
    // Both layouts have a suit of three, so primary is set after this loop and can index the
    // table.
    for (int s : {wan, tong, tiao})
        if (primary < 0 && size[s] == 3) primary = s;
    int group = -1;
    for (int g = 0; g < 3; ++g)
        if (holdsWholeGroup(t.suit[primary], g)) group = g;
    if (group < 0) return false;
    int g = -1, h = -1;
    for (int k = 0; k < 3; ++k) {
        if (k == group) continue;
        if (g < 0) g = k;
        else h = k;
    }
    int a = -1, b = -1;  // the two other suits, in the order characters, dots, bamboo
    for (int s : {wan, tong, tiao}) {
        if (s == primary) continue;
        if (a < 0) a = s;
        else b = s;
    }
    // The two groups left over may go to the two other suits either way round, so both assignments
    // are tried.
    if (layout322)
        return (ranksWithin(t.suit[a], g) && ranksWithin(t.suit[b], h)) ||
               (ranksWithin(t.suit[a], h) && ranksWithin(t.suit[b], g));
    const int other = size[a] == 3 ? a : b;
    const int single = other == a ? b : a;
    return (holdsWholeGroup(t.suit[other], g) && ranksWithin(t.suit[single], h)) ||
           (holdsWholeGroup(t.suit[other], h) && ranksWithin(t.suit[single], g));
}

// Nothing here compares the suits' groups directly; the tile count does it. At most seven tiles
// are honours, so 14 tiles include seven suited ones. Two suits in the same group could share only
// its three ranks, which with three from the last suit makes six. The size itself isn't checked,
// and a short list can pass.
bool isQuanBuKao(const TileList& l) {
    Tables t(l);
    for (int s = 0; s < 3; ++s)
        for (int r = 1; r <= 9; ++r)
            if (t.suit[s][r] > 1) return false;
    for (int h : t.honour)
        if (h > 1) return false;
    for (int r = 1; r <= 9; ++r)
        for (int s = 0; s < 3; ++s) {
            if (!t.suit[s][r]) continue;
            for (int o = 0; o < 3; ++o)
                if (o != s && t.suit[o][r]) return false;
            if (!ranksWithin(t.suit[s], groupOf(r))) return false;
        }
    return true;
}

// AI::eraseSparrow with a count of one.
static void eraseOne(TileList& l, int code) {
    for (int i = 0; i < l.size; ++i)
        if (l.tiles[i].code == code) {
            for (int k = i; k + 1 < l.size; ++k) l.tiles[k] = l.tiles[k + 1];
            --l.size;
            return;
        }
}

// AI::isSentence: three equal codes, or a legal chow in list order.
static bool isSentence(const TileList& l) {
    if (l.size != 3) return false;
    const Tile a = l.tiles[0], b = l.tiles[1], c = l.tiles[2];
    return (a.code == b.code && b.code == c.code) || chowIsLegal(a, b, c);
}

bool isZuHeLong(const TileList& l) {
    Tables t(l);
    static const int assignments[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (const auto& groups : assignments) {
        bool straight = true;
        for (int s = 0; s < 3; ++s) straight = straight && holdsWholeGroup(t.suit[s], groups[s]);
        // At most one assignment fits 14 tiles: two of them differ in at least two suits, which
        // would need 9 + 6 = 15 tiles. That is why the first fit settles the answer below.
        if (!straight) continue;
        TileList rest = l;
        for (int s = 0; s < 3; ++s)
            for (int r = groups[s] + 1; r <= 9; r += 3) eraseOne(rest, s * 16 + r);
        // Eleven tiles leave two, which must be the pair, the set being a meld; 14 leave five, for
        // a pair and a concealed set.
        if (rest.size == 2) return rest.tiles[0].code == rest.tiles[1].code;
        if (rest.size != 5) return false;
        for (int i = 0; i < rest.size; ++i)
            for (int j = i + 1; j < rest.size; ++j)
                if (rest.tiles[i].code == rest.tiles[j].code && isSentence(rest.without(i, j))) return true;
        return false;
    }
    return false;
}

// ---------------------------------------------------------------- the win test

static int cachedSentenceCount(const TileList& l, CountCache* cache) {
    if (!cache) return caculateSentenceCount(l);
    // The sorted codes are the key, so lists that differ only in order or tile identity share an
    // entry. The map is changed without locking, so threads need a cache each.
    std::string key;
    for (int i = 0; i < l.size; ++i) key += static_cast<char>(l.tiles[i].code);
    std::sort(key.begin(), key.end());
    auto it = cache->find(key);
    if (it == cache->end()) it = cache->emplace(key, caculateSentenceCount(l)).first;
    return it->second;
}

bool canHu(const TileList& hand, int meldCount, Tile t, CountCache* cache) {
    TileList w = hand;
    w.push(t);
    // A meld counts as three tiles, a kong included.
    if (w.size + 3 * meldCount != 14) return false;
    for (int i = 0; i < w.size; ++i)
        for (int j = i + 1; j < w.size; ++j) {
            if (w.tiles[i].code != w.tiles[j].code) continue;
            const TileList rest = w.without(i, j);
            // With four melds the rest is empty, and 0 * 3 == 0 lets the bare pair win.
            if (cachedSentenceCount(rest, cache) * 3 == rest.size) return true;
        }
    // Given the size check above, 14 tiles here mean a hand without melds.
    if (w.size == 14) {
        const bool q = isQiDui(w), b = isQuanBuKao(w), z = isZuHeLong(w), s = isShiSanYao(w), x = isQiXingBuKao(w);
        return q || b || z || s || x;
    }
    return false;
}

// ---------------------------------------------------------------- the decomposition

void orderSparrow(TileList& l) {
    // Equal codes can change places: tiles A5 B5 C3 become C3 B5 A5. Records carry tile
    // identities, so a stable or library sort would give the same codes but other tiles in the
    // sets.
    for (int i = 0; i < l.size; ++i)
        for (int j = i + 1; j < l.size; ++j)
            if (l.tiles[j].code < l.tiles[i].code) std::swap(l.tiles[i], l.tiles[j]);
}

namespace {

UNCHECKED_HOT_PATH void orderList(SetList& list) {
    for (int i = 0; i < list.size; ++i)
        for (int j = i + 1; j < list.size; ++j)
            if (list.sets[j].tiles[0].code < list.sets[i].tiles[0].code) std::swap(list.sets[i], list.sets[j]);
}

// TypeContainer::order: every list but the pair by its records' first codes.
UNCHECKED_HOT_PATH void order(Record& r) {
    orderList(r.keList);
    orderList(r.pengList);
    orderList(r.gangList);
    orderList(r.shunList);
    orderList(r.chiList);
}

// Needs both lists ordered, as it compares slot by slot. The first code identifies a set, because
// triplets are uniform and chows are stored lowest tile first.
UNCHECKED_HOT_PATH bool sameFirstCodes(const SetList& a, const SetList& b) {
    if (a.size != b.size) return false;
    for (int i = 0; i < a.size; ++i)
        if (a.sets[i].tiles[0].code != b.sets[i].tiles[0].code) return false;
    return true;
}

// TypeContainer::isEqualTo, called on an ordered record: compares with an ordered copy.
UNCHECKED_HOT_PATH bool isEqualTo(const Record& self, const Record& other) {
    Record copy = other;
    order(copy);
    if (self.jiang[0].code != copy.jiang[0].code) return false;
    return sameFirstCodes(self.keList, copy.keList) && sameFirstCodes(self.shunList, copy.shunList) &&
           sameFirstCodes(self.chiList, copy.chiList) && sameFirstCodes(self.pengList, copy.pengList) &&
           sameFirstCodes(self.gangList, copy.gangList);
}

// cur is a stack-like working record: a step pushes a set, recurses and pops it again, so cur
// comes back unchanged.
struct Search {
    Record cur;
    std::vector<Record> types;
    long* calls;

    UNCHECKED_HOT_PATH void saveType() {
        // The copy is ordered, not cur: sorting cur would make the pending pops remove the wrong
        // set.
        Record copy = cur;
        order(copy);
        // The first record found for a split stays, along with its tile identities. The comparison
        // of pair codes spares the costly copy in isEqualTo.
        for (const Record& kept : types)
            if (kept.jiang[0].code == copy.jiang[0].code && isEqualTo(kept, copy)) return;
        types.push_back(copy);
    }

    UNCHECKED_HOT_PATH static Set three(Tile a, Tile b, Tile c) {
        Set s;
        s.tiles[0] = a, s.tiles[1] = b, s.tiles[2] = c;
        s.size = 3;
        return s;
    }

    UNCHECKED_HOT_PATH void getShunKe(const TileList& r) {
        if (calls) ++*calls;
        if (r.size % 3 != 0) return;
        // Reached at the top when four melds leave nothing but the pair.
        if (r.size == 0) {
            saveType();
            return;
        }
        if (r.size == 3) {
            const Tile a = r.tiles[0], b = r.tiles[1], c = r.tiles[2];
            if (a.code == b.code && b.code == c.code) {
                cur.keList.push(three(a, b, c));
                saveType();
                cur.keList.pop();
                return;
            }
            if (!isXuPai(a.code)) return;
            if (chowIsLegal(a, b, c)) {
                cur.shunList.push(three(a, b, c));
                saveType();
                cur.shunList.pop();
            }
            return;
        }
        // Triplets are tried before chows, which sets the discovery order. For 111222333 the three
        // triplets are found first, then three times 123; the many other ways to pick the copies
        // end in saveType as duplicates.
        for (int i = 0; i < r.size; ++i)
            for (int m = i + 1; m < r.size; ++m)
                for (int n = m + 1; n < r.size; ++n) {
                    if (r.tiles[i].code != r.tiles[m].code || r.tiles[m].code != r.tiles[n].code) continue;
                    cur.keList.push(three(r.tiles[i], r.tiles[m], r.tiles[n]));
                    getShunKe(r.without(i, m, n));
                    cur.keList.pop();
                }
        for (int j = 0; j < r.size; ++j) {
            if (!isXuPai(r.tiles[j].code)) continue;
            for (int k = j + 1; k < r.size; ++k) {
                // Looks only further down the list for the next code, so the tiles must be sorted
                // or chows would be missed.
                if (r.tiles[k].code != r.tiles[j].code + 1) continue;
                for (int l = k + 1; l < r.size; ++l) {
                    if (r.tiles[l].code != r.tiles[k].code + 1) continue;
                    if (!chowIsLegal(r.tiles[j], r.tiles[k], r.tiles[l])) continue;
                    cur.shunList.push(three(r.tiles[j], r.tiles[k], r.tiles[l]));
                    getShunKe(r.without(j, k, l));
                    cur.shunList.pop();
                }
            }
        }
    }
};

}  // namespace

std::vector<Record> getSparrowType(const TileList& hand, Tile winning, const Melds& melds, long* calls) {
    TileList w = hand;
    w.push(winning);
    const bool melded = melds.count() > 0;
    // isQuanBuKao accepts short lists, so it is asked only when there are no melds. isZuHeLong is
    // asked in both cases, since it also knows the form with 11 concealed tiles.
    if ((!melded && isQuanBuKao(w)) || isZuHeLong(w) || isQiDui(w) || isShiSanYao(w) || (!melded && isQiXingBuKao(w)))
        return {};
    orderSparrow(w);
    Search search;
    search.calls = calls;
    search.cur.chiList = melds.chis;
    search.cur.pengList = melds.pengs;
    search.cur.gangList = melds.kongs;
    for (int l = 0; l < w.size; ++l)
        for (int m = l + 1; m < w.size; ++m) {
            if (w.tiles[l].code != w.tiles[m].code) continue;
            bool paired = false;
            // Other copies of a pair code that already has records would give the same splits, so
            // they are skipped.
            for (const Record& r : search.types) paired = paired || r.jiang[0].code == w.tiles[l].code;
            if (paired) continue;
            search.cur.jiang[0] = w.tiles[l];
            search.cur.jiang[1] = w.tiles[m];
            // Must be set before the search, because saveType copies it into the records and
            // isDanDiaoJiang looks for a non-zero size.
            search.cur.jiangSize = 2;
            search.getShunKe(w.without(l, m));
            search.cur.jiangSize = 0;
        }
    return search.types;
}

bool isDanDiaoJiang(const TileList& hand, Tile winning, const std::vector<Record>& types) {
    bool paired = false;
    for (const Record& r : types) paired = paired || (r.jiangSize > 0 && r.jiang[0].code == winning.code);
    if (!paired) return false;
    // If the hand without some other tile splits completely, that tile would also have won as a
    // pair, so the wait isn't single. Beside three melds, 4 5 6 7 won by 7 fails: without the 4,
    // the rest 5 6 7 is a set. Copies of the winning code are skipped, as they stand for the wait
    // itself.
    for (int i = 0; i < hand.size; ++i) {
        if (hand.tiles[i].code == winning.code) continue;
        TileList rest;
        for (int k = 0; k < hand.size; ++k)
            if (k != i) rest.push(hand.tiles[k]);
        if (caculateSentenceCount(rest) * 3 == rest.size) return false;
    }
    return true;
}

}  // namespace reference
