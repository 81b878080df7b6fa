/*
 * Counts tiles, pairs and sets in a hand and builds a computer player's claim and discard
 * decisions on those counts. Tiles are matched by code, so different objects of one code are
 * copies of each other. A claim is judged by the number of disjoint sets before and after it, with
 * the claimed meld counted as one set. The discard takes one of two paths: with more than seven
 * tiles in one suit it throws the tile that fits the rest worst, otherwise the tile whose removal
 * leaves the best shape score. No state is kept between calls.
 */
#include "ai/AI.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "regional/RegionalHand.h"
#include "regional/RegionalShapeScore.h"
#include "tiles/CHI.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

namespace {

int codeCount(const std::vector<Sparrow*>& tiles, int code) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [code](Sparrow* s) { return s->code == code; }));
}

// Codes held exactly n times.
int codesHeld(const std::vector<Sparrow*>& tiles, int n) {
    int codes = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Only the first appearance of a code is judged; without this test a code held twice would
        // add two instead of one.
        const bool first = std::none_of(tiles.begin(), tiles.begin() + static_cast<long>(i),
                                        [&](Sparrow* s) { return s->code == tiles[i]->code; });
        if (first && codeCount(tiles, tiles[i]->code) == n) ++codes;
    }
    return codes;
}

// The row of a tile code: 0 dots, 1 bamboo, 2 characters, 3 honours, 4 flowers.
int rowOf(const Sparrow* s) { return (s->code >> 4) & 15; }

}  // namespace

AI::~AI() = default;

bool AI::init() { return true; }

// Each tile adds one to a tally, so a pair puts 2 into twice and four copies put 4 into fourTimes.
// Halving gives one for the pair and two for the four: codes 1,1,2,2,2,2 yield 2/2 + 4/2 = 3. A
// code held three times adds nothing.
int AI::getCoupleCount(const std::vector<Sparrow*>& tiles) {
    int twice = 0, fourTimes = 0;
    for (Sparrow* s : tiles) {
        const int n = codeCount(tiles, s->code);
        twice += n == 2;
        fourTimes += n == 4;
    }
    return twice / 2 + fourTimes / 2;
}

// A meld is judged by its first tile alone and a kong weighs 3 like the other melds, so five hand
// tiles and a kong of one row make 8. The extra tile may be null.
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
    // Works on a copy because the extra tile must take part in the counting: two copies in the
    // hand and a third as the extra tile make a triplet.
    std::vector<Sparrow*> tiles = hand;
    if (extra) tiles.push_back(extra);
    int tally = 0;
    // Each of three equal tiles adds one, so a triplet adds 3, the same weight given to a declared
    // meld below; the final division turns both into one. Four equal hand tiles add nothing.
    for (Sparrow* s : tiles) tally += codeCount(tiles, s->code) == 3;
    tally += 3 * static_cast<int>(pungs.size() + kongs.size());
    return tally / 3;
}

int AI::getTripleCount(const std::vector<Sparrow*>& tiles) { return codesHeld(tiles, 3); }

int AI::getQuadraCount(const std::vector<Sparrow*>& tiles) { return codesHeld(tiles, 4); }

// An exchange sort that swaps pointers inside the list. Tiles of equal code may change their order
// among themselves, so callers can't rely on which copy comes first.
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
    // The tiles go into the record in list order; no sorting is done here.
    chow.first = tiles[0];
    chow.second = tiles[1];
    chow.third = tiles[2];
    return chow.isLegal();
}

// Takes pointers out of the list and leaves the tiles themselves alone. If fewer than n copies are
// there, it removes those it finds.
void AI::eraseSparrow(std::vector<Sparrow*>& tiles, int code, int n) {
    int seen = 0;
    for (size_t i = 0; i < tiles.size();) {
        if (tiles[i]->code != code) {
            ++i;
            continue;
        }
        // Copy number n + 1 ends the work, so with n = 0 the list stays as it was.
        if (++seen > n) return;
        // The index stays put after an erase because the next tile slides into this position;
        // advancing would skip it, and the second of two neighbouring copies would remain.
        tiles.erase(tiles.begin() + static_cast<long>(i));
    }
}

