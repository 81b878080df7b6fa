#pragma once
#include <functional>
#include <vector>

#include "eng/Engine.h"
#include "tiles/ListWatcher.h"
#include "tiles/MeldKind.h"
#include "tiles/MeldList.h"
#include "tiles/TileList.h"

class Sparrow;
class CHI;
class PENG;
class GANG;
class AI;
class SeatHost;

// A seated player: the standing hand, the drawn fourteenth tile, the exposed melds in claim
// order, and the motions of its own tiles. The tiles belong to the table; the lists retain them
// and tell the player before they change.
class Player : public eng::Node, public ListWatcher {
public:
    static Player* create();
    ~Player() override;
    bool init() override;

    // ---- hand, draw and discard ----
    void reset();
    void getSparrow(Sparrow* s);
    void mo(Sparrow* s);
    // Returns s, or null (and changes nothing) when s is neither a hand tile nor the drawn tile.
    Sparrow* outSparrow(Sparrow* s);
    void orderSparrow();
    void shuffleSparrow();
    void sparrowStandUp(float elapsed);
    void showSparrow();
    void hu(Sparrow* s);
    bool isZiMoHu() const;
    void reorderHandSparrow(eng::Node* node, void* data);
    void reorderChild(Sparrow* s, int z);
    float getDistance(eng::Vec2 a, eng::Vec2 b) const;
    void addActionDelegate(SeatHost* desk);
    void removeActionDelegate();
    // The table the player sits at, every seat; null off any table.
    void setSeatHost(SeatHost* table);
    void setAI(AI* brain);

    // ---- the human's touches ----
    // The table waits for this player's discard: its standing tiles take touches.
    bool takesTileTouches() const;
    void sparrowUpdate(Sparrow* s);
    void sparrowClick(Sparrow* s, bool quiet);

    // ---- claims ----
    bool canChi(Sparrow* s);
    bool canPeng(Sparrow* s);
    bool canGang(Sparrow* s);
    eng::RefVector<CHI> getCanChiArray(Sparrow* s);
    void chi(Sparrow* claimed, Sparrow* b, Sparrow* c);
    void peng(Sparrow* s);
    void gang(Sparrow* s);

    // ---- layout ----
    eng::Vec2 getActionStartPoint() const;
    void adjustSparrows();
    void animationHandSparrow();
    float getHandPos(int k) const;
    void adjustActions();
    // Chows, pungs and kongs together.
    int meldCount() const;

    eng::RefVector<Sparrow> discards;
    float uiScale = 0;
    SeatHost* actionDelegate = nullptr;  // the table, seat 0 only: the human's discards
    SeatHost* seatHost = nullptr;        // the table, every seat: its modes and sounds
    AI* ai = nullptr;                // not owned
    bool isMan = false;
    eng::RefVector<eng::RefString> actionNames;
    int voiceIndex = 0;
    // What a scoring reads, together at the end (a seat's scoring goes on with its own).
    TileList hand;  // the standing tiles, with their codes
    MeldList<CHI> chiArray;  // the melds, with their codes
    MeldList<PENG> pengArray;
    MeldList<GANG> gangArray;
    Sparrow* drawnSparrow = nullptr;  // not retained
    Sparrow* winningSparrow = nullptr;
    int gangKind = 0;  // a KongKind
    int seat = 0;
    bool hasHu = false;
    bool isAfterGang = false;

private:
    // Nothing here is worked out from the lists ahead of time.
    void listWillChange() override {}
    bool placesAtOnce() const;
    void playSound(const char* file);
    static void setLook(Sparrow* tile, int state, bool big);
    void forEachHeldTile(const std::function<void(Sparrow*)>& f);
    int handZOrder(int k) const;
    int meldZOrder(int t, bool kong) const;
    float slotCoord(int k, int count) const;
    eng::Vec2 handLinePoint(float coord) const;
    eng::Vec2 insertSlot(int w) const;
    void layHandAround(int gap);
    void shiftTile(Sparrow* s, eng::Vec2 p);
    void insertDrawnSparrow(int w, bool higher, bool ownSlotZ);
    void mergeDrawnAfterGang();
    void layoutAfterMeld();
    bool sortHand();
    int countInHand(int code) const;
    int firstIndexOfCode(int code, int from = 0) const;
    long findPeng(int code) const;

public:
    // ---- Changsha rules ----
    // Tests on copies of the lists: they change nothing, except that isJiangJiangHu and
    // isQingYiSeHu take the drawn tile as the winning tile when none is recorded. The Guobiao
    // player's operations of the same names hide these. Everything from here on is defined in
    // regional/PlayerChangsha.cpp.
    // The win with the drawn tile when one is held, else with the offered tile.
    bool canHu(Sparrow* tile);
    bool isPengPengHu();
    bool isSevenCoupleHu();
    bool isLongSevenCoupleHu();
    bool isJiangJiangHu();
    bool isQingYiSeHu();
    bool isAllRequestPeople();

    // ---- Changsha starting-hand small wins ----
    int getFourSparrowCount();
    // 2-5-8 tiles of the hand and the drawn tile; melds are not counted.
    int getJiangCount();
    bool isQueYiSe();
    bool isLiuLiuShun();
    bool isSmallHu();
    int getGenCount();

    // ---- Changsha ready tests and the replacement kong ----
    // Waits on a 2-5-8 pair, or six pairs, or thirteen 2-5-8 tiles of the player's own.
    bool isTing(std::vector<Sparrow*> tiles);
    bool isTingAfterGang(Sparrow* tile);
    bool canBuZhang(Sparrow* tile);
    // A kong, all four tiles face up and last in the meld row, after which the player draws.
    void bu(Sparrow* tile);

    // ---- the Changsha computer player's decisions for this seat ----
    bool isChi(Sparrow* tile);
    bool isPeng(Sparrow* tile);
    bool isGang(Sparrow* tile);
    bool isHu(Sparrow* tile);
    Sparrow* getOutSparrow();
    std::vector<Sparrow*> getChiSparrow(Sparrow* tile);
    int caculateSentence();

    // ---- other tile handling ----
    // Ascending code order, in place.
    static void order(std::vector<Sparrow*>& tiles);
    void orderOutSparrow();
    // Deals a batch into the hand without making a drawn tile, then places the hand.
    void getSparrows(const std::vector<Sparrow*>& tiles);
    void removeAllChild();
    void hideSparrow();
};
