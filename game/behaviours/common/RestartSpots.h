#pragma once
// Where a corner or a goal kick is taken and where its taker starts: by the end of the taking
// side (a right-region side takes its corners at the z < 0 end and its goal kicks at the z > 0
// end, a left-region side the reverse) and the side where the ball went out (x < 0 is the "top").

#include "engine/core/Vector3.h"
#include "game/match/pitch/MatchState.h"

namespace RestartSpots {

struct Spots {
    engine::Vector3 ball;
    engine::Vector3 start;
};

// The ball went out of `match` at the "top", x < 0.
bool OutAtTop(const MatchState& match);
// The corner taker's start is by the foot he crosses with.
Spots Corner(bool rightRegion, bool leftFoot, const MatchState& match);
Spots GoalKick(bool rightRegion, const MatchState& match);

}  // namespace RestartSpots