// Tries each equal pair as the eyes and tests what is left. Since isSentence wants exactly three
// tiles, only a list of five can succeed. The pair may be of any code, not just one that passes
// isJiang.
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

// ---------------------------------------------------------------- the Changsha computer player

namespace {

// The list is taken by value, so the caller's hand never gains the extra tile.
std::vector<Sparrow*> withTile(std::vector<Sparrow*> tiles, Sparrow* extra) {
    if (extra) tiles.push_back(extra);
    return tiles;
}

// Positions i < j of the hand that chow the discard: both of its kind, within two codes of it.
std::vector<std::pair<size_t, size_t>> chowPartners(const std::vector<Sparrow*>& hand, Sparrow* tile) {
    std::vector<std::pair<size_t, size_t>> partners;
    auto near = [tile](const Sparrow* s) {
        // The code distance cheaply drops tiles too far away to share a run with the discard;
        // legalChow then settles the pairs that remain.
        return s->getType() == tile->getType() && std::abs(s->code - tile->code) <= 2;
    };
    for (size_t i = 0; i < hand.size(); ++i)
        for (size_t j = i + 1; j < hand.size(); ++j)
            if (near(hand[i]) && near(hand[j]) && regional::legalChow(tile, hand[i], hand[j]))
                partners.emplace_back(i, j);
    return partners;
}

// Counts the sets left once two hand tiles go into a claim. One copy is removed for each position,
// so other copies of the same codes still count; i and j must be different positions.
int setsWithout(const std::vector<Sparrow*>& hand, size_t i, size_t j) {
    TileCounts counts = regional::countsOf(hand);
    counts.remove(hand[i]->code);
    counts.remove(hand[j]->code);
    return regional::setCount(counts);
}

}  // namespace

AI* AI::create() { return eng::createAndInit<AI>(); }

bool AI::needHu(const std::vector<Sparrow*>&, const std::vector<PENG*>&, const std::vector<CHI*>&,
                const std::vector<GANG*>&, Sparrow*) {
    return true;
}

bool AI::needGang(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>&,
                  const std::vector<GANG*>&, Sparrow* drawn, Sparrow* kongTile) {
    if (!kongTile) {
        // The drawn tile completes a declared pung; nothing else is a kong without a tile.
        return drawn &&
               std::any_of(pungs.begin(), pungs.end(), [drawn](PENG* p) { return p->first->code == drawn->code; });
    }
    // The kong replaces all copies of its code in the hand and counts as one set. For 3,4,5,5,5,5
    // of one suit, before is 2 (3-4-5 and 5-5-5), while the rest 3,4 gives 0 + 1 = 1, so the kong
    // is refused.
    const int before = caculateSentenceCount(hand);
    std::vector<Sparrow*> rest;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(rest),
                 [kongTile](Sparrow* s) { return s->code != kongTile->code; });
    if (caculateSentenceCount(rest) + 1 < before) return false;
    // Five or more pairs outside the kong also refuse it; four equal tiles count as two pairs
    // here.
    return getCoupleCount(rest) < 5;
}

bool AI::needChi(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&, const std::vector<CHI*>&,
                 const std::vector<GANG*>&, Sparrow* tile) {
    const int before = caculateSentenceCount(hand);
    // The claim must gain a set, not just keep the number. Holding 4,5 and offered 6, the count
    // goes from 0 to 1 and the answer is yes; holding 4,5,6 and offered 7, it stays at 1 and the
    // answer is no.
    for (const auto& [i, j] : chowPartners(hand, tile))
        if (setsWithout(hand, i, j) + 1 > before) return true;
    return false;
}

std::vector<Sparrow*> AI::getChiSparrows(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&,
                                         const std::vector<CHI*>&, const std::vector<GANG*>&, Sparrow* tile) {
    // Starting from the present set count lets a chow that merely breaks even be chosen, so this
    // can return two tiles where needChi says no.
    int best = caculateSentenceCount(hand);
    std::vector<Sparrow*> two;
    // The last of the chows that keep the most sets.
    for (const auto& [i, j] : chowPartners(hand, tile)) {
        const int after = setsWithout(hand, i, j) + 1;
        // Equal results pass this test and replace the earlier choice, which is why the last of
        // the best chows wins.
        if (after < best) continue;
        best = after;
        two = {hand[i], hand[j]};
    }
    return two;
}

