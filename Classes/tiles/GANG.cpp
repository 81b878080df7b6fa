/*
 * Makes an autoreleased kong record with four empty slots, or null when the allocation fails.
 */
#include "tiles/GANG.h"

GANG* GANG::create() {
    GANG* kong = new (std::nothrow) GANG();
    if (kong) kong->autorelease();
    return kong;
}
