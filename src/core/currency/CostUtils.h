#pragma once

#include <cmath>

namespace Core::CostUtils {

/// Cuts a cost down to its leading digit: 1234.5 becomes 1000.
inline int GetRoundedCostAt(float rawCost) {
    int divisor = 1;
    for (int rest = static_cast<int>(rawCost); rest >= 10; rest /= 10)
        divisor *= 10;
    return static_cast<int>(std::floor(rawCost / static_cast<float>(divisor))) * divisor;
}

} // namespace Core::CostUtils
