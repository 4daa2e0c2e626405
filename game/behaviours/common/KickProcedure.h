#pragma once
// The computer's kick, shared by the pass, the shot and the set pieces: the kicker stops and
// picks his kick by the turn from his heading to the ball's velocity (the record's shootSpeed):
// over 90 degrees a back kick turning the long way, counter-clockwise, else a front kick, which for
// a pass slower than 10 m/s is the pass clip that turns him toward it; standing kinds when he was
// slower than 0.1 m/s. The clip then runs on the timed kick clip.

#include "game/player/BehaviourPhases.h"

class MyPlayerBase;
class Player;

namespace KickProcedure {

// A front pass slower than this (squared, m/s) turns with the pass clip.
inline constexpr float SlowPassSpeedSqr = 100.0f;

// Stops the body; its speed before.
float Stop(Player& body);
// Starts the kick toward the record's shootSpeed; the phase becomes PlayAnimation.
void Start(MyPlayerBase& player, float speedBefore, bool isPass);
// Starts a front kick without a turn, whatever the ball's way (a penalty's aim is drawn at the
// kick).
void StartWithoutTurn(MyPlayerBase& player, float speedBefore);

}  // namespace KickProcedure
