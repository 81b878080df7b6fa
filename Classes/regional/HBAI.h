#pragma once
// The Hebei computer player: no chows; it discards toward the best shape with terms for seven
// pairs, thirteen orphans and one suit, decides pungs, and gives the Hebei player its counts.
// Operations of the same names as the base player's hide them.
#include <vector>

#include "ai/AI.h"

class HBAI : public AI {
public:
    static HBAI* create();

    // Without a chow list: the Hebei rules have none.
    static Sparrow* getOutSparrow(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                                  const std::vector<GANG*>& kongs, Sparrow* drawn);
    // The Sichuan shape score with winds as loners.
    static int getSparrowsMaxScore(const std::vector<Sparrow*>& tiles);
    // The base player's decision with a pair of any code as the pair to keep.
    static bool needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                         const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* tile);
    static int caculateSentenceCount(const std::vector<Sparrow*>& tiles);
    // Largest number of disjoint triplets.
    static int caculateKeZiCount(const std::vector<Sparrow*>& tiles);
    // Largest number of disjoint chows 1-2-3, each 1 before its partners.
    static int caculateYaoChiCount(const std::vector<Sparrow*>& tiles);
    static bool haveJiang(const std::vector<Sparrow*>& tiles);
    // Tiles of one kind; dragons are in none of them.
    static int getTongCount(const std::vector<Sparrow*>& tiles);
    static int getTiaoCount(const std::vector<Sparrow*>& tiles);
    static int getWanCount(const std::vector<Sparrow*>& tiles);
    static int getFengCount(const std::vector<Sparrow*>& tiles);
};
