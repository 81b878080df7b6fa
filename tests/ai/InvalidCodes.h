#pragma once
// Codes that name no tile, as test parameters for the brain's and the scoring's refusals.
#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace invalid_codes {

// Numbers 0 and 10 to 15 of a suit row, honour and flower rows past their tiles, and codes
// outside every row.
inline const int kCodes[] = {0, 10, 15, 26, 47, 48, 56, 63, 64, 73, 79, 80, 1000, -1, -70, INT_MAX, INT_MIN};

// The code as a test name; negative codes as "minus" and the number.
inline std::string name(const ::testing::TestParamInfo<int>& info) {
    const int c = info.param;
    return c < 0 ? "minus" + std::to_string(-static_cast<long>(c)) : std::to_string(c);
}

}  // namespace invalid_codes
