#pragma once
// The base computer player: tile counters and set tests over lists of tiles. Lists are plain
// and non-owning, so the counters may run on the discard worker; only orderSparrow and
// eraseSparrow change the list they are given.
#include <functional>
#include <vector>

#include "eng/Engine.h"

class Sparrow;
class CHI;
class PENG;
class GANG;
class RegionalShapeScore;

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
    // The tiles of one kind (a SparrowKind) in a list.
    static int kindCount(const std::vector<Sparrow*>& tiles, int kind);

    // Ascending code order, in place.
    static void orderSparrow(std::vector<Sparrow*>& tiles);
    // Exactly three tiles forming a triplet or a legal chow.
    static bool isSentence(const std::vector<Sparrow*>& tiles);
    // Removes the first n tiles of the code, in place.
    static void eraseSparrow(std::vector<Sparrow*>& tiles, int code, int n);
    // Some pair can be taken out so that the rest is one set.
    static bool isOneSentenceWithJiang(const std::vector<Sparrow*>& tiles);
    static bool isCouple(const std::vector<Sparrow*>& tiles);

protected:
    // Tiles of the code in the list.
    static int codeCount(const std::vector<Sparrow*>& tiles, int code);
    // Codes held exactly n times.
    static int codesHeld(const std::vector<Sparrow*>& tiles, int n);

private:
    static int rowCount(int row, const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                        const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);

public:
    // ---- the Changsha computer player ----
    // Decisions of a seat under the Changsha rules, from copies of its lists; nothing is kept
    // between calls. The Guobiao brain's operations of the same names hide these. These, the
    // Changsha counters below and the helpers the regional brains share (all but tilesPassing)
    // are defined in regional/AIChangsha.cpp.
    static AI* create();
    // Always yes: the player's own win test decides.
    static bool needHu(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                       const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* tile);
    // No without a kong tile, unless the drawn tile completes a declared pung.
    static bool needGang(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                         const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* drawn,
                         Sparrow* kongTile);
    static bool needChi(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                        const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* tile);
    static bool needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                         const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* tile);
    // The two hand tiles to chow the discard with, lower position first; none when no chow
    // keeps the set count.
    static std::vector<Sparrow*> getChiSparrows(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                                                const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs,
                                                Sparrow* tile);
    // A hand tile or the drawn tile; null when there is neither.
    static Sparrow* getOutSparrow(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                                  const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* drawn);

    // ---- Changsha counters ----
    // Largest number of disjoint sets (triplets, or legal chows).
    static int caculateSentenceCount(const std::vector<Sparrow*>& tiles);
    // The Changsha hand-shape score.
    static int getSparrowsMaxScore(const std::vector<Sparrow*>& tiles);
    // A pair of one 2-5-8 code.
    static bool haveJiang(const std::vector<Sparrow*>& tiles);
    // 2-5-8 tiles of the hand, 3 per pung or kong of one, 1 for the extra tile; chows add nothing.
    static int getJiangCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                             const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);
    // Codes held four times in the hand and the extra tile.
    static int getFourSparrowCount(const std::vector<Sparrow*>& hand, Sparrow* extra);
    // How well the tile fits the list: its copies, the chows it makes, the size of its kind.
    static int getSparrowScoreInArray(const std::vector<Sparrow*>& tiles, Sparrow* tile);
    // Codes held exactly twice.
    static int getDoubleCount(const std::vector<Sparrow*>& tiles);
    // Chow starts found by one greedy marking pass in list order.
    static int getSeqCount(const std::vector<Sparrow*>& tiles);

protected:
    // The discard toward the best shape: the first copy of each code in the list rated by the
    // shape score of the list without it plus terms(position, copies of its code in the list);
    // the highest rating kept, the earliest of equal ratings; null for an empty list.
    static Sparrow* bestShapeDiscard(const std::vector<Sparrow*>& tiles, RegionalShapeScore& shape,
                                     const std::function<int(size_t, int)>& terms);
    // Hand tiles passing the test, 3 per pung or kong whose first tile passes, 1 for an extra
    // tile that passes; chows add nothing.
    static int tilesPassing(bool (Sparrow::*test)() const, const std::vector<Sparrow*>& hand,
                            const std::vector<PENG*>& pungs, const std::vector<GANG*>& kongs, Sparrow* extra);
    // What the discard choice takes off a code held twice in a hand of many pairs.
    static int pairDeduction(size_t handSize, int pairs, int copies);
    // The pung decision: the pung must add a set, keep the hand's last pair of the kind
    // haveJiang looks for, and the hand must hold fewer than five pairs.
    static bool pungHelps(const std::vector<Sparrow*>& hand, Sparrow* tile,
                          bool (*pairTest)(const std::vector<Sparrow*>&));
};
