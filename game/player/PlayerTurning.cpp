// The body's facing: turns at once, and the gradual turn toward the destination yaw that MyUpdate
// makes, at most m_dMaxTurnRate degrees per second with a dead band of 3 degrees.
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/Player.h"

namespace {

// Closer than this to the destination yaw, the body does not turn.
constexpr float kTurnDeadBand = 3.0f;

}  // namespace

// Adds one full turn to a negative yaw, so -90 reads as 270; other values pass through unchanged.
float Player::Angle() const {
    const float yaw = GetTransform().Yaw();
    return yaw < 0.0f ? yaw + 360.0f : yaw;
}

// Yaw 0 faces along +z and 90 along +x, hence sine for x and cosine for z. The result has unit
// length and lies flat.
engine::Vector3 Player::RockHeading(float angle) {
    const float radians = angle * engine::Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

engine::Vector3 Player::RockHeading() { return RockHeading(MatchState::Current().player.rockPara.angle); }

// Not a plain getter: it also refreshes the facing kept in the turning record.
engine::Vector3 Player::Heading() {
    m_dPlayerData.m_pRotatePara.heading = RockHeading(Angle());
    return m_dPlayerData.m_pRotatePara.heading;
}

engine::Quaternion Player::Rotation() const { return GetTransform().Rotation(); }

void Player::SetRotation(const engine::Quaternion& rotation) { GetTransform().SetRotation(rotation); }

// Returns the yaw that would face the heading without turning the body. The angle is added to the
// current yaw and not wrapped, so 20 degrees added to a yaw of 350 gives 370.
float Player::TurnTowards(const engine::Vector3& heading) {
    const float yaw = Angle();
    m_dPlayerData.m_pRotatePara.heading = RockHeading(yaw);
    return yaw + VectorCal::GetAngleBetweenVec3(m_dPlayerData.m_pRotatePara.heading, heading);
}

// The destination is set along with the transform; otherwise the next RotateDeltaTime would turn
// the body back toward its old destination.
void Player::SetRotation(const engine::Vector3& heading) {
    const float yaw = TurnTowards(heading);
    m_dPlayerData.m_pRotatePara.SetDestRotation(yaw);
    GetTransform().SetYaw(yaw);
}

void Player::SetRotation(float angle) {
    m_dPlayerData.m_pRotatePara.SetDestRotation(angle);
    GetTransform().SetYaw(angle);
}

void Player::SetRotation() { SetRotation(Match().player.rockPara.angle); }

// The difference points from the body to the ball, so it serves as a heading without being
// normalised here.
void Player::SetRotationToBall() { SetRotation(SoccerBall::Pos() - Pos()); }

// Sets only the destination; the transform stays as it is until RotateDeltaTime moves it.
void Player::RotateToTheRotation(const engine::Vector3& heading) {
    m_dPlayerData.m_pRotatePara.SetDestRotation(TurnTowards(heading));
}

void Player::RotateToTheRotation() { RotateToTheRotation(Match().player.rockPara.angle); }

void Player::RotateToTheRotation(float destAngle) { m_dPlayerData.m_pRotatePara.SetDestRotation(destAngle); }

void Player::RotateToBall() { RotateToTheRotation(SoccerBall::Pos() - Pos()); }

// Makes one step of the turn. At 500 degrees per second and a dt of 0.02 the limit is 10 degrees,
// so a body at yaw 90 with destination 120 goes to 100, 110 and then 120.
void Player::RotateDeltaTime(float dt) {
    const PlayerRotatePara& turning = m_dPlayerData.m_pRotatePara;
    const float currentRotation = Angle();
    // The dead band compares the yaws as they stand, not wrapped.
    if (std::fabs(currentRotation - turning.destAngle) < kTurnDeadBand) return;
    const float maxRotation = turning.m_dMaxTurnRate * dt;
    // The difference is brought into the half-turn range first, so that its sign gives the
    // direction to turn.
    const float rotate = MathCal::ChangeAngleIn180(turning.destAngle - currentRotation);
    const bool within = -maxRotation < rotate && rotate < maxRotation;
    // A remainder under the limit is taken whole, so the body lands on the destination and does
    // not swing past it.
    GetTransform().SetYaw(currentRotation + (within ? rotate : (rotate > 0.0f ? maxRotation : -maxRotation)));
}
