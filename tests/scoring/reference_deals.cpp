/*
 * Draws mahjong deals from a seeded generator and lays them out on a player's seat. Both entry
 * points reset the stock left_ to four copies of a code and pick a shape; complete, near-miss and
 * loose deals draw on that stock through take, which caps a code at four copies. The builders
 * gather the concealed tiles and pass them to finish, which splits off the winning tile. The
 * choices share rng_, so one draw more or less in a builder changes the later deals of the same
 * seed. layDeal turns a Deal into tile objects from a reusable pool.
 */
#include "scoring/reference_deals.h"

#include <algorithm>

#include "scoring/CNPlayer.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// 34 codes: 1-9, 17-25 and 33-41 for the suits, 49-55 for the honours. The suits don't touch, so
// consecutive codes can't run from one into the next.
const std::vector<int>& allCodes() {
    static const std::vector<int> codes = [] {
        std::vector<int> c;
        for (int base : {0, 16, 32})
            for (int r = 1; r <= 9; ++r) c.push_back(base + r);
        for (int h = 49; h <= 55; ++h) c.push_back(h);
        return c;
    }();
    return codes;
}

}  // namespace

Deal DealMaker::next() {
    left_.fill(4);
    switch (pick(10)) {
    case 0: return special();
    case 1: return random();
    case 2: return nearMiss();
    default: return complete(static_cast<int>(pick(5)), pick(3) == 0);
    }
}

Deal DealMaker::nextComplete() {
    left_.fill(4);
    return complete(static_cast<int>(pick(5)), pick(3) == 0);
}

unsigned DealMaker::pick(unsigned n) { return std::uniform_int_distribution<unsigned>(0, n - 1)(rng_); }

// Takes n copies or none: a refusal leaves left_ unchanged, so callers can simply try another
// code.
bool DealMaker::take(int code, int n) {
    if (left_[code] < n) return false;
    left_[code] -= n;
    return true;
}

int DealMaker::anyCode() { return allCodes()[pick(static_cast<unsigned>(allCodes().size()))]; }

// Dense hands stress the searches: most tiles come from one or two suits.
int DealMaker::likelyCode(int focus) {
    // Two times in three the code comes from the focus suit: focus 2 gives 32 + 1 to 32 + 9, so 33
    // to 41. Otherwise any code can come, the focus suit included.
    if (pick(3) != 0) return focus * 16 + 1 + static_cast<int>(pick(9));
    return anyCode();
}

// Pair and four sets, of which some are declared as melds; the win comes from the rest.
Deal DealMaker::complete(int meldCount, bool dense) {
    Deal d;
    std::vector<std::vector<int>> sets;
    const int focus = static_cast<int>(pick(3));
    for (int tries = 0; sets.size() < 4 && tries < 200; ++tries) {
        const int c = dense ? likelyCode(focus) : anyCode();
        // A run starts at rank 7 at the latest: 23 gives 23, 24, 25, while 24 would reach 26,
        // which is no tile. All three stocks are checked before the first take, so a failed run
        // uses up nothing and is tried as a triplet instead.
        if (pick(2) == 0 && c < 48 && (c & 15) <= 7 && left_[c] && left_[c + 1] && left_[c + 2]) {
            take(c), take(c + 1), take(c + 2);
            sets.push_back({c, c + 1, c + 2});
        } else if (take(c, 3)) {
            sets.push_back({c, c, c});
        }
    }
    int pair = 0;
    for (int tries = 0; tries < 200 && !pair; ++tries) {
        const int c = dense ? likelyCode(focus) : anyCode();
        if (take(c, 2)) pair = c;
    }
    // random goes on with the reduced stock, so tiles set aside here are merely scarcer in the
    // deal it builds.
    if (sets.size() < 4 || !pair) return random();
    std::vector<int> concealed = {pair, pair};
    for (size_t i = 0; i < sets.size(); ++i) {
        const std::vector<int>& s = sets[i];
        const bool chow = s[0] != s[1];
        // The first meldCount sets are declared. A kong needs the fourth copy from the stock but
        // still stands for three tiles, so 14 - 3 * meldCount tiles stay concealed: with four
        // melds, just the pair.
        if (static_cast<int>(i) < meldCount) {
            if (chow) d.melds.push_back({Deal::Chi, s[0]});
            else if (pick(3) == 0 && take(s[0])) d.melds.push_back({pick(2) ? Deal::Gang : Deal::ConcealedGang, s[0]});
            else d.melds.push_back({Deal::Peng, s[0]});
        } else {
            concealed.insert(concealed.end(), s.begin(), s.end());
        }
    }
    finish(d, concealed);
    return d;
}

// A complete hand with one tile swapped for another.
Deal DealMaker::nearMiss() {
    Deal d = complete(static_cast<int>(pick(3)), true);
    if (!d.hand.empty()) {
        // The winning tile is left alone. The new code may equal the one it replaces, in which
        // case the hand is still complete.
        const int c = anyCode();
        if (take(c)) d.hand[pick(static_cast<unsigned>(d.hand.size()))] = c;
    }
    return d;
}

Deal DealMaker::random() {
    Deal d;
    const int melds = static_cast<int>(pick(3));
    for (int m = 0; m < melds; ++m) {
        const int c = anyCode();
        if (take(c, 3)) d.melds.push_back({Deal::Peng, c});
    }
    std::vector<int> concealed;
    const int focus = static_cast<int>(pick(3));
    // The size follows the melds actually made, since take can refuse one: two melds leave 14 - 6
    // = 8 tiles, the winning one included.
    while (static_cast<int>(concealed.size()) < 14 - 3 * static_cast<int>(d.melds.size())) {
        const int c = likelyCode(focus);
        if (take(c)) concealed.push_back(c);
    }
    finish(d, concealed);
    return d;
}

