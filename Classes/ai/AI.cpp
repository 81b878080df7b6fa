/*
 * Counts and tests lists of tile pointers by tile code, as shared arithmetic for the computer
 * players. The duplicate counters compare each tile with its whole list through codeCount, so they
 * need no sorted input. The three suit counters share rowCount, which reads the suit from bits 4
 * to 7 of a code, and isOneSentenceWithJiang takes out a pair and hands the rest to isSentence. No
 * state is kept, so results depend on the arguments alone. List pointers must not be null, because
 * codes are read unchecked; only the extra tile may be.
 */
#include "ai/AI.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

// The row of a tile code: 0 dots, 1 bamboo, 2 characters, 3 honours, 4 flowers.
int rowOf(const Sparrow* s) { return (s->code >> 4) & 15; }

}  // namespace

AI::~AI() = default;

int AI::codeCount(const std::vector<Sparrow*>& tiles, int code) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [code](Sparrow* s) { return s->code == code; }));
}

int AI::codesHeld(const std::vector<Sparrow*>& tiles, int n) {
    int codes = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Only the first copy of a code may count, otherwise a triplet would add one for each of
        // its tiles. With codes 5, 5, 5, 7 and n = 3, only index 0 passes both tests and the
        // result is 1.
        const bool first = std::none_of(tiles.begin(), tiles.begin() + static_cast<long>(i),
                                        [&](Sparrow* s) { return s->code == tiles[i]->code; });
        if (first && codeCount(tiles, tiles[i]->code) == n) ++codes;
    }
    return codes;
}

bool AI::init() { return true; }

int AI::getCoupleCount(const std::vector<Sparrow*>& tiles) {
    int twice = 0, fourTimes = 0;
    for (Sparrow* s : tiles) {
        const int n = codeCount(tiles, s->code);
        // Each copy counts itself, so a pair adds 2 to twice and four of a code add 4 to
        // fourTimes. Codes 3, 3, 8, 8, 8, 8 give 2 / 2 + 4 / 2 = 3; a triplet adds nothing.
        twice += n == 2;
        fourTimes += n == 4;
    }
    return twice / 2 + fourTimes / 2;
}

int AI::rowCount(int row, const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                 const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra) {
    int n = static_cast<int>(std::count_if(hand.begin(), hand.end(), [row](Sparrow* s) { return rowOf(s) == row; }));
    for (PENG* p : pungs) n += rowOf(p->first) == row ? 3 : 0;
    for (CHI* c : chows) n += rowOf(c->first) == row ? 3 : 0;
    for (GANG* g : kongs) n += rowOf(g->first) == row ? 3 : 0;
    if (extra && rowOf(extra) == row) ++n;
    return n;
}

int AI::getTiaoCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                     const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra) {
    return rowCount(1, hand, pungs, chows, kongs, extra);
}

int AI::getTongCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                     const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra) {
    return rowCount(0, hand, pungs, chows, kongs, extra);
}

int AI::getWanCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                    const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra) {
    return rowCount(2, hand, pungs, chows, kongs, extra);
}

int AI::getPengCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                     const std::vector<CHI*>&, const std::vector<GANG*>& kongs, Sparrow* extra) {
    std::vector<Sparrow*> tiles = hand;
    if (extra) tiles.push_back(extra);
    int tally = 0;
    // Each tile of a triplet adds one, so tally runs in threes and the melds are scaled by 3 to
    // match. Four copies in the hand add nothing.
    for (Sparrow* s : tiles) tally += codeCount(tiles, s->code) == 3;
    tally += 3 * static_cast<int>(pungs.size() + kongs.size());
    return tally / 3;
}

int AI::getTripleCount(const std::vector<Sparrow*>& tiles) { return codesHeld(tiles, 3); }

int AI::getQuadraCount(const std::vector<Sparrow*>& tiles) { return codesHeld(tiles, 4); }

void AI::orderSparrow(std::vector<Sparrow*>& tiles) {
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            if (tiles[j]->code < tiles[i]->code) std::swap(tiles[i], tiles[j]);
}

bool AI::isSentence(const std::vector<Sparrow*>& tiles) {
    if (tiles.size() != 3) return false;
    if (tiles[0]->code == tiles[1]->code && tiles[1]->code == tiles[2]->code) return true;
    // A temporary chow record for the legality test; nothing keeps it.
    CHI chow;
    chow.first = tiles[0];
    chow.second = tiles[1];
    chow.third = tiles[2];
    return chow.isLegal();
}

void AI::eraseSparrow(std::vector<Sparrow*>& tiles, int code, int n) {
    int seen = 0;
    for (size_t i = 0; i < tiles.size();) {
        if (tiles[i]->code != code) {
            ++i;
            continue;
        }
        // The index stays put after an erase, because the next tile moves into its place. With
        // fewer than n copies all of them go; the tile objects are only unlisted, not destroyed.
        if (++seen > n) return;
        tiles.erase(tiles.begin() + static_cast<long>(i));
    }
}

// Only five tiles can pass, since isSentence wants exactly three left. Every pair is tried: 2, 2,
// 2, 3, 3 fails with 2, 3, 3 left, then passes when the pair of 3s leaves 2, 2, 2.
bool AI::isOneSentenceWithJiang(const std::vector<Sparrow*>& tiles) {
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j) {
            if (tiles[i]->code != tiles[j]->code) continue;
            std::vector<Sparrow*> rest;
            for (size_t k = 0; k < tiles.size(); ++k)
                if (k != i && k != j) rest.push_back(tiles[k]);
            if (isSentence(rest)) return true;
        }
    return false;
}

bool AI::isCouple(const std::vector<Sparrow*>& tiles) {
    return tiles.size() == 2 && tiles[0]->code == tiles[1]->code;
}

int AI::kindCount(const std::vector<Sparrow*>& tiles, int kind) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [kind](Sparrow* s) { return s->getType() == kind; }));
}

int AI::tilesPassing(bool (Sparrow::*test)() const, const std::vector<Sparrow*>& hand,
                     const std::vector<PENG*>& pungs, const std::vector<GANG*>& kongs, Sparrow* extra) {
    int n = static_cast<int>(std::count_if(hand.begin(), hand.end(), [test](Sparrow* s) { return (s->*test)(); }));
    for (const PENG* p : pungs) n += (p->first->*test)() ? 3 : 0;
    for (const GANG* g : kongs) n += (g->first->*test)() ? 3 : 0;
    if (extra && (extra->*test)()) ++n;
    return n;
}
