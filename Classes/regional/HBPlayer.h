#pragma once
// The seated player under the Hebei rules: no chows; a hand wins with any pair and sets, seven
// pairs or thirteen orphans; the ready test tries every tile kind; the bonus-hand tests name the
// special hands. Operations of the same names as the base player's hide them: a caller holds
// this type to reach them. W below is the hand with the tile under test s, which must be given;
// A is W with the first three tiles of every pung and kong.
#include <vector>

#include "tiles/Player.h"
#include "tiles/TileCounts.h"

class HBAI;

class HBPlayer : public Player {
public:
    // The two-phase creation, with the brain set.
    static HBPlayer* create(HBAI* brain);

    // ---- claims and the win ----
    bool canChi(Sparrow* s);
    bool canPeng(Sparrow* s);
    bool canGang(Sparrow* s);
    bool canHu(Sparrow* s);
    // Some tile of the 34 kinds would complete the standing hand.
    bool canTing();
    int getGenCount();

    // ---- the brain ----
    // No without a brain.
    bool isPeng(Sparrow* s);
    Sparrow* getOutSparrow();
    void setAI(HBAI* brain);

    // ---- bonus hands, asked of a hand canHu accepts ----
    bool isMenQing(Sparrow* s);
    bool isPengPengHu(Sparrow* s);
    bool isDaDiaoChe(Sparrow* s);
    bool isQingYiSe(Sparrow* s);
    // Winds and one suit; dragons neither count nor hinder.
    bool isHunYiSe(Sparrow* s);
    bool isQingFeng(Sparrow* s);
    bool isYiTiaoLong(Sparrow* s);
    // The white, red and green dragons stand in for a 1-2-3 chow.
    bool isHuaLong(Sparrow* s);
    bool isQiDui(Sparrow* s);
    bool isHunQiDui(Sparrow* s);
    bool isQingQiDui(Sparrow* s);
    bool isDanHaoQiDui(Sparrow* s);
    bool isShuangHaoQiDui(Sparrow* s);
    bool isSanHaoQiDui(Sparrow* s);
    // The terminals and winds once each, one dragon doubled.
    bool isShiSanYao(Sparrow* s);
    bool isZhuaWu(Sparrow* s);

    HBAI* hbAI = nullptr;  // not owned

private:
    bool winsWith(const TileCounts& w) const;
    std::vector<Sparrow*> handWith(Sparrow* s) const;  // W
    std::vector<Sparrow*> allTiles(Sparrow* s) const;  // A
};
