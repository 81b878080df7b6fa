/*
 * Compares chows by their sorted codes, so the legality and equality tests do not depend on which
 * slot holds which tile. Both tests make sure the slots are filled first, because sorting reads
 * through all three pointers.
 */
#include "tiles/CHI.h"

#include <algorithm>
#include <array>

#include "tiles/Sparrow.h"

namespace {

// Without a sort's branches: the brain asks it of every chow it weighs.
std::array<int, 3> sortedCodes(const CHI& chow) {
    const int a = chow.first->code, b = chow.second->code, c = chow.third->code;
    const int low = std::min({a, b, c}), high = std::max({a, b, c});
    // The middle code is the sum less both ends: 7, 5, 6 sum to 18, and 18 - 5 - 7 = 6.
    return {low, a + b + c - low - high, high};
}

bool isComplete(const CHI& chow) {
    return chow.first && chow.second && chow.third;
}

}  // namespace

CHI* CHI::create() {
    return eng::createAndInit<CHI>();
}

bool CHI::init() {
    return true;
}

bool CHI::isLegal() const {
    if (!isComplete(*this) || !first->isXuPai()) return false;
    const std::array<int, 3> codes = sortedCodes(*this);
    return codes[1] == codes[0] + 1 && codes[2] == codes[0] + 2;
}

bool CHI::isEqualToCHI(CHI* other) const {
    if (!other || !isComplete(*this) || !isComplete(*other)) return false;
    return sortedCodes(*this) == sortedCodes(*other);
}
