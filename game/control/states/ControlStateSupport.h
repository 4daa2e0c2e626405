#pragma once
// What the user-control states share: the controlled footballer's entity and side, the tutorial
// match's gate on the buttons, the run modes they set, and the pitch's lines.

#include "engine/core/Vector3.h"
#include "game/match/framework/MessageType.h"
#include "game/match/pitch/PitchSubStates.h"
#include "game/player/AnimationType.h"

class MyControlPlayer;
class MyPlayerBase;
class Player;
class SoccerTeam;
struct Telegram;
struct TutorialParameter;

namespace ControlStateSupport {

MyPlayerBase* EntityOf(const MyControlPlayer* owner);
SoccerTeam* TeamOf(const MyControlPlayer* owner);
// The pitch state of the owner's match is the tutorial match.
bool InTutorial(const MyControlPlayer* owner);
// Outside the tutorial match always; inside it only at `step`, which then sets `flag`.
bool TutorialAllows(const MyControlPlayer* owner, GameTutorialSubStates step, bool TutorialParameter::*flag);
// The body stands still: run mode AppointVel with velocity zero.
void StandStill(MyControlPlayer* owner);
// The body keeps the velocity set: run mode AppointVel with that velocity.
void MoveAt(MyControlPlayer* owner, const engine::Vector3& velocity);
// The ball's ground distance to the body, squared.
float BallDistanceSqr(const MyControlPlayer* owner);
// The stick's first touch runs the body by the stick, its end stands him still; false for other
// telegrams.
bool StickRunMode(MyControlPlayer* owner, MessageType msg);
// The pass strength A's click carries: its hold time over its longest, 0 to 1.
float PassStrength(const Telegram& clickedA);
// A's hold shows, fills (hold time over its longest) and hides the pass bar over the body; false
// for other telegrams.
bool PassBarMessage(MyControlPlayer* owner, const Telegram& msg);
// Puts the body back within `margin` metres beyond the lines.
void KeepNearThePitch(MyControlPlayer* owner, float margin);
// Plays a clip on the body when it has an animation controller.
void PlayClip(Player& body, animation_type clip);
// While the stick is held the body turns toward it.
void FaceTheStick(Player& body);
// The taker reports the restart taken (Msg_HasKickedOff to the pitch entity); play starts.
void TellThePitchPlayStarts(const MyPlayerBase& taker);
// The body position plus an offset of the body's own frame, turned by its yaw.
engine::Vector3 TurnedOffset(const MyControlPlayer* owner, const engine::Vector3& offset);

}  // namespace ControlStateSupport
