#include "game/match/framework/TimeRegulatorAfterFirst.h"

#include <limits>

#include "game/match/pitch/SoccerPitchData.h"

namespace {
constexpr float kLongAgo = -std::numeric_limits<float>::infinity();
}

TimeRegulatorAfterFirst::TimeRegulatorAfterFirst(float waitTime) : WaitRegulator(waitTime, kLongAgo, true) {}

bool TimeRegulatorAfterFirst::IsTimeEnd() const { return IsOverAt(SoccerPitchData::LogicTime); }

void TimeRegulatorAfterFirst::ReEnableRegulator() { StartAt(SoccerPitchData::LogicTime); }

void TimeRegulatorAfterFirst::ReSetTimeRegulator() { StartAt(kLongAgo); }
