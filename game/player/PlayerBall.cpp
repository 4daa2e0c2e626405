// The body and the ball: kicks with the kick lock, and the ball-reach tests.
#include <algorithm>

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/Player.h"

namespace {

// A ball above a test's height counts only while its squared speed is at most this.
constexpr float kStillBallSpeedSqr = 0.1f;
// The lowest dribble touch, whatever the touch factors.
constexpr float kSlowestTouch = 1.0f;
// The speed at which a dribble touch reaches maxdis.
constexpr float kFullReachSpeed = 10.0f;

// The ball of the body's match; none for a body outside a match.
SoccerBall* MatchBall(const Player& body) {
    const SoccerPitch* pitch = body.Pitch();
    return pitch != nullptr ? pitch->Ball() : nullptr;
}

}  // namespace

void Player::HitBall(const engine::Vector3& velocity) {
    if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(AudioType::Ball_Touch);
    if (SoccerBall* ball = MatchBall(*this)) ball->Kick(velocity);
    resetKickRegulator();
}

void Player::HitBall() {
    const float currentSpeed = GetCurrentSpeed() * k;
    HitSpeed = std::max({currentSpeed, slowestSpeed, kSlowestTouch});
    HitBall(Heading() * HitSpeed);
}

float Player::GetHitSpeed() { return std::max(GetCurrentSpeed() * k, slowestSpeed); }

bool Player::IsReadyToKick() const {
    const auto& lock = m_dPlayerData.m_pShootRegulator;
    return !lock || lock->IsTimeEnd();
}

void Player::resetKickRegulator() {
    if (m_dPlayerData.m_pShootRegulator) m_dPlayerData.m_pShootRegulator->ReEnableRegulator();
}

bool Player::BallWithin(float heightLimit, float reachSqr) const {
    const engine::Vector3 ballPos = SoccerBall::Pos();
    const SoccerBall* ball = MatchBall(*this);
    const float speedSqr = ball != nullptr ? ball->GetVelocity().SqrMagnitude() : 0.0f;
    if (ballPos.y > heightLimit && speedSqr > kStillBallSpeedSqr) return false;
    return (Pos() - ballPos).Flat().SqrMagnitude() < reachSqr;
}

float Player::DribbleReachSqr() const { return mindis + GetCurrentSpeed() / kFullReachSpeed * (maxdis - mindis); }

void Player::HoldTheBall(SoccerBall& ball, bool hold) {
    if (bodyBall != nullptr) bodyBall->SetActive(hold);
    ball.SetObjectActivity(!hold);
}

bool Player::HoldsTheBall() const { return bodyBall != nullptr && bodyBall->ActiveSelf(); }

bool Player::CanStopBall() const { return BallWithin(ParamLoader::stopBallHigh, ParamLoader::canStopBallSqr); }

bool Player::CanDribbleTurnKickBall() const {
    return IsReadyToKick() && BallWithin(ParamLoader::kickDribbleBallHigh, ParamLoader::canKickDribbleToTurnBallSqr);
}

bool Player::HasReachKickBall() const { return BallWithin(ParamLoader::kickDribbleBallHigh, DribbleReachSqr()); }

bool Player::CanDribbleKickBall() const { return IsReadyToKick() && HasReachKickBall(); }

bool Player::CanShootBall() const { return BallWithin(ParamLoader::shootBallHigh, ParamLoader::canShootBallSqr); }

bool Player::CanPassBall() const { return BallWithin(ParamLoader::passBallHigh, ParamLoader::canPassBallSqr); }

bool Player::CanStealball() const {
    const SoccerBall* ball = MatchBall(*this);
    if (ball == nullptr || !ball->Owner().IsActiveInHierarchy()) return false;
    return BallWithin(ParamLoader::stealBallHigh, ParamLoader::canStealBallSqr);
}
