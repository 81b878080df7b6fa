// The Changsha computer player: the decisions and counters of the base computer player under the
// Changsha rules, and the shape helpers the regional brains share. Members of AI (ai/AI.h); the
// Guobiao game never calls them.
#include "ai/AI.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "regional/RegionalHand.h"
#include "regional/RegionalShapeScore.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"

// ---------------------------------------------------------------- the Changsha computer player

namespace {

// The list comes in by value, so the extra tile joins a copy and the caller's hand keeps its size;
// a null extra leaves the copy equal to the hand.
std::vector<Sparrow*> withTile(std::vector<Sparrow*> tiles, Sparrow* extra) {
    if (extra) tiles.push_back(extra);
    return tiles;
}

// Positions i < j of the hand that chow the discard: both of its kind, within two codes of it.
std::vector<std::pair<size_t, size_t>> chowPartners(const std::vector<Sparrow*>& hand, Sparrow* tile) {
    std::vector<std::pair<size_t, size_t>> partners;
    // Kind and distance are only a cheap filter; legalChow has the last word. Copies of a code sit
    // at different positions, so the same chow can be listed more than once.
    auto near = [tile](const Sparrow* s) {
        return s->getType() == tile->getType() && std::abs(s->code - tile->code) <= 2;
    };
    for (size_t i = 0; i < hand.size(); ++i)
        for (size_t j = i + 1; j < hand.size(); ++j)
            if (near(hand[i]) && near(hand[j]) && regional::legalChow(tile, hand[i], hand[j]))
                partners.emplace_back(i, j);
    return partners;
}

// Sets left in the concealed tiles once the two partners go. The chow they form with the discard
// is not counted, so callers add 1 for it.
int setsWithout(const std::vector<Sparrow*>& hand, size_t i, size_t j) {
    TileCounts counts = regional::countsOf(hand);
    counts.remove(hand[i]->code);
    counts.remove(hand[j]->code);
    return regional::setCount(counts);
}

}  // namespace

AI* AI::create() { return eng::createAndInit<AI>(); }

// A win on offer is taken whatever the hand looks like.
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
    // The kong takes every copy of its code and counts as one set, so the rest may lose one set at
    // most. With 2 3 4 4 4 5 6 the hand holds two sets (234, 456), but without the 4s it holds
    // none, and 0 + 1 < 2 refuses the kong.
    const int before = caculateSentenceCount(hand);
    std::vector<Sparrow*> rest;
    std::copy_if(hand.begin(), hand.end(), std::back_inserter(rest),
                 [kongTile](Sparrow* s) { return s->code != kongTile->code; });
    if (caculateSentenceCount(rest) + 1 < before) return false;
    return getCoupleCount(rest) < 5;
}

// Needs a strict gain: holding 3 4 5 when a 6 is discarded, taking 4 5 leaves no set, and 0 + 1 is
// not more than 1, so the chow is passed up.
bool AI::needChi(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&, const std::vector<CHI*>&,
                 const std::vector<GANG*>&, Sparrow* tile) {
    const int before = caculateSentenceCount(hand);
    for (const auto& [i, j] : chowPartners(hand, tile))
        if (setsWithout(hand, i, j) + 1 > before) return true;
    return false;
}

// Looser than needChi, since a chow that merely keeps the set count also qualifies. The result is
// empty when no chow is possible or each would cost a set. For 4 5 7 8 in order and a discarded 6,
// all three chows tie at one set and the last, 7 8, is returned.
std::vector<Sparrow*> AI::getChiSparrows(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&,
                                         const std::vector<CHI*>&, const std::vector<GANG*>&, Sparrow* tile) {
    int best = caculateSentenceCount(hand);
    std::vector<Sparrow*> two;
    // The last of the chows that keep the most sets.
    for (const auto& [i, j] : chowPartners(hand, tile)) {
        const int after = setsWithout(hand, i, j) + 1;
        if (after < best) continue;
        best = after;
        two = {hand[i], hand[j]};
    }
    return two;
}

// Judges only whether the pung is worthwhile; the hand is expected to hold two of the tile. The
// sets must grow, so a triplet already in hand is not broken for an equal one. A hand that passes
// pairTest must still pass it afterwards, and pairTest must not be null.
bool AI::pungHelps(const std::vector<Sparrow*>& hand, Sparrow* tile, bool (*pairTest)(const std::vector<Sparrow*>&)) {
    std::vector<Sparrow*> rest = hand;
    eraseSparrow(rest, tile->code, 2);
    if (caculateSentenceCount(rest) + 1 <= caculateSentenceCount(hand)) return false;
    if (pairTest(hand) && !pairTest(rest)) return false;
    return getCoupleCount(hand) < 5;
}

bool AI::needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&, const std::vector<CHI*>&,
                  const std::vector<GANG*>&, Sparrow* tile) {
    return pungHelps(hand, tile, haveJiang);
}

