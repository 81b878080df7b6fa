/*
 * Checks how one hand's coins move between the four seats, from the room's minimum, the points,
 * the stake and who won on whose tile.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "table/HandPayment.h"

namespace {

struct PaymentCase {
    const char* name;
    int minimum, points, stake, winner, discarder;
    bool selfDrawn;
    std::array<int, 4> expected;
};

TEST(HandPayment, MovesCoinsAsTheRuleSays) {
    // Room 8 with 10 points on a discard: the discarder pays (8 + 10) x 100 = 1800, the other two
    // 8 x 100 = 800 each, and the winner takes 3400.
    const PaymentCase cases[] = {
        {"room 0, self-drawn, 10 points", 0, 10, 100, 0, 0, true, {3000, -1000, -1000, -1000}},
        {"room 8, on a discard, 10 points", 8, 10, 100, 0, 1, false, {3400, -1800, -800, -800}},
        {"room 0, on a discard: the others pay nothing", 0, 6, 100, 2, 1, false, {0, -600, 600, 0}},
        {"room 4, a computer seat wins on the human's discard", 4, 12, 1000, 3, 0, false, {-16000, -4000, -4000, 24000}},
        {"room 8, self-drawn by seat 1, stake 20000", 8, 8, 20000, 1, 1, true, {-320000, 960000, -320000, -320000}},
    };
    for (const PaymentCase& c : cases) {
        const std::array<int, 4> got = HandPayment::amounts(c.minimum, c.points, c.stake, c.winner, c.discarder, c.selfDrawn);
        EXPECT_EQ(got, c.expected) << c.name;
        EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0), 0) << c.name;
    }
}

}  // namespace
