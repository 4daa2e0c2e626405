#include "game/team/StandInTaker.h"

#include <array>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"

namespace {

using engine::Vector3;
using Restart = StandInTaker::Restart;

constexpr int kWaitsBeforeKick = 2;

// The computer's taker: his own wait, then his clip up to the kick, then the rest of the clip.
struct Delays {
    std::array<float, kWaitsBeforeKick> beforeKick;
    float afterKick;
};

Delays DelaysOf(Restart restart) {
    using A = AnimationPara;
    switch (restart) {
        case Restart::Corner:
            return {{2.0f, A::CornerBallLReachTime}, A::CornerBallLOverTime};
        case Restart::FreeKick:
            return {{1.0f, A::IdleShootReachTime}, A::IdleShootBeginNextAnimationTime - A::IdleShootReachTime};
        case Restart::Penalty:
            return {{3.0f, A::IdleShootReachTime}, 0.0f};
    }
    return {{0.0f, 0.0f}, 0.0f};
}

// A penalty is shot along the ground at this speed, aimed across this half width of the goal
// line (a little wider than the goal, so that some shots miss), into the net behind the line.
constexpr float kPenaltyShotSpeed = 20.0f;
constexpr float kPenaltyAimHalfWidth = 4.5f;
constexpr float kPenaltyAimBehindLine = 1.0f;

Vector3 ShootAtGoal(const SoccerTeam& team, const Vector3& from) {
    const float lineZ = team.OpponentsGoal()->GoalFaceZPos();
    const float aimX = MyRange::GetRandomFloat(MyRange::TickSeed(), -kPenaltyAimHalfWidth, kPenaltyAimHalfWidth);
    const Vector3 target{aimX, 0.0f, lineZ + (lineZ > 0.0f ? kPenaltyAimBehindLine : -kPenaltyAimBehindLine)};
    return (target - from).Flat().Normalized() * kPenaltyShotSpeed;
}

// The kick that rolls the ball into the side's own half, 10 m deep and halfway to the pitch's long
// axis.
constexpr float kOwnHalfDepth = 10.0f;

Vector3 IntoOwnHalf(const SoccerTeam& team, const Vector3& from) {
    const bool leftHalf = team.m_dSoccerTeamData.m_pTeamRegion == team_region::left;
    const Vector3 target{from.x * 0.5f, 0.0f, leftHalf ? -kOwnHalfDepth : kOwnHalfDepth};
    const Vector3 run = (target - from).Flat();
    return run.Normalized() * SoccerBall::GetXZPassSpeedDependDistance(run.Magnitude());
}

int TakerID(const SoccerTeam& team) {
    const MyPlayerBase* taker = team.m_dSoccerTeamData.teamServer;
    return taker ? taker->ID() : 0;
}

void Kick(SoccerTeam& team, Restart restart) {
    SoccerPitch* pitch = team.Pitch();
    SoccerBall* ball = pitch->Ball();
    const Vector3 from = ball->GetPosition();
    ball->Kick(restart == Restart::Penalty ? ShootAtGoal(team, from) : IntoOwnHalf(team, from));
    if (restart != Restart::Penalty) return;
    MessageDispatcher& dispatcher = *MessageDispatcher::GetInstance();
    if (const MyPlayerBase* keeper = team.GetOpponents()->m_dSoccerTeamData.m_pGoalKeeper) {
        dispatcher.DispatchMsg(0, keeper->ID(), MessageType::Msg_GamePenaltiesHasShoot);
    }
    dispatcher.DispatchMsg(0, pitch->m_dSoccerPitchData.pitchEntity->ID(), MessageType::Msg_GamePenaltiesHasShoot);
}

}  // namespace

void StandInTaker::Start(SoccerTeamEntity& entity, Restart restart) {
    Data& data = entity.m_dSoccerTeamEntityData.standInTaker;
    data.restart = restart;
    data.step = 0;
    data.timer.ResetPeriodTime(DelaysOf(restart).beforeKick[0]);
}

void StandInTaker::Stop(SoccerTeamEntity& entity) { entity.m_dSoccerTeamEntityData.standInTaker.step = -1; }

void StandInTaker::Step(SoccerTeamEntity& entity) {
    Data& data = entity.m_dSoccerTeamEntityData.standInTaker;
    SoccerTeam& team = entity.Team();
    if (data.step < 0 || !data.timer.IsTimeEnd()) return;
    const Delays delays = DelaysOf(data.restart);
    if (data.step < kWaitsBeforeKick) {
        ++data.step;
        if (data.step < kWaitsBeforeKick) {
            data.timer.ResetPeriodTime(delays.beforeKick[static_cast<size_t>(data.step)]);
            return;
        }
        Kick(team, data.restart);
        data.timer.ResetPeriodTime(delays.afterKick);
        // A penalty's end is the pitch's to judge.
        if (data.restart == Restart::Penalty) data.step = -1;
        return;
    }
    SoccerPitch* pitch = team.Pitch();
    data.step = -1;
    MessageDispatcher::GetInstance()->DispatchMsg(TakerID(team), pitch->m_dSoccerPitchData.pitchEntity->ID(),
                                                  MessageType::Msg_HasKickedOff);
}
