/*
 * Compares telegrams with a time tolerance, so equality is not transitive: times 0, 0.2 and 0.4
 * match only between neighbours.
 */
#include "game/match/framework/Telegram.h"

#include <cmath>

bool Telegram::operator==(const Telegram& other) const {
    return sender == other.sender && receiver == other.receiver && msg == other.msg &&
           std::fabs(dispatchTime - other.dispatchTime) < smallestDelay;
}
