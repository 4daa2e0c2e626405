/*
 * Plays the ball for a computer-driven side, one logic step at a time. Step asks for a chaser,
 * stands down the members who chase without being chosen, sends the chosen one after the ball and,
 * once he can reach it and is ready, has him kick. The kick is picked by the match clock first and
 * by the distance to goal second. Possession is recorded after the kick, and the holding rule
 * before a whistle reads the pitch's record of the side in control.
 */
#include "game/behaviours/common/OpenPlayStandIn.h"

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using Stage = CurrentGameTimeStage;

float Draw(float min, float max) { return MyRange::GetRandomFloat(MyRange::TickSeed(), min, max); }

bool WaitingForTheWhistle(Stage stage) {
    return stage == Stage::half_time_add_time_waiting_whistle || stage == Stage::second_half_add_time_waiting_whistle ||
           stage == Stage::add_time_half_Time_waiting_whistle || stage == Stage::add_time_Second_Time_waiting_whistle;
}

bool LeftHalf(const SoccerTeam& team) { return team.m_dSoccerTeamData.m_pTeamRegion == team_region::left; }

// The left side owns negative z and the right side positive z; a ball exactly at z 0 is in neither
// half.
bool InOwnHalf(const SoccerTeam& team, float z) { return LeftHalf(team) ? z < 0.0f : z > 0.0f; }

// The side in possession keeps the ball in its own half for the whistle.
bool HeldForTheWhistle(const SoccerPitch& pitch) {
    const SoccerPitchData& match = pitch.m_dSoccerPitchData;
    // Any control colour other than red selects the blue side.
    const SoccerTeam* holding = match.m_pCurrentControlTeam == team_color::red ? match.m_pRedTeam : match.m_pBlueTeam;
    return holding != nullptr && InOwnHalf(*holding, SoccerBall::Pos().z);
}

// The member who goes for the ball, if anyone does.
MyPlayerBase* Chaser(SoccerTeam& team) {
    const SoccerPitch& pitch = *team.Pitch();
    if (SoccerPitchData::pitchCurrentState != pitch_state::GamePlaying) return nullptr;
    if (WaitingForTheWhistle(pitch.m_dSoccerPitchData.gameTimeControl.currentGameTimeStage) &&
        HeldForTheWhistle(pitch)) {
        return nullptr;
    }
    // The nearest member is worked out afresh before it is read, so the answer fits the ball's
    // present place.
    team.CalculateClosestPlayerToBall();
    return team.GetPlayerCloestToBall();
}

// The result is flat and as long as the speed, so the distance to the target affects only what
// speed the caller passes in.
Vector3 Along(const Vector3& from, const Vector3& to, float speed) { return (to - from).Flat().Normalized() * speed; }

Vector3 Shot(const MyPlayerBase& shooter, const Vector3& from, const Goal& goal) {
    constexpr float halfWidth = GameRegion::goalXEdge + OpenPlayStandIn::WideOfThePost;
    const Vector3 aim{goal.Center().x + Draw(-halfWidth, halfWidth), 0.0f, goal.Center().z};
    // A shot goes at the shooter's full speed whatever the distance, while a pass takes its speed
    // from the distance to its aim.
    return Along(from, aim, PlayerCapacitySteeringClass::GetMaxShootSpeed(shooter.Capacity().ShootPower));
}

Vector3 Pass(const SoccerTeam& team, const MyPlayerBase& passer, const Vector3& from) {
    const float depth = Draw(OpenPlayStandIn::ShortestPass, OpenPlayStandIn::LongestPass);
    const float across = Draw(GameRegion::pitchLeftBottom.x, GameRegion::pitchRightTop.x);
    // Ahead means +z for the left side and -z for the right: from z 5 with a depth of 20 the aim
    // is z 25 or z -15.
    const Vector3 aim{across, 0.0f, from.z + (LeftHalf(team) ? depth : -depth)};
    return Along(from, aim, PlayerCapacitySteeringClass::GetPassXZSpeed(passer.Capacity().PassPower, from, aim));
}

Vector3 KickOf(const SoccerTeam& team, const MyPlayerBase& kicker) {
    const Vector3 from = SoccerBall::Pos();
    // Tested before the goal distance, so no shot is taken while the clock waits, even close to
    // goal.
    if (WaitingForTheWhistle(team.Pitch()->m_dSoccerPitchData.gameTimeControl.currentGameTimeStage)) {
        return OpenPlayStandIn::IntoOwnHalf(team, from);
    }
    const Goal& goal = *team.OpponentsGoal();
    const float rangeSq = OpenPlayStandIn::ShootingRange * OpenPlayStandIn::ShootingRange;
    // Squares are compared, so the limit is 900; a ball exactly 30 m away is passed, not shot.
    if (Vector3::SqrDistance(from.Flat(), goal.Center().Flat()) < rangeSq) return Shot(kicker, from, goal);
    return Pass(team, kicker, from);
}

}  // namespace

Vector3 OpenPlayStandIn::IntoOwnHalf(const SoccerTeam& team, const Vector3& from) {
    // Half the x pulls the ball toward the middle. For the left side, a ball at x 20, z 15 is
    // aimed at x 10, z -10: a run of -10 and -25, about 26.9 m, which sets the speed.
    const Vector3 target{from.x * 0.5f, 0.0f, LeftHalf(team) ? -OwnHalfDepth : OwnHalfDepth};
    const Vector3 run = (target - from).Flat();
    return run.Normalized() * SoccerBall::GetXZPassSpeedDependDistance(run.Magnitude());
}

void OpenPlayStandIn::Step(SoccerTeam& team) {
    if (!team.IsComputerDriven()) return;
    MyPlayerBase* chaser = Chaser(team);
    // Done before the return for no chaser, so earlier chasers also stop when nobody is to go for
    // the ball. Only members in the pursuit mode are touched.
    for (MyPlayerBase* member : team.GetMembers()) {
        Player& body = *member->Body();
        if (member != chaser && body.GetCurrentRunMode() == run_mode::PursuitBall) {
            body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
        }
    }
    if (chaser == nullptr) return;
    Player& body = *chaser->Body();
    // The mode is set only on a change, so a chase under way is not started again at each step.
    if (body.GetCurrentRunMode() != run_mode::PursuitBall)
        body.SetCurrentRunMode(run_mode::PursuitBall, Vector3::zero());
    if (!body.CanStealball() || !body.IsReadyToKick()) return;
    body.HitBall(KickOf(team, *chaser));
    team.Pitch()->SetControlTeam(team.Color(), chaser);
}
