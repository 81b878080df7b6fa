#pragma once
// The Zhuanzhuan computer player: no chows; it discards the tile whose removal leaves the best
// shape, with no other term, and decides pungs as the Hebei player does. Operations of the same
// names as the base player's hide them.
#include <vector>

#include "ai/AI.h"

class ZZAI : public AI {
public:
    static ZZAI* create();

    // Without melds: the shape of the standing tiles alone decides.
    static Sparrow* getOutSparrow(const std::vector<Sparrow*>& hand, Sparrow* drawn);
    static int getSparrowsMaxScore(const std::vector<Sparrow*>& tiles);
    // The Hebei player's decision.
    static bool needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                         const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* tile);
    static int caculateSentenceCount(const std::vector<Sparrow*>& tiles);
    static int caculateYaoChiCount(const std::vector<Sparrow*>& tiles);
    static bool haveJiang(const std::vector<Sparrow*>& tiles);
};
