#pragma once
// What the keeper's states do with his body and the ball: play a clip, the point of an offset in
// his frame, taking the ball into his hands and letting it go, keeping him on the pitch, and
// whether the shoot-out is on.

#include "engine/core/Vector3.h"
#include "game/player/AnimationType.h"

class MyPlayerBase;
class SoccerBall;

class GoalKeeperBody {
public:
    // The clip, when the body has an animation.
    static void Play(MyPlayerBase& keeper, animation_type clip);
    // His position plus the offset of his frame turned by his yaw.
    static engine::Vector3 PointOf(const MyPlayerBase& keeper, const engine::Vector3& offset);
    static SoccerBall& Ball(const MyPlayerBase& keeper);
    // The ball model in his hands shows; the match ball stops and hides.
    static void HoldTheBall(MyPlayerBase& keeper);
    // The ball model in his hands hides; the match ball shows.
    static void ReleaseTheBall(MyPlayerBase& keeper);
    // A point put back `margin` metres inside a touchline or goal line it lies beyond (x and z apart).
    static engine::Vector3 BackInsideThePitch(const engine::Vector3& point, float margin);
    // A point kept at least `margin` metres inside the touchlines and goal lines.
    static engine::Vector3 WithinThePitch(const engine::Vector3& point, float margin);
    // His match is in its penalty shoot-out.
    static bool InShootout(const MyPlayerBase& keeper);
};
