#pragma once
// The seated player under the Zhuanzhuan rules: the Hebei rules without thirteen orphans, a
// ready test or bonus hands. A hand wins with any pair and sets or with seven pairs; there are
// no chows. Operations of the same names as the base player's hide them.
#include "tiles/Player.h"

class ZZAI;

class ZZPlayer : public Player {
public:
    // The two-phase creation, with the brain set.
    static ZZPlayer* create(ZZAI* brain);

    bool canChi(Sparrow* s);
    bool canPeng(Sparrow* s);
    bool canGang(Sparrow* s);
    // With the tile s, which must be given.
    bool canHu(Sparrow* s);
    int getGenCount();

    // No without a brain.
    bool isPeng(Sparrow* s);
    // From the standing hand and the drawn tile alone.
    Sparrow* getOutSparrow();
    void setAI(ZZAI* brain);

    ZZAI* zzAI = nullptr;  // not owned
};
