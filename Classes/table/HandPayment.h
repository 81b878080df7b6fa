#pragma once
#include <array>

// The coins a won hand moves, by seat: stake B per point, room minimum S and the winner's points F
// (patterns plus flowers). A self-drawn win takes (S + F)·B from each other seat; a win on a
// discard takes (S + F)·B from the discarder and S·B from each of the other two. The four always
// sum to zero.
namespace HandPayment {

std::array<int, 4> amounts(int minimum, int points, int stake, int winner, int discarder, bool selfDrawn);

}  // namespace HandPayment
