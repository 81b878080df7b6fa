#pragma once
#include <string>

#include "eng/Settings.h"

// A seat's coin balance, kept in the settings store under "score_<seat>"; a seat that never
// played has 10000. Seat 0 is the human.
inline int seatCoins(int seat) {
    return eng::Settings::get().getIntegerForKey("score_" + std::to_string(seat), 10000);
}

inline void storeSeatCoins(int seat, int coins) {
    eng::Settings::get().setIntegerForKey("score_" + std::to_string(seat), coins);
}
