/*
 * Adds an amount to a stored count, widening first, so 2147483000 + 1000 is compared as 2147484000
 * and comes back as INT_MAX.
 */
#include "table/StoredSum.h"

#include <climits>

#include "eng/Log.h"

namespace StoredSum {

int add(int stored, int amount, const char* what) {
    const long long sum = static_cast<long long>(stored) + amount;
    if (sum > INT_MAX) {
        eng::log("%s已达上限，%lld 记为 %d", what, sum, INT_MAX);
        return INT_MAX;
    }
    if (sum < INT_MIN) {
        eng::log("%s已达下限，%lld 记为 %d", what, sum, INT_MIN);
        return INT_MIN;
    }
    return static_cast<int>(sum);
}

}  // namespace StoredSum
