#pragma once
// The timed kick clip as the user's kicks run it: on the control record, moving the footballer
// who kicks. The preparation stops him, takes the kick direction from the stick while it is held
// (else his facing), lets the state adjust it, chooses the kind by the turn and starts the clip;
// until the ball is playable he runs onto it.

#include "game/behaviours/common/TimedKickClip.h"

class MyControlPlayer;
class MyPlayerBase;
class SoccerBall;

namespace ControlKickClip {

// The record's clip fields with the controlled footballer as the body.
KickClipRecord RecordOf(MyControlPlayer* owner);
// The footballer may kick now: no kick in the last 0.1 s and the ball playable for a pass
// (`pass`) or a shot. Else he runs onto the ball at his running speed and false.
bool ReadyOrRunOntoBall(MyControlPlayer* owner, bool pass);
// Takes desAngle and hitDir from the stick while it is held, else the facing.
void Aim(MyControlPlayer* owner);
// Stops the body and aims.
void StopAndAim(MyControlPlayer* owner);
// Chooses the kind for desAngle against the yaw (the slow pass when asked for), sets the clip's
// turn and starts it in PlayAnimation.
void StartKick(MyControlPlayer* owner, bool slowPass);
// One clip step; the kick runs at the foot's reach. False once the clip is over (EndState).
template <typename Kick>
bool Step(MyControlPlayer* owner, Kick&& kick) {
    return TimedKickClip::Step(RecordOf(owner), kick);
}
// The pass's own kick sound and the replay's snapshot request to the owner's pitch.
void PlayShotSound();
void RequestSnapshot(const MyControlPlayer* owner);
// The shot just kicked, among the match's events: aimed where the ball's course leaves the
// pitch, at the height its flight has there (on the ground when it stops short).
void ReportTheShot(const MyPlayerBase& shooter, const SoccerBall& ball);

}  // namespace ControlKickClip