Deal DealMaker::special() {
    Deal d;
    std::vector<int> concealed;
    static const int orphans[13] = {1, 9, 17, 25, 33, 41, 49, 50, 51, 52, 53, 54, 55};
    static const int groups[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    const auto& g = groups[pick(6)];
    std::vector<int> knitted;
    // Each suit starts at a different rank and goes up in threes: with g = {1, 0, 2} the suits
    // hold 2, 5, 8, then 17, 20, 23, then 35, 38, 41.
    for (int suit = 0; suit < 3; ++suit)
        for (int r = g[suit] + 1; r <= 9; r += 3) knitted.push_back(suit * 16 + r);
    std::vector<int> honours = {49, 50, 51, 52, 53, 54, 55};
    std::shuffle(honours.begin(), honours.end(), rng_);
    std::shuffle(knitted.begin(), knitted.end(), rng_);
    switch (pick(5)) {
    case 0: {  // seven pairs, sometimes with four of a code
        std::vector<int> codes = allCodes();
        std::shuffle(codes.begin(), codes.end(), rng_);
        const bool four = pick(3) == 0;
        // Either seven codes twice, or six codes twice with codes[0] added twice more: 14 tiles
        // both ways.
        for (int i = 0; i < (four ? 6 : 7); ++i) concealed.insert(concealed.end(), {codes[i], codes[i]});
        if (four) concealed.insert(concealed.end(), {codes[0], codes[0]});
        break;
    }
    case 1:  // thirteen orphans with one doubled
        concealed.assign(orphans, orphans + 13);
        concealed.push_back(orphans[pick(13)]);
        break;
    case 2: {  // honours and knitted: seven to nine knitted tiles, the rest honours
        const int k = 7 + static_cast<int>(pick(3));
        concealed.assign(knitted.begin(), knitted.begin() + k);
        concealed.insert(concealed.end(), honours.begin(), honours.begin() + (14 - k));
        break;
    }
    case 3: {  // a knitted straight with a pair and a set, or with a pair beside one meld
        concealed = knitted;
        const int pair = anyCode();
        concealed.insert(concealed.end(), {pair, pair});
        const int c = anyCode();
        // Knitted tiles and pair make 11. Three more concealed tiles bring that to 14; a declared
        // meld stands for those three.
        if (pick(2)) {
            d.melds.push_back({Deal::Peng, c});
        } else if (c < 48 && (c & 15) <= 7) {
            concealed.insert(concealed.end(), {c, c + 1, c + 2});
        } else {
            concealed.insert(concealed.end(), {c, c, c});
        }
        break;
    }
    default: {  // nine gates shapes
        const int base = static_cast<int>(pick(3)) * 16;
        for (int r : {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}) concealed.push_back(base + r);
        concealed.push_back(base + 1 + static_cast<int>(pick(9)));
        break;
    }
    }
    finish(d, concealed);
    return d;
}

// The winning tile is one of the concealed tiles; the hand is the rest, sorted as the table
// keeps it or, now and then, in any order.
void DealMaker::finish(Deal& d, std::vector<int>& concealed) {
    // Shuffling before the last tile is split off lets any concealed tile become the winning one.
    // The list must not be empty, and the caller's copy is changed.
    std::shuffle(concealed.begin(), concealed.end(), rng_);
    d.winning = concealed.back();
    concealed.pop_back();
    if (pick(4) != 0) std::sort(concealed.begin(), concealed.end());
    d.hand = concealed;
    d.selfDrawn = pick(2) == 0;
}

Sparrow* layDeal(CNPlayer& p, const Deal& d, eng::RefVector<Sparrow>& pool) {
    p.reset();
    size_t next = 0;
    // Hands out pool tiles from the front and creates one only when they run out. Code and state
    // are overwritten, so a layout made earlier from the same pool is no longer valid.
    auto use = [&](int code, int state) {
        if (next == pool.size()) pool.pushBack(Sparrow::create(code));
        Sparrow* t = pool[next++];
        t->code = code;
        t->state = state;
        return t;
    };
    for (int c : d.hand) p.hand.pushBack(use(c, STAND));
    for (const Deal::Meld& m : d.melds) {
        if (m.kind == Deal::Chi) {
            CHI* chi = CHI::create();
            chi->first = use(m.code, LIE), chi->second = use(m.code + 1, LIE), chi->third = use(m.code + 2, LIE);
            p.chiArray.pushBack(chi);
        } else if (m.kind == Deal::Peng) {
            PENG* peng = PENG::create();
            peng->first = use(m.code, LIE), peng->second = use(m.code, LIE), peng->third = use(m.code, LIE);
            p.pengArray.pushBack(peng);
        } else {
            const int face = m.kind == Deal::ConcealedGang ? COVER : LIE;
            GANG* gang = GANG::create();
            gang->first = use(m.code, face), gang->second = use(m.code, face), gang->third = use(m.code, face);
            gang->fourth = use(m.code, LIE);
            p.gangArray.pushBack(gang);
        }
    }
    // The winning tile stays out of p.hand in both cases; drawnSparrow is what marks a self-drawn
    // deal.
    Sparrow* winning = use(d.winning, STAND);
    p.drawnSparrow = d.selfDrawn ? winning : nullptr;
    return winning;
}
