/*
 * Makes an autoreleased pung record with empty slots, or null when the allocation fails.
 */
#include "tiles/PENG.h"

PENG* PENG::create() {
    PENG* pung = new (std::nothrow) PENG();
    if (pung) pung->autorelease();
    return pung;
}
