#pragma once
// The header under a corner's cross, one procedure for the computer's receiver and the user's:
// the side he heads with, where the flight comes down through his head's height, the run there,
// the wait, the clip, the contact (live, measured and recorded; in a replay, as recorded) and the
// drop back to the ground. Each caller lends the values of his own record for the step and keeps
// what differs: how the body moves into the clip and back, and what follows the header.

#include "engine/core/Vector3.h"
#include "game/player/AnimationType.h"
#include "game/player/BehaviourPhases.h"
#include "game/player/WitchSide.h"

namespace engine {
class Object;
}
class FlexibleTimeController;
class MyPlayerBase;
class Player;
class SoccerBall;
class SoccerPitch;

namespace CornerHeader {

// The values the header works on, kept in the owner's record.
struct Work {
    CatchBallCommonStates& phase;
    FlexibleTimeController& timer;
    FlexibleTimeController& rePredict;
    bool& reachable;
    float& waitTime;
    float& ballReachTime;
    engine::Vector3& ballReachPos;
    engine::Vector3& runTo;
    engine::Vector3& moveOffset;
    // The side he heads with and what goes with it; he faces the touchline the cross comes from,
    // 270 degrees toward -x, 90 toward +x.
    WitchSide& side;
    float& facing;
    animation_type& clip;
    float& reachAniTime;
    float& afterAniTime;
    engine::Vector3& aniOffset;
    engine::Object*& headPoint;
};

// How the owner's body moves into the clip and back to the ground, and where his head is without
// a head point.
class Moves {
public:
    virtual void IntoTheHeader() = 0;
    virtual void DropBack(const engine::Vector3& velocity) = 0;
    virtual engine::Vector3 HeadWithoutPoint() const = 0;

protected:
    ~Moves() = default;
};

enum class Step { Going, GivenUp, Finished };

// The header's first phase, the re-prediction armed and the side chosen by the ball's side of the
// pitch and the end the header's side defends.
void Begin(Work& work, bool defendsTheRightHalf, const Player& body);

// One step of the header. GivenUp: the flight never comes down through his head's height;
// Finished: he is back on the ground (each step from then on).
Step Execute(Work& work, Player& body, MyPlayerBase& header, SoccerBall* ball, SoccerPitch* pitch, Moves& moves);

}  // namespace CornerHeader
