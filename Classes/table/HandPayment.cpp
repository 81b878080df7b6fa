/*
 * Charges each losing seat and credits the winner in the same step.
 */
#include "table/HandPayment.h"

#include <cstddef>

namespace HandPayment {

std::array<int, 4> amounts(int minimum, int points, int stake, int winner, int discarder, bool selfDrawn) {
    std::array<int, 4> seats{};
    const int full = (minimum + points) * stake;
    for (int seat = 0; seat < 4; ++seat) {
        if (seat == winner) continue;
        // Minimum 8, points 10, stake 2: discarder -36, others -16 each, winner +68; self-drawn,
        // +108.
        seats[std::size_t(seat)] = selfDrawn || seat == discarder ? -full : -minimum * stake;
        seats[std::size_t(winner)] -= seats[std::size_t(seat)];
    }
    return seats;
}

}  // namespace HandPayment
