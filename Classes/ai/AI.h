#pragma once
// The base computer player: tile counters and set tests over lists of tiles. Lists are plain
// and non-owning, so the counters may run on the discard worker; only orderSparrow and
// eraseSparrow change the list they are given.
#include <vector>

#include "eng/Engine.h"

class Sparrow;
class CHI;
class PENG;
class GANG;

class AI : public eng::Ref {
public:
    AI() = default;
    ~AI() override;
    bool init();

    // Codes held exactly twice, plus 2 for every code held four times.
    static int getCoupleCount(const std::vector<Sparrow*>& tiles);
    // Hand tiles of one suit row, 3 per meld whose first tile is of it (a kong too), 1 for the extra tile.
    static int getTiaoCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                            const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);
    static int getTongCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                            const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);
    static int getWanCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                           const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);
    // Codes held exactly three times in the hand and the extra tile, plus the pungs and kongs.
    static int getPengCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                            const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);
    static int getTripleCount(const std::vector<Sparrow*>& tiles);
    static int getQuadraCount(const std::vector<Sparrow*>& tiles);

    // Ascending code order, in place.
    static void orderSparrow(std::vector<Sparrow*>& tiles);
    // Exactly three tiles forming a triplet or a legal chow.
    static bool isSentence(const std::vector<Sparrow*>& tiles);
    // Removes the first n tiles of the code, in place.
    static void eraseSparrow(std::vector<Sparrow*>& tiles, int code, int n);
    // Some pair can be taken out so that the rest is one set.
    static bool isOneSentenceWithJiang(const std::vector<Sparrow*>& tiles);
    static bool isCouple(const std::vector<Sparrow*>& tiles);

private:
    static int rowCount(int row, const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                        const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);
};
