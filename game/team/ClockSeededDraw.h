#pragma once
// A draw in [min, max] through the recording random source, seeded from the clock, as every
// decision of the side draws.

#include "game/match/framework/MyRange.h"

inline float ClockSeededDraw(float min, float max) { return MyRange::GetRandomFloat(MyRange::TickSeed(), min, max); }
