/*
 * Moves the ball on two clocks that meet in m_dSoccerBallData.m_vVelocity. MyUpdate copies the
 * object's position into the match's logic position and writes a reduced velocity back to the
 * body, while OnPhysicsStep pushes the body sideways as long as useMa is on. Kick seeds the shared
 * vector, AddVDirRotation turns the push on, and StopBall or the pitch edge turns it off.
 * OnCreated has to run first: it finds the body and computes Gtemp, without which a curve has no
 * force.
 */
#include "game/match/ball/SoccerBall.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/Region.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"

namespace {

// Lower than this squared speed, a ball high up counts as stuck on a net or the goal frame.
constexpr float kStuckSpeedSqr = 0.1f;
constexpr float kStuckHeight = 2.0f;
constexpr engine::Vector3 kRescueVelocity{1.5f, 0.0f, 1.5f};
constexpr float kRescueHeight = 1.2f;
// A curve ends this close to a touchline or goal line.
constexpr float kCurveEdge = 0.2f;
// The visual spin of a curving ball, degrees per physics step.
constexpr float kCurveSpin = 20.0f;
// Degrees of rolling turn per metre per second and second.
constexpr float kRollingLook = 200.0f;

const Region& PlayingArea() {
    static const Region area(GameRegion::pitchLeftBottom, GameRegion::pitchRightTop);
    return area;
}

// Also true for a ball already outside the pitch, since each test is one-sided.
bool NearPitchEdge(const engine::Vector3& pos) {
    return pos.x < GameRegion::pitchLeftBottom.x + kCurveEdge || pos.x > GameRegion::pitchRightTop.x - kCurveEdge ||
           pos.z < GameRegion::pitchLeftBottom.z + kCurveEdge || pos.z > GameRegion::pitchRightTop.z - kCurveEdge;
}

// A ball exactly on a boundary belongs to the lower third, because both tests include equality.
int ThirdOf(float z) {
    if (z <= GameRegion::region2Left) return 1;
    if (z <= GameRegion::region3Left) return 2;
    return 3;
}

}  // namespace

// A missing body is only logged, so the methods that use body_ check it themselves. Both logic
// positions start equal, which gives the ball no displacement before its first step.
void SoccerBall::OnCreated() {
    body_ = Owner().Get<engine::physics::PhysicsBody>();
    if (body_ == nullptr) engine::Log::Error("SoccerBall: the object \"" + Owner().Name() + "\" has no sphere body");
    m_dSoccerBallData = SoccerBallData{};
    MatchState::BallPart& logic = MatchState::Current().ball;
    logic.m_vOldPos = logic.m_vPosition = GetPosition();
    m_dSoccerBallData.m_vVelocity = GetVelocity();
    Gtemp = GlobalDefine::PI * 8.0f * p * r * r * r / 3.0f;
}

engine::Vector3 SoccerBall::GetPosition() const { return GetTransform().Position(); }

engine::Vector3 SoccerBall::GetPositionYzero() {
    ballPos = GetPosition().Flat();
    return ballPos;
}

engine::Vector3 SoccerBall::GetVelocity() const { return body_ ? body_->Velocity() : engine::Vector3::zero(); }

// The previous logic position becomes the old one, so a placed ball shows the jump as its last
// movement until MyUpdate shifts the pair again.
void SoccerBall::SetPosition(const engine::Vector3& NewPos) {
    MatchState::BallPart& logic = MatchState::Current().ball;
    logic.m_vOldPos = logic.m_vPosition;
    logic.m_vPosition = NewPos;
    GetTransform().SetPosition(NewPos);
}

void SoccerBall::SetVelocity(const engine::Vector3& vel) {
    if (body_) body_->SetVelocity(vel);
}

void SoccerBall::StopBall() {
    SetVelocity(engine::Vector3::zero());
    if (body_) body_->SetAngularVelocity(engine::Vector3::zero());
    useMa = false;
}

// Taken by value, so the cut never reaches the caller's vector. Storing the result gives
// OnPhysicsStep a direction even before the next MyUpdate measures one.
void SoccerBall::Kick(engine::Vector3 velocity) {
    VectorCal::Truncate(velocity, m_dMaxSpeed);
    m_dSoccerBallData.m_vVelocity = velocity;
    SetVelocity(velocity);
}