// Returns the first tile with the highest shape score plus terms, or null for an empty list. Lower
// positions win ties because only a strictly better score replaces the choice.
Sparrow* AI::bestShapeDiscard(const std::vector<Sparrow*>& tiles, RegionalShapeScore& shape,
                              const std::function<int(size_t, int)>& terms) {
    TileCounts counts = regional::countsOf(tiles);
    Sparrow* out = nullptr;
    int best = -10007;
    for (size_t i = 0; i < tiles.size(); ++i) {
        const int code = tiles[i]->code;
        // Another copy of a code leaves the same counts, so each code is scored once, at its first
        // position.
        if (std::any_of(tiles.begin(), tiles.begin() + static_cast<long>(i),
                        [code](Sparrow* s) { return s->code == code; }))
            continue;
        counts.remove(code);
        int s = shape.of(counts);
        // The code goes back before terms runs, so the copies passed on include the candidate
        // itself and the next candidate starts from the full counts.
        counts.add(code);
        s += terms(i, counts[code]);
        if (s > best) {
            best = s;
            out = tiles[i];
        }
    }
    return out;
}

// Makes breaking a pair dearer the more pairs an unmelded hand of 13 has: four pairs cost 10, six
// cost 30. A code held three times is exempt, as discarding one still leaves a pair.
int AI::pairDeduction(size_t handSize, int pairs, int copies) {
    return handSize == 13 && pairs > 3 && copies == 2 ? 10 * pairs - 30 : 0;
}

Sparrow* AI::getOutSparrow(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                           const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* drawn) {
    const std::vector<Sparrow*> all = withTile(hand, drawn);
    const bool flush = getTiaoCount(hand, pungs, chows, kongs, drawn) > 7 ||
                       getTongCount(hand, pungs, chows, kongs, drawn) > 7 ||
                       getWanCount(hand, pungs, chows, kongs, drawn) > 7;
    if (flush) {
        // Toward a flush: the tile that fits the rest worst.
        Sparrow* out = nullptr;
        int lowest = 10000;
        for (size_t i = 0; i < all.size(); ++i) {
            std::vector<Sparrow*> rest = all;
            rest.erase(rest.begin() + static_cast<long>(i));
            // Only this one copy has left the list, so its twins still count in its favour. A tile
            // alone in its kind scores 0 and goes early; on equal scores the first is kept.
            const int fit = getSparrowScoreInArray(rest, all[i]);
            if (fit < lowest) {
                lowest = fit;
                out = all[i];
            }
        }
        return out;
    }
    RegionalShapeScore shape(RegionalShapeScore::Rules::Changsha);
    const int pairs = getCoupleCount(hand);
    // Hand size and pairs are taken before the draw, while copies include the drawn tile.
    return bestShapeDiscard(all, shape, [&](size_t, int copies) { return -pairDeduction(hand.size(), pairs, copies); });
}

int AI::caculateSentenceCount(const std::vector<Sparrow*>& tiles) {
    return regional::setCount(regional::countsOf(tiles));
}

int AI::getSparrowsMaxScore(const std::vector<Sparrow*>& tiles) {
    return RegionalShapeScore(RegionalShapeScore::Rules::Changsha).of(regional::countsOf(tiles));
}

// Two copies of one qualifying code are enough, and they may belong to a triplet.
bool AI::haveJiang(const std::vector<Sparrow*>& tiles) {
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](Sparrow* s) { return s->isJiang() && codeCount(tiles, s->code) >= 2; });
}

// Tiles in declared chows are left out of this count.
int AI::getJiangCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>&,
                      const std::vector<GANG*>& kongs, Sparrow* extra) {
    return tilesPassing(&Sparrow::isJiang, hand, pungs, kongs, extra);
}

int AI::getFourSparrowCount(const std::vector<Sparrow*>& hand, Sparrow* extra) {
    const std::vector<Sparrow*> all = withTile(hand, extra);
    int fours = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        const int code = all[i]->code;
        // Looking only ahead, just the first of four equal tiles sees three more, so each four
        // counts once.
        fours += std::count_if(all.begin() + static_cast<long>(i) + 1, all.end(),
                               [code](Sparrow* s) { return s->code == code; }) == 3;
    }
    return fours;
}

// How well a tile fits a list that should no longer contain it. A 5 against 3 4 5 6 of its kind
// gets 3 for the other 5, 16 for the chows with 3 4 and 4 6, and 2 for four tiles of the kind: 21.
int AI::getSparrowScoreInArray(const std::vector<Sparrow*>& tiles, Sparrow* tile) {
    std::vector<Sparrow*> kind;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(kind),
                 [tile](Sparrow* s) { return s->getType() == tile->getType(); });
    int chowPairs = 0;
    for (size_t k = 0; k < kind.size(); ++k)
        for (size_t l = k + 1; l < kind.size(); ++l) chowPairs += regional::legalChow(tile, kind[k], kind[l]);
    return 3 * codeCount(kind, tile->code) + 8 * chowPairs + static_cast<int>(kind.size()) / 2;
}

int AI::getDoubleCount(const std::vector<Sparrow*>& tiles) { return codesHeld(tiles, 2); }

// Greedy and dependent on tile order, unlike a search for the most sets: 3 3 4 4 5 5 gives 1,
// because the first 3 marks a 4 and both 5s, leaving the second 3 without partners.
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
                // The distance is measured from the second tile, so the third may lie up to four
                // codes from the first; legalChow rejects those.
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
