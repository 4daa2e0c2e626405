/*
 * Starts and resets the timer at minus infinity, so the time elapsed exceeds any finite wait,
 * however early the first test comes.
 */
#include "game/match/framework/TimeRegulatorAfterFirst.h"

#include <limits>

namespace {
constexpr float kLongAgo = -std::numeric_limits<float>::infinity();
}

TimeRegulatorAfterFirst::TimeRegulatorAfterFirst(float waitTime) : WaitRegulator(waitTime, kLongAgo, true) {}

void TimeRegulatorAfterFirst::ReSetTimeRegulator() { StartAt(kLongAgo); }
