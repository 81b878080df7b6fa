/*
 * Makes chow records and judges them by their three codes in sorted order; a record with an empty
 * slot is neither legal nor equal to another.
 */
#include "tiles/CHI.h"

#include <algorithm>
#include <array>

#include "tiles/Sparrow.h"

namespace {

std::array<int, 3> sortedCodes(const CHI& chow) {
    std::array<int, 3> codes{chow.first->code, chow.second->code, chow.third->code};
    std::sort(codes.begin(), codes.end());
    return codes;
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
    // Wind codes such as 52, 53 and 54 are consecutive too, so without the suit test they would
    // pass as a chow.
    if (!isComplete(*this) || !first->isXuPai()) return false;
    const std::array<int, 3> codes = sortedCodes(*this);
    return codes[1] == codes[0] + 1 && codes[2] == codes[0] + 2;
}

bool CHI::isEqualToCHI(CHI* other) const {
    if (!other || !isComplete(*this) || !isComplete(*other)) return false;
    return sortedCodes(*this) == sortedCodes(*other);
}