bool AI::pungHelps(const std::vector<Sparrow*>& hand, Sparrow* tile, bool (*pairTest)(const std::vector<Sparrow*>&)) {
    std::vector<Sparrow*> rest = hand;
    // Takes out the two tiles that would join the claimed one. With 5,5,6,7 in one suit and a 5
    // offered, the rest 6,7 gives 0 + 1 sets against 1 before, so the pung gains nothing and is
    // refused.
    eraseSparrow(rest, tile->code, 2);
    if (caculateSentenceCount(rest) + 1 <= caculateSentenceCount(hand)) return false;
    // Only a pair that the pung would destroy blocks the claim; a hand that had none to begin with
    // is not held back.
    if (pairTest(hand) && !pairTest(rest)) return false;
    return getCoupleCount(hand) < 5;
}

bool AI::needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&, const std::vector<CHI*>&,
                  const std::vector<GANG*>&, Sparrow* tile) {
    return pungHelps(hand, tile, haveJiang);
}

Sparrow* AI::bestShapeDiscard(const std::vector<Sparrow*>& tiles, RegionalShapeScore& shape,
                              const std::function<int(size_t, int)>& terms) {
    TileCounts counts = regional::countsOf(tiles);
    Sparrow* out = nullptr;
    int best = -10007;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int code = tiles[i]->code;
        // A later copy of a code would leave the same counts as the first, so it is skipped
        // without scoring.
        if (std::any_of(tiles.begin(), tiles.begin() + static_cast<long>(i),
                        [code](Sparrow* s) { return s->code == code; }))
            continue;
        counts.remove(code);
        int s = shape.of(counts);
        // The tile goes back before terms is called, so the copies passed on include the candidate
        // and the counts are whole again for the next round.
        counts.add(code);
        s += terms(i, counts[code]);
        // A strict comparison keeps the earlier tile when ratings are equal.
        if (s > best) {
            best = s;
            out = tiles[i];
        }
    }
    return out;
}

// Protects pairs while a 13-tile hand collects them, and more firmly the more there are: 4 pairs
// give 10, 5 give 20 and 6 give 30. Other hand sizes and codes not held exactly twice give 0.
int AI::pairDeduction(size_t handSize, int pairs, int copies) {
    return handSize == 13 && pairs > 3 && copies == 2 ? 10 * pairs - 30 : 0;
}

Sparrow* AI::getOutSparrow(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                           const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* drawn) {
    const std::vector<Sparrow*> all = withTile(hand, drawn);
    // The suit counts include melds and the drawn tile, so five dots in the hand with one dot pung
    // reach 8 and turn the choice toward a flush.
    const bool flush = getTiaoCount(hand, pungs, chows, kongs, drawn) > 7 ||
                       getTongCount(hand, pungs, chows, kongs, drawn) > 7 ||
                       getWanCount(hand, pungs, chows, kongs, drawn) > 7;
    if (flush) {
        // Toward a flush: the tile that fits the rest worst.
        Sparrow* out = nullptr;
        int lowest = 10000;
        for (size_t i = 0; i < all.size(); ++i) {
            // The candidate is taken out first, otherwise it would count as a copy of itself and
            // raise its own fit.
            std::vector<Sparrow*> rest = all;
            rest.erase(rest.begin() + static_cast<long>(i));
            const int fit = getSparrowScoreInArray(rest, all[i]);
            if (fit < lowest) {
                lowest = fit;
                out = all[i];
            }
        }
        return out;
    }
    RegionalShapeScore shape(RegionalShapeScore::Rules::Changsha);
    // Pairs are counted in the hand alone, while the copies handed to the deduction include the
    // drawn tile. A tile the draw has just paired can therefore be protected, and a pair that
    // became a triplet is not.
    const int pairs = getCoupleCount(hand);
    return bestShapeDiscard(all, shape, [&](size_t, int copies) { return -pairDeduction(hand.size(), pairs, copies); });
}

int AI::caculateSentenceCount(const std::vector<Sparrow*>& tiles) {
    return regional::setCount(regional::countsOf(tiles));
}

