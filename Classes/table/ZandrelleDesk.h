#pragma once
#include "table/GameDesk.h"

// The Guobiao table. The turn flow, winds and banners build on this class.
class ZandrelleDesk : public GameDesk {
public:
    static ZandrelleDesk* create();
    bool init() override;

    int quanFeng = 0;  // prevailing wind, a wind tile code (52 to 55)
};
