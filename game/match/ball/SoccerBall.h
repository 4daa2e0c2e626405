#pragma once
// The match ball: the component on the scene object "Soccer", riding on the object's sphere body.
// The physics does gravity, bounces and every contact; on top of it the ball adds, once per logic
// step, its own horizontal drag, a floor clamp, a rescue for a ball stuck high up, the pitch third
// and the rolling look, and in every physics step the sideways force of a curve. Kicks are capped
// at 100 m/s.
//
// The AI never simulates ahead: the predictors answer in closed form where the ball will be, when
// it crosses a line or a height, and what kick reaches a target, on one model of the ball: the
// horizontal speed falls at `drags` m/s^2 until it is 0 (the logic-step drag makes this true), the
// height follows free flight under GlobalDefine::g with bounces that keep ParamLoader::groundBounce
// of the vertical speed. No predictor returns a value that is not finite.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchState.h"

namespace engine::physics {
class PhysicsBody;
}

class SoccerBall : public engine::Component {
public:
    static constexpr int SpeedTableSize = 35;
    // Horizontal deceleration of the ball in m/s^2, in the air as on the ground.
    static constexpr float drags = 4.0f;
    // Vertical kick speed by ground speed (index: the ground speed truncated to an int).
    static const std::array<float, SpeedTableSize> Yspeeds;
    // The distance in metres a pass rolls, by its ground speed in m/s.
    static const std::array<float, SpeedTableSize> XZSpeedDis;

    SoccerBallData m_dSoccerBallData;
    // Kick speed cap in m/s.
    float m_dMaxSpeed = 100.0f;
    // The ball's bounding radius as BRadius answers it: nothing sets it, so it reads 0.
    float m_dBoundingRadius = 0.0f;
    // Air density and ball radius of the curve force.
    float p = 1.293f;
    float r = 0.1f;
    // 8/3 PI p r^3, set when the ball starts; the curve force is |w| Gtemp.
    float Gtemp = 0.0f;
    float G = 0.0f;
    bool useMa = false;
    // The curve force of the last physics step.
    engine::Vector3 Fm;
    // Horizontal speed measured in the last logic step, and what the drag took off it.
    float curretSpeed = 0.0f;
    float addForce = 0.0f;
    // (v.z, 0, -v.x) of the last horizontal velocity: drives the rolling look.
    engine::Vector3 rotateVelocity;
    // The last result of GetPositionYzero.
    engine::Vector3 ballPos;

    // --- Positions and motion ---
    static engine::Vector3 Pos() { return MatchState::Current().ball.m_vPosition; }
    engine::Vector3 OldPos() const { return MatchState::Current().ball.m_vOldPos; }
    // The ball object's position now (not the logic position).
    engine::Vector3 GetPosition() const;
    engine::Vector3 GetPositionYzero();
    // The body's velocity now; zero without a body.
    engine::Vector3 GetVelocity() const;
    // Moves the object there and makes it the logic position; the velocity stays.
    void SetPosition(const engine::Vector3& NewPos);
    void SetVelocity(const engine::Vector3& vel);
    // Stops the ball and its spin and switches the curve off.
    void StopBall();
    // Kicks with the velocity cut to m_dMaxSpeed; a running curve goes on.
    void Kick(engine::Vector3 velocity);
    // Starts a curve of strength w to the given side.
    void AddVDirRotation(float w, MagenvlisiType mType);
    // Shows or hides the ball object (while a body holds a ball of its own).
    void SetObjectActivity(bool enable);
    float BRadius() const { return m_dBoundingRadius; }
    engine::physics::PhysicsBody* Body() const { return body_; }

    // One logic step (the match loop calls it first in every step).
    void MyUpdate();

    // --- Predictors (where the ball goes on its present course) ---
    // Height after `time` seconds by the bounce model; Yspeed receives the vertical speed then.
    float GetBallYPos(float time, float& Yspeed) const;
    engine::Vector3 GetBallFutureXZPosition(float time) const;
    engine::Vector3 GetBallFuturePosition(float time) const;
    engine::Vector3 FuturePosition(float time) const { return GetBallFuturePosition(time); }
    // Where the rolling ball stops.
    engine::Vector3 GetBallStopPosition() const;
    // When and where the ball passes height y on its present flight (rising or falling); false
    // when its flight stays below y.
    bool getBallFlyingPosition(float y, bool isUping, engine::Vector3& position, float& time) const;
    // When, where and how fast the ball crosses the line z = ZPos; false when it moves away or
    // stops short (then predictPosition is where it stops).
    bool GetPositionAndVelocityAppointZPos(float ZPos, engine::Vector3& predictPosition,
                                           engine::Vector3& predictVelocity, float& time) const;
    // Where the moving ball passes a player.
    bool GetPositionAndVelocityDecideBallPosVel(const engine::Vector3& playerPos, engine::Vector3& predictPosition,
                                                engine::Vector3& predictVelocity, float& time) const;

    // --- Kick helpers ---
    // A kick of ground speed XZspeed toward destination whose height meets the destination's on
    // arrival (no lift when it stops short, or when destination lies at the ball's own spot).
    static engine::Vector3 getBallFlyingToPositionSpeed(const engine::Vector3& ballPos,
                                                        const engine::Vector3& destination, float XZspeed);
    static float GetHitBallYSpeed(float XZSpeed);
    // The ground speed that rolls the ball dist metres.
    static float GetXZPassSpeedDependDistance(float dist);
    static float GetXZMaxShootSpeed() { return 34.0f; }
    // The lift that brings the ball to to.y over the XZ distance, limited by the kick table.
    static float GetYShootSpeed(float XZspeed, const engine::Vector3& from, const engine::Vector3& to);
    // The penalty shot's velocity.
    static engine::Vector3 GetMaxSpeedShootVelocity(const engine::Vector3& from, engine::Vector3 to, float XZspeed);

protected:
    void OnCreated() override;
    // The curve force, while a curve is on.
    void OnPhysicsStep() override;

private:
    engine::physics::PhysicsBody* body_ = nullptr;
};
