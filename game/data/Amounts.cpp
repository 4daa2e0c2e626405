/*
 * Adds a signed change to an amount in 64 bits, so the result is held between 0 and the largest
 * int instead of overflowing.
 */
#include "game/data/Amounts.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Amounts {

int Sum(int amount, int change) {
    constexpr int64_t kMost = std::numeric_limits<int>::max();
    // A negative amount counts as 0: -5 and 3 give 3.
    const int64_t sum = std::max<int64_t>(amount, 0) + change;
    if (sum < 0) {
        engine::Log::Warning("Amounts: a debit of " + std::to_string(-static_cast<int64_t>(change)) + " from " +
                             std::to_string(amount) + " is more than there is; 0 is left");
        return 0;
    }
    return static_cast<int>(sum > kMost ? kMost : sum);
}

}  // namespace Amounts
