#pragma once
// The Sichuan computer player: it declares one suit void and clears it first, and otherwise
// discards toward the best shape. Its set count leaves the void suit out. Operations of the same
// names as the base player's hide them; the ones it inherits keep the base player's counts.
#include <vector>

#include "ai/AI.h"

class SCAI : public AI {
public:
    static SCAI* create();
    SCAI() = default;
    ~SCAI() override;

    // The suit to declare void (0 dots, 1 bamboo, 2 characters): the one with the fewest tiles,
    // pairs, triplets, fours and chow starts. Characters win every tie they are in, bamboo a tie
    // with dots. Reports the choice without storing it.
    static int getQue(const std::vector<Sparrow*>& hand, Sparrow* extra);
    // The first tile of the void suit, else the tile whose removal leaves the best shape.
    Sparrow* getOutSparrow(const std::vector<Sparrow*>& hand, Sparrow* drawn) const;
    // The Sichuan shape score: no 2-5-8 favour, two tiles compared by kind.
    static int getSparrowsMaxScore(const std::vector<Sparrow*>& tiles);
    bool needHu(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows,
                const std::vector<GANG*>& kongs, Sparrow* tile) const;
    // Largest number of disjoint sets, none of the void suit.
    int caculateSentenceCount(const std::vector<Sparrow*>& tiles) const;
    // Largest number of disjoint chows 1-2-3 outside the void suit, each 1 before its partners.
    int caculateYaoChiCount(const std::vector<Sparrow*>& tiles) const;
    // A pair of any code.
    static bool haveJiang(const std::vector<Sparrow*>& tiles);
    // The hand with the tile is a pair (of any suit) and sets outside the void suit. The tile
    // must be given.
    bool isComplete(const std::vector<Sparrow*>& hand, Sparrow* tile) const;
    // Hands three tiles apart in size, and every suited tile that completes a completes b.
    bool isSameHu(const std::vector<Sparrow*>& a, const std::vector<Sparrow*>& b) const;

    int voidSuit = 0;  // the suit being cleared; nothing writes it but an owner

private:
    bool completesWith(const std::vector<Sparrow*>& hand, int code) const;
};
