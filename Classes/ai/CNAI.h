#pragma once
// The Guobiao computer brain: one per seat, created and kept by the table. It chooses the seat's
// discard (on the discard worker thread) and its chow, pung and kong claims (on the main
// thread), and counts sets and tiles for the win test. A brain is used by one thread at a time;
// its search takes no reference count and creates no engine object.
#include <initializer_list>
#include <vector>

#include "ai/AI.h"
#include "ai/ShapeEvaluator.h"
#include "tiles/TileCounts.h"

class CNAI : public AI {
public:
    static CNAI* create();
    CNAI() = default;
    ~CNAI() override;
    bool init();

    // ---- counters ----
    // Largest number of disjoint sets (legal chows or three of one code) in the list.
    static int caculateSentenceCount(const std::vector<Sparrow*>& tiles);
    // The same count for callers that already hold the hand as tile counts (the win test).
    static int caculateSentenceCount(const TileCounts& tiles);
    // Every tile of the hand, the melds and the extra tiles (null ones are skipped) has a code
    // some tile has. Otherwise logs one line naming the caller and the first code that names no
    // tile: the decisions and the scoring refuse such input and change nothing.
    static bool holdsOnlyTiles(const char* caller, const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                               const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs,
                               std::initializer_list<const Sparrow*> extra);
    // The log line of a refusal, for callers that find the code themselves; returns false.
    static bool refuseCode(const char* caller, int code);
    // Distinct thirteen-orphan kinds present, 0 to 13.
    static int getShiSanYaoCount(const std::vector<Sparrow*>& tiles);
    // Distinct honours plus the best knitted number count.
    static int getBuKaoCount(const std::vector<Sparrow*>& tiles);
    // Honour tiles in the hand, 3 per honour pung or kong, 1 for an honour extra tile.
    static int getZiCount(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                          const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* extra);
    // Tiles of one kind; these hide the base's five-list forms.
    static int getTiaoCount(const std::vector<Sparrow*>& tiles);
    static int getTongCount(const std::vector<Sparrow*>& tiles);
    static int getWanCount(const std::vector<Sparrow*>& tiles);
    static int getFengCount(const std::vector<Sparrow*>& tiles);
    static int getJianCount(const std::vector<Sparrow*>& tiles);

    // ---- hand evaluation, against the melds in meldContext ----
    // How good a hand of tiles in ascending code order is; larger is better.
    float getSparrowsMaxScore(const std::vector<Sparrow*>& tiles);
    float getPengSparrowScore(Sparrow* tile);
    // Reads only the chow's first tile, which must be its lowest.
    float getChiSparrowScore(CHI* chow);

    // ---- decisions; hands are in ascending code order, without the drawn tile ----
    Sparrow* getOutSparrow(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                           const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* drawn);
    // The two hand tiles to chow the tile with, in hand order, or none.
    std::vector<Sparrow*> getChiSparrows(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                                         const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs,
                                         Sparrow* tile);
    bool needChi(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows,
                 const std::vector<GANG*>& kongs, Sparrow* tile);
    bool needPeng(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows,
                  const std::vector<GANG*>& kongs, Sparrow* tile);
    bool needGang(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows,
                  const std::vector<GANG*>& kongs, Sparrow* drawn, Sparrow* tile);

    // The melds an evaluation takes as made: declared chows (and a chow under consideration),
    // declared pungs (the discard choice adds each kong as a pung; a pung decision adds the pung
    // under consideration). Plain lists: filling them on the worker changes no count.
    struct MeldContext {
        std::vector<CHI*> chiList;
        std::vector<PENG*> pengList;
        void reset();
    };

    int menFeng = 0;  // the seat wind of the player served, 0 until the first hand
    // The prevailing wind, copied in by the table at every hand start: the discard search reads
    // it on its worker thread, where nothing of the table may be read.
    int quanFeng = 0;
    MeldContext meldContext;

private:
    static constexpr int kMaxKongs = 4;

    void fillContext(const std::vector<PENG*>& pungs, const std::vector<CHI*>& chows);
    MeldTally contextTally() const;
    float evaluate(const TileCounts& tiles);
    float chowBefore(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                     const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs, Sparrow* tile);
    std::vector<Sparrow*> chooseChiSparrows(const std::vector<Sparrow*>& hand, const std::vector<PENG*>& pungs,
                                            const std::vector<CHI*>& chows, const std::vector<GANG*>& kongs,
                                            Sparrow* tile);

    // Records the brain owns, so that no search creates one: a pung per declared kong for the
    // discard choice, and the chow or pung a claim decision considers.
    PENG* kongPungs[kMaxKongs] = {};
    CHI* consideredChow = nullptr;
    PENG* consideredPung = nullptr;
    ShapeEvaluator evaluator;
};
