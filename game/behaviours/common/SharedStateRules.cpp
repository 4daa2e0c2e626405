/*
 * Small rules for turning, braking, chance, sound and movement that the behaviour states call so
 * that they all decide alike. Most are plain calculations on their arguments; braking is the
 * exception, as its rate is kept in the player's record between the start and the later steps.
 */
#include "game/behaviours/common/SharedStateRules.h"

#include <cmath>

#include "game/match/framework/MathCal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

constexpr int kPitchPlane = 2;

}  // namespace

// The raw angle is brought into the signed range, so a difference of 270 degrees becomes a turn of
// -90, the short way to the left.
float SharedStateRules::SignedTurn(const engine::Vector3& heading, const engine::Vector3& direction) {
    return MathCal::ChangeAngleIn180(VectorCal::GetAngleBetweenVec3(heading, direction));
}

// The side of the turn does not matter, and exactly 90 degrees is not yet a back kick.
bool SharedStateRules::IsBackKick(float turnAngle) { return std::fabs(turnAngle) > turnAngleEdge; }

// Both edges belong to the smaller turn: 70 gives none, 100 a right turn, -100 a left turn, 130
// still a right turn and 150 a back turn.
std::optional<TurnType> SharedStateRules::DribbleTurnOf(float turnAngle) {
    const float size = std::fabs(turnAngle);
    if (size <= ParamLoader::dribbleLeftOrRightAngle) return std::nullopt;
    if (size <= ParamLoader::dribbleBackAngle) return turnAngle > 0.0f ? TurnType::turnRight : TurnType::turnLeft;
    return TurnType::turnBack;
}

// A turn of 150 becomes -210, which ends in the same facing; zero and negative turns pass through
// unchanged.
float SharedStateRules::CounterClockwise(float turnAngle) { return turnAngle > 0.0f ? turnAngle - 360.0f : turnAngle; }

engine::Vector3 SharedStateRules::FootPoint(const MyPlayerBase& player, const engine::Vector3& ballOffset) {
    return player.Pos() + VectorCal::TurnVec3WithAngle(ballOffset, player.Body()->Angle(), kPitchPlane);
}

// Braking from 6 m/s over 1.5 s stores 4 m/s² against the motion. The braking time must not be
// zero.
void SharedStateRules::StartDeceleration(MyPlayerBase& player, const engine::Vector3& velocity, float brakingTime) {
    player.m_dMyPlayerBaseData.decelerate = -velocity / brakingTime;
}

// Takes off one update's share and does not stop at zero, so the caller has to end the braking
// when its time is up.
void SharedStateRules::Decelerate(MyPlayerBase& player) {
    Player* body = player.Body();
    body->SetVelocity(body->GetVelocity() +
                      player.m_dMyPlayerBaseData.decelerate * player.Match().pitch.updateTime);
}

// The comparison is strict, so a probability of zero never passes.
bool SharedStateRules::ProbabilityTest(float probability) {
    return MyRange::GetRandomFloat(MyRange::TickSeed(), 0.0f, 1.0f) < probability;
}

void SharedStateRules::PlaySound(AudioType sound) {
    if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(sound);
}

// Call it every step until it returns true. On arrival it leaves the run mode alone, so the caller
// chooses what he does next.
bool SharedStateRules::RunTowardsBallTo(MyPlayerBase& player, const engine::Vector3& point) {
    if (engine::Vector3::SqrDistance(player.Pos(), point) <= ParamLoader::arriveDisRadiusSqr) return true;
    player.Body()->SetCurrentRunMode(run_mode::ArriveTowardsBall, point);
    return false;
}

void SharedStateRules::SendToSelf(const MyPlayerBase& player, MessageType msg) {
    SoccerTeam::SendToPlayer(&player, msg, player.ID());
}

bool SharedStateRules::DefendsTheRightHalf(const MyPlayerBase& player) {
    return player.Team()->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
}