int AI::getSparrowsMaxScore(const std::vector<Sparrow*>& tiles) {
    return RegionalShapeScore(RegionalShapeScore::Rules::Changsha).of(regional::countsOf(tiles));
}

bool AI::haveJiang(const std::vector<Sparrow*>& tiles) {
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](Sparrow* s) { return s->isJiang() && codeCount(tiles, s->code) >= 2; });
}

int AI::getJiangCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>&,
                      const std::vector<GANG*>& kongs, Sparrow* extra) {
    return tilesPassing(&Sparrow::isJiang, hand, pungs, kongs, extra);
}

int AI::kindCount(const std::vector<Sparrow*>& tiles, int kind) {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [kind](Sparrow* s) { return s->getType() == kind; }));
}

// The test is a member function pointer, so one routine serves different tile properties. A meld's
// first tile answers for the whole meld, which works for pungs and kongs because their tiles are
// alike.
int AI::tilesPassing(bool (Sparrow::*test)() const, const std::vector<Sparrow*>& hand,
                     const std::vector<PENG*>& pungs, const std::vector<GANG*>& kongs, Sparrow* extra) {
    int n = static_cast<int>(std::count_if(hand.begin(), hand.end(), [test](Sparrow* s) { return (s->*test)(); }));
    for (const PENG* p : pungs) n += (p->first->*test)() ? 3 : 0;
    for (const GANG* g : kongs) n += (g->first->*test)() ? 3 : 0;
    if (extra && (extra->*test)()) ++n;
    return n;
}

int AI::getFourSparrowCount(const std::vector<Sparrow*>& hand, Sparrow* extra) {
    const std::vector<Sparrow*> all = withTile(hand, extra);
    int fours = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const int code = all[i]->code;
        // Looks only at later positions, so of four copies just the first sees exactly three more
        // and the code is counted once.
        fours += std::count_if(all.begin() + static_cast<long>(i) + 1, all.end(),
                               [code](Sparrow* s) { return s->code == code; }) == 3;
    }
    return fours;
}

int AI::getSparrowScoreInArray(const std::vector<Sparrow*>& tiles, Sparrow* tile) {
    std::vector<Sparrow*> kind;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(kind),
                 [tile](Sparrow* s) { return s->getType() == tile->getType(); });
    int chowPairs = 0;
    for (size_t k = 0; k < kind.size(); ++k)
        for (size_t l = k + 1; l < kind.size(); ++l) chowPairs += regional::legalChow(tile, kind[k], kind[l]);
    // With tile 5 and the list 4,5,6,6 of one suit there is one copy (3), two pairs completing
    // 4-5-6 (16) and four tiles of the kind (4 / 2 = 2), in total 21.
    return 3 * codeCount(kind, tile->code) + 8 * chowPairs + static_cast<int>(kind.size()) / 2;
}

int AI::getDoubleCount(const std::vector<Sparrow*>& tiles) { return codesHeld(tiles, 2); }

// A quick count that can fall below caculateSentenceCount. For 1,1,2,2,3,3 of one suit the first 1
// marks a 2 and both 3s, leaving the second 1 without partners, so the result is 1 although two
// chows fit.
int AI::getSeqCount(const std::vector<Sparrow*>& tiles) {
    const size_t n = tiles.size();
    if (n < 3) return 0;
    // A start takes every partner pair the loops meet, not only its first chow.
    std::vector<bool> marked(n, false);
    int starts = 0;
    for (size_t i = 0; i < n; ++i) {
        if (marked[i]) continue;
        bool start = false;
        for (size_t j = i + 1; j < n; ++j) {
            if (marked[j] || tiles[j]->getType() != tiles[i]->getType() ||
                std::abs(tiles[i]->code - tiles[j]->code) > 2)
                continue;
            for (size_t k = j + 1; k < n; ++k) {
                // This distance is measured from the second tile, so the third may lie further
                // from the start; legalChow has the final word.
                if (marked[k] || tiles[k]->getType() != tiles[i]->getType() ||
                    std::abs(tiles[j]->code - tiles[k]->code) > 2)
                    continue;
                if (!regional::legalChow(tiles[i], tiles[j], tiles[k])) continue;
                start = true;
                marked[i] = marked[j] = marked[k] = true;
            }
        }
        starts += start;
    }
    return starts;
}
