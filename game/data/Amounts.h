#pragma once
// The one sum for every credit and debit of the user's amounts (coins, points, training cards,
// grade points, league and cup tallies): it stays within 0 and the int maximum, so no stored amount
// can wrap or turn negative. A debit is only made once its caller has seen that the amount covers
// it (a shortfall opens the store instead); one that does not is logged, and leaves 0.

namespace Amounts {

// `amount` (0 when below) plus `change` (a debit when negative), kept within 0 and the int maximum.
int Sum(int amount, int change);

}  // namespace Amounts
