#include "game/match/framework/TimeRegulatorAfterFirst.h"

#include <limits>

#include "game/match/framework/LogicClock.h"

namespace {
constexpr float kLongAgo = -std::numeric_limits<float>::infinity();
}

TimeRegulatorAfterFirst::TimeRegulatorAfterFirst(float waitTime) : WaitRegulator(waitTime, kLongAgo, true) {}

bool TimeRegulatorAfterFirst::IsTimeEnd() const { return IsOverAt(LogicClock::LogicTime); }

void TimeRegulatorAfterFirst::ReEnableRegulator() { StartAt(LogicClock::LogicTime); }

void TimeRegulatorAfterFirst::ReSetTimeRegulator() { StartAt(kLongAgo); }
