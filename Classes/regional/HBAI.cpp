/*
 * Picks the Hebei computer player's discard and answers its counting questions from tile codes.
 * The discard choice gathers the hand-wide facts once, the pairs and the kinds of orphan, then
 * gives bestShapeDiscard a scorer and a callback that adjusts one candidate tile at a time; a
 * lower adjustment speaks for keeping that tile. Nothing is stored between calls, so each answer
 * rests on the lists passed in. HBPlayer uses several of the counts for its bonus hands.
 */
#include "regional/HBAI.h"

#include <algorithm>

#include "regional/RegionalHand.h"
#include "regional/RegionalShapeScore.h"
#include "tiles/GANG.h"
#include "tiles/PENG.h"
#include "tiles/Sparrow.h"
#include "tiles/TileCode.h"

HBAI* HBAI::create() { return eng::createAndInit<HBAI>(); }

Sparrow* HBAI::getOutSparrow(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                             const std::vector<GANG*>& kongs, Sparrow* drawn) {
    std::vector<Sparrow*> all = hand;
    // The drawn tile joins a copy of the hand, so it can be discarded like the others, while
    // hand.size() below still leaves it out.
    if (drawn) all.push_back(drawn);
    RegionalShapeScore shape(RegionalShapeScore::Rules::Hebei);
    const TileCounts counts = regional::countsOf(all);
    const int pairs = regional::pairCount(counts);
    int orphanKinds = 0;
    // An orphan code adds one however many copies are held, so two of the same wind count once.
    for (int code = 0; code < TileCounts::kCodes; ++code) orphanKinds += TileCode::isOrphan(code) && counts[code] > 0;
    const std::vector<CHI*> noChows;
    return bestShapeDiscard(all, shape, [&](size_t i, int copies) {
        const Sparrow* t = all[i];
        int s = -pairDeduction(hand.size(), pairs, copies);
        // Toward thirteen orphans a lone orphan is worth keeping.
        if (hand.size() == 13 && orphanKinds > 7 && TileCode::isOrphan(t->code) && copies == 1)
            s += 60 - 10 * orphanKinds;
        if (t->isXuPai()) {
            const int n = t->getType() == TONG   ? AI::getTongCount(hand, pungs, noChows, kongs, drawn)
                          : t->getType() == TIAO ? AI::getTiaoCount(hand, pungs, noChows, kongs, drawn)
                                                 : AI::getWanCount(hand, pungs, noChows, kongs, drawn);
            // With no pungs or kongs both tests are true, so a hand without melds qualifies too.
            const bool meldsOfSuit =
                std::all_of(pungs.begin(), pungs.end(), [t](PENG* p) { return p->first->getType() == t->getType(); }) &&
                std::all_of(kongs.begin(), kongs.end(), [t](GANG* g) { return g->first->getType() == t->getType(); });
            // A tile of a long suit is kept, more so toward one suit.
            if (n > 7 && meldsOfSuit) s -= 5 * n - 30;
            // With nine tiles of the suit and no meld outside it, s drops by 5 * 9 - 30 = 15 and
            // then by 4; with seven tiles it drops by 3 alone.
            s -= n / 2;
        }
        return s;
    });
}

int HBAI::getSparrowsMaxScore(const std::vector<Sparrow*>& tiles) {
    return RegionalShapeScore(RegionalShapeScore::Rules::Hebei).of(regional::countsOf(tiles));
}

bool HBAI::needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&, const std::vector<CHI*>&,
                    const std::vector<GANG*>&, Sparrow* tile) {
    return pungHelps(hand, tile, haveJiang);
}

int HBAI::caculateSentenceCount(const std::vector<Sparrow*>& tiles) { return AI::caculateSentenceCount(tiles); }

int HBAI::caculateKeZiCount(const std::vector<Sparrow*>& tiles) {
    // Triplets of different codes never compete for a tile.
    const TileCounts counts = regional::countsOf(tiles);
    int triplets = 0;
    // Integer division gives one triplet for three or four copies and none for two.
    for (int code = 0; code < TileCounts::kCodes; ++code) triplets += counts[code] / 3;
    return triplets;
}

int HBAI::caculateYaoChiCount(const std::vector<Sparrow*>& tiles) { return regional::yaoChiCount(tiles); }

bool HBAI::haveJiang(const std::vector<Sparrow*>& tiles) { return regional::holdsPair(tiles); }

int HBAI::getTongCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, TONG); }
int HBAI::getTiaoCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, TIAO); }
int HBAI::getWanCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, WAN); }
int HBAI::getFengCount(const std::vector<Sparrow*>& tiles) { return kindCount(tiles, FENG); }