// The sign of w is dropped; the side comes from mType alone. With the default p and r, Gtemp is
// about 0.0108, so w = 100 gives a force of about 1.08.
void SoccerBall::AddVDirRotation(float w, MagenvlisiType mType) {
    m_dSoccerBallData.currentMaType = mType;
    G = std::fabs(w) * Gtemp;
    useMa = true;
}

void SoccerBall::SetObjectActivity(bool enable) { Owner().SetActive(enable); }

void SoccerBall::MyUpdate() {
    MatchState& match = MatchState::Current();
    const float dt = match.pitch.updateTime;
    if (body_) body_->SetAngularVelocity(engine::Vector3::zero());

    MatchState::BallPart& logic = match.ball;
    logic.m_vOldPos = logic.m_vPosition;
    logic.m_vPosition = GetPosition();
    // The clamped height goes to the logic position and the object alike, so the two stay equal.
    if (logic.m_vPosition.y < 0.0f) {
        logic.m_vPosition.y = 0.1f;
        GetTransform().SetPosition(logic.m_vPosition);
    }
    logic.ballRegion = ThirdOf(logic.m_vPosition.z);

    const engine::Vector3 position = GetPosition();
    // The squared limit of 0.1 means about 0.32 m/s. The rescue keeps x and z, and it comes before
    // the drag so that the velocity read below is the one just given.
    if (GetVelocity().SqrMagnitude() < kStuckSpeedSqr && position.y > kStuckHeight && PlayingArea().Inside(position)) {
        GetTransform().SetPosition({position.x, kRescueHeight, position.z});
        SetVelocity(kRescueVelocity);
    }

    // A reference to the shared vector: this refreshes the course a curve works from. It keeps the
    // speed from before the drag.
    engine::Vector3& velocity = m_dSoccerBallData.m_vVelocity;
    velocity = GetVelocity().Flat();
    curretSpeed = velocity.Magnitude();
    // The horizontal axis at right angles to the course: a ball moving at (0, 0, 5) turns about
    // (5, 0, 0), by 20 degrees when dt is 0.02.
    rotateVelocity = {velocity.z, rotateVelocity.y, -velocity.x};
    GetTransform().Rotate(rotateVelocity * (dt * kRollingLook), engine::Space::World);

    // The drag is capped at the speed itself, so it can stop the ball but never reverse it: at 10
    // m/s with dt 0.05 it takes off 0.2 and leaves 9.8. Below the threshold the whole horizontal
    // part goes, which avoids dividing by a speed near zero. The vertical speed is untouched in
    // both cases.
    if (curretSpeed > GlobalDefine::velocityMinFloat) {
        addForce = std::min(curretSpeed, drags * dt);
        SetVelocity(GetVelocity() - velocity * (addForce / curretSpeed));
    } else {
        SetVelocity(GetVelocity() - velocity);
    }
}

void SoccerBall::OnPhysicsStep() {
    if (!useMa || body_ == nullptr) return;
    Fm = engine::Vector3::zero();
    const MagenvlisiType side = m_dSoccerBallData.currentMaType;
    if (side != MagenvlisiType::MT_null) {
        engine::Vector3& u = m_dSoccerBallData.m_vVelocity;
        // Normalizing makes the force depend on G alone and not on the ball's speed.
        u = u.Flat().Normalized();
        // The force is perpendicular to the course: for u = (0, 0, 1), MT_left pushes toward +x
        // and the other side toward -x.
        Fm = side == MagenvlisiType::MT_left ? engine::Vector3{G * u.z, 0.0f, -G * u.x}
                                             : engine::Vector3{-G * u.z, 0.0f, G * u.x};
    }
    body_->AddForce(Fm);
    GetTransform().Rotate(engine::Vector3::up(), kCurveSpin, engine::Space::World);
    // Tested after the force, so the step that reaches the edge still gets its push and the next
    // one gets none.
    if (NearPitchEdge(GetPosition())) useMa = false;
}
