/*
 * Picks discards and judges pungs for the Zhuanzhuan computer player from the tile lists passed
 * in, keeping no state between calls. The shape score is the Sichuan one, and the counts are
 * borrowed from the base, Sichuan and Hebei players.
 */
#include "regional/ZZAI.h"

#include "regional/HBAI.h"
#include "regional/RegionalHand.h"
#include "regional/RegionalShapeScore.h"
#include "regional/SCAI.h"
#include "tiles/Sparrow.h"

ZZAI* ZZAI::create() { return eng::createAndInit<ZZAI>(); }

Sparrow* ZZAI::getOutSparrow(const std::vector<Sparrow*>& hand, Sparrow* drawn) {
    std::vector<Sparrow*> all = hand;
    if (drawn) all.push_back(drawn);
    RegionalShapeScore shape(RegionalShapeScore::Rules::Sichuan);
    // The extra term is zero for every tile, so pairs get no deduction as they do in SCAI.
    return bestShapeDiscard(all, shape, [](size_t, int) { return 0; });
}

int ZZAI::getSparrowsMaxScore(const std::vector<Sparrow*>& tiles) { return SCAI::getSparrowsMaxScore(tiles); }

bool ZZAI::needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>&, const std::vector<CHI*>&,
                    const std::vector<GANG*>&, Sparrow* tile) {
    return pungHelps(hand, tile, haveJiang);
}

int ZZAI::caculateSentenceCount(const std::vector<Sparrow*>& tiles) { return AI::caculateSentenceCount(tiles); }

int ZZAI::caculateYaoChiCount(const std::vector<Sparrow*>& tiles) { return HBAI::caculateYaoChiCount(tiles); }

bool ZZAI::haveJiang(const std::vector<Sparrow*>& tiles) { return regional::holdsPair(tiles); }
