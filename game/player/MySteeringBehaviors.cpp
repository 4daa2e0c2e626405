// Setting the modes up, the speed limit, and the velocity updates of the steering.
#include "game/player/MySteeringBehaviors.h"

#include "engine/core/Transform.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// The quick arrive runs at the mean of the slow dribble and the sprint, times 1.5.
constexpr float kQuickArriveFactor = 1.5f / 3.0f;

// Gives null when there is no entity or the entity has no team, so a mode can be set up before a
// body has either.
MyPlayerBase* ClosestPlayerTo(MyPlayerBase* myself) {
    SoccerTeam* team = myself != nullptr ? myself->Team() : nullptr;
    return team != nullptr ? team->GetPitchClosestPlayer(myself) : nullptr;
}

}  // namespace

// The speed kind is still Null here, so SetSpeeds only copies the four speeds and the starting
// limit has to be set by hand. The kind stays Null afterwards, until a run mode asks for a run
// speed.
MySteeringBehaviors::MySteeringBehaviors(const PlayerCapacity& playerCapacity, Player* player) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    d.m_Player = player;
    SetSpeeds(playerCapacity);
    d.m_dCurrentMaxSpeedRun = d.m_dMaxSpeedRunWithoutBall;
}

void MySteeringBehaviors::SetSpeeds(const PlayerCapacity& playerCapacity) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    d.m_dMaxSpeedRunWithBall = playerCapacity.MaxSpeedDribble;
    d.m_dSlowSpeedRunWithBall = playerCapacity.SlowSpeedDribble;
    d.m_dMaxSpeedRunWithoutBall = playerCapacity.MaxSpeedRun;
    d.m_dSlowSpeedRunWithoutBall = playerCapacity.SlowSpeedRun;
    // Applies the kind in force again, so that the limit takes its number from the new speeds. A
    // sprint kind goes through the stamina check once more and may come out slow. Walking is
    // stored under the kind Null, so its limit is left as it is.
    if (d.m_pCurrentSpeedType != SpeedType::Null) SetCurrentMaxSpeed(false, d.m_pCurrentSpeedType);
}

void MySteeringBehaviors::SetRunModePara(run_mode currentRunMode, const RunModeParam& Param,
                                         const Vector3& currentVelocity) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    // Taken over before the switch, so even a mode that ends in the default branch leaves the
    // steering with the body's velocity.
    d.m_dCurrentVelocity = currentVelocity;
    SpeedType type = SpeedType::Null;
    switch (currentRunMode) {
        // Param is not read for this mode. The target, the deceleration and RunQuick are used as
        // they stand in runModePara_Arrive, so the caller must fill them in before this call.
        case run_mode::Arrive: {
            RunModePara_Arrive& arrive = d.runModePara_Arrive;
            d.collisionAvoidanceUpdateTime.ReSetTimeRegulator();
            arrive.myself = d.m_Player != nullptr ? d.m_Player->m_player : nullptr;
            arrive.CloestPlayer = ClosestPlayerTo(arrive.myself);
            arrive.cloestPlayerFoundAt = engine::Transform::ChangeCount();
            // Has to come before the quick limit, because it writes both the limit and the kind.
            // The quick arrive then replaces only the number, and the kind stays
            // SlowSpeedRunWithoutBall, so it does not count as a sprint.
            SetCurrentMaxSpeed(false, SpeedType::SlowSpeedRunWithoutBall);
            if (arrive.RunQuick) {
                // The factor comes to 0.5: a slow dribble of 4 m/s and a sprint of 8 m/s give a
                // limit of (4 + 8) * 0.5 = 6 m/s.
                d.m_dCurrentMaxSpeedRun =
                    (d.m_dSlowSpeedRunWithBall + d.m_dMaxSpeedRunWithoutBall) * kQuickArriveFactor;
            }
            // Leaves before the shared call at the end, where `type` is still Null and would wipe
            // the kind just set.
            return;
        }
        case run_mode::Seek:
            d.collisionAvoidanceUpdateTime.ReSetTimeRegulator();
            // Copies the whole parameter struct, so the nearest player and its change count must
            // be written after it or they would be overwritten. If Param holds another
            // alternative, the earlier target and entity stay in use.
            if (const auto* seek = std::get_if<RunModePara_Seek>(&Param)) d.runModePara_Seek = *seek;
            d.runModePara_Seek.CloestPlayer = ClosestPlayerTo(d.runModePara_Seek.myself);
            d.runModePara_Seek.cloestPlayerFoundAt = engine::Transform::ChangeCount();
            type = SpeedType::MaxSpeedRunWithoutBall;
            break;
        case run_mode::PursuitBall:
            // Takes only the ball from Param; other pursuit parameters keep their values.
            if (const auto* pursuit = std::get_if<RunModePara_Pursuit>(&Param))
                d.runModePara_Pursuit.ball = pursuit->ball;
            type = SpeedType::SlowSpeedRunWithoutBall;
            break;
        case run_mode::Dribble:
            // runQuick is read from the stored dribble parameters, so it must be set before the
            // mode is. A quick dribble is still only a request, which SetCurrentMaxSpeed may lower
            // to the slow one.
            type = d.runModePara_Dribble.runQuick ? SpeedType::MaxSpeedRunWithBall : SpeedType::SlowSpeedRunWithBall;
            break;
        case run_mode::Walk:
            if (const auto* walk = std::get_if<RunModePara_Walk>(&Param)) d.runModePara_Walk = *walk;
            type = SpeedType::Walk;
            break;
        // `type` stays Null here and for the idle modes: the kind is cleared, while the last limit
        // keeps its number.
        case run_mode::RockControl:
            if (const auto* rock = std::get_if<RunModePara_RockControl>(&Param)) d.runModePara_RockControl = *rock;
            break;
        case run_mode::Idle:
        case run_mode::IdleTowardsBall:
            break;
        // Returns instead of breaking, so other modes change neither the limit nor its kind.
        default:
            return;
    }
    SetCurrentMaxSpeed(false, type);
}

// Without a body or a sprint budget the answer is false, so a sprint asked for then becomes the
// slow run of the same sort.
bool MySteeringBehaviors::CanMaxRunning() const {
    const Player* player = m_dMySteeringBehaviorsData.m_Player;
    return player != nullptr && player->m_dPlayerData.m_pTimeController &&
           player->m_dPlayerData.m_pTimeController->CanMaxRunning();
}

void MySteeringBehaviors::SetCurrentMaxSpeed(bool downCurrentSpeed, SpeedType speedType) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    // Steps a sprint down within its own pair, with or without the ball. Slow kinds and Null,
    // which includes walking, pass through unchanged, so repeating the call does no harm.
    if (downCurrentSpeed) {
        if (d.m_pCurrentSpeedType == SpeedType::MaxSpeedRunWithoutBall) {
            d.m_pCurrentSpeedType = SpeedType::SlowSpeedRunWithoutBall;
            d.m_dCurrentMaxSpeedRun = d.m_dSlowSpeedRunWithoutBall;
        } else if (d.m_pCurrentSpeedType == SpeedType::MaxSpeedRunWithBall) {
            d.m_pCurrentSpeedType = SpeedType::SlowSpeedRunWithBall;
            d.m_dCurrentMaxSpeedRun = d.m_dSlowSpeedRunWithBall;
        }
        return;
    }
    // The budget is asked only when a sprint is wanted; a request for a slow speed skips the
    // check.
    const bool sprint =
        (speedType == SpeedType::MaxSpeedRunWithBall || speedType == SpeedType::MaxSpeedRunWithoutBall) &&
        CanMaxRunning();
    switch (speedType) {
        case SpeedType::MaxSpeedRunWithBall:
        case SpeedType::SlowSpeedRunWithBall:
            // Stores the kind that was granted, not the one asked for, so a refused sprint is
            // recorded as a slow run and kind and limit stay a matching pair.
            d.m_pCurrentSpeedType = sprint ? SpeedType::MaxSpeedRunWithBall : SpeedType::SlowSpeedRunWithBall;
            d.m_dCurrentMaxSpeedRun = sprint ? d.m_dMaxSpeedRunWithBall : d.m_dSlowSpeedRunWithBall;
            break;
        case SpeedType::MaxSpeedRunWithoutBall:
        case SpeedType::SlowSpeedRunWithoutBall:
            d.m_pCurrentSpeedType = sprint ? SpeedType::MaxSpeedRunWithoutBall : SpeedType::SlowSpeedRunWithoutBall;
            d.m_dCurrentMaxSpeedRun = sprint ? d.m_dMaxSpeedRunWithoutBall : d.m_dSlowSpeedRunWithoutBall;
            break;
        case SpeedType::Walk:
            d.m_dCurrentMaxSpeedRun = ParamLoader::WalkSpeedToPitch;
            // Null keeps the walk limit out of reach of SetSpeeds and of the step-down above,
            // which both act on run kinds only.
            d.m_pCurrentSpeedType = SpeedType::Null;
            break;
        case SpeedType::Null:
            d.m_pCurrentSpeedType = SpeedType::Null;
            break;
    }
}

void MySteeringBehaviors::TruncateVelocity() {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    d.m_dCurrentSpeed = d.m_dCurrentVelocity.Magnitude();
    if (d.m_dCurrentSpeed > d.m_dCurrentMaxSpeedRun) {
        // Scales all three components alike, so the direction is kept: (6, 0, 8) has speed 10, and
        // under a limit of 5 it is multiplied by 0.5 to (3, 0, 4). With a limit of zero or more,
        // the test above also rules out dividing by zero.
        d.m_dCurrentVelocity *= d.m_dCurrentMaxSpeedRun / d.m_dCurrentSpeed;
    }
}

Vector3 MySteeringBehaviors::DoArriveWork(const Vector3& position) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    RunModePara_Arrive& arrive = d.runModePara_Arrive;
    d.m_dCurrentVelocity += Arrive(arrive.target, arrive.deceleration, position);
    // CollisionAvoidance takes CloestPlayer by reference, so a scan can replace the stored player
    // for later steps.
    d.m_dCurrentVelocity +=
        CollisionAvoidance(arrive.myself, position, arrive.CloestPlayer, arrive.cloestPlayerFoundAt);
    // Comes after both forces, so that the push away from another player cannot carry the body
    // over its limit.
    TruncateVelocity();
    return d.m_dCurrentVelocity;
}

Vector3 MySteeringBehaviors::DoSeekWork(const Vector3& position) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    RunModePara_Seek& seek = d.runModePara_Seek;
    d.m_dCurrentVelocity += Seek(seek.target, position);
    d.m_dCurrentVelocity += CollisionAvoidance(seek.myself, position, seek.CloestPlayer, seek.cloestPlayerFoundAt);
    // As in the arrive, the limit is applied once to the sum of the pull to the target and the
    // avoidance push.
    TruncateVelocity();
    return d.m_dCurrentVelocity;
}

// Adds the pursuit force alone, with no avoidance push. The sum is not cut to the limit here, and
// m_dCurrentSpeed keeps its earlier value.
Vector3 MySteeringBehaviors::DoPursuitBallWork(const Vector3& position) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    d.m_dCurrentVelocity += Pursuit(d.runModePara_Pursuit.ball, position);
    return d.m_dCurrentVelocity;
}

Vector3 MySteeringBehaviors::DoWalkWork(const Vector3& position) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    d.m_dCurrentVelocity += Walk(position);
    // Cuts to the walk limit that SetRunModePara set for this mode.
    TruncateVelocity();
    return d.m_dCurrentVelocity;
}

Vector3 MySteeringBehaviors::DoDribbleWork(float deltatime) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    // Assigns where the modes above add, so nothing of the velocity handed over at set-up carries
    // on into the dribble.
    d.m_dCurrentVelocity = Dribble(d.runModePara_Dribble.player, deltatime);
    return d.m_dCurrentVelocity;
}

Vector3 MySteeringBehaviors::DoRockControlWork(float deltatime) {
    MySteeringBehaviorsData& d = m_dMySteeringBehaviorsData;
    const RunModePara_RockControl& rock = d.runModePara_RockControl;
    // He counts as dribbling when his team's controlling player is his own role entity. A missing
    // team or body makes it false.
    const bool isDrribling = rock.myTeam != nullptr && rock.player != nullptr &&
                             rock.myTeam->GetControllingPlayer() == rock.player->m_player;
    d.m_dCurrentVelocity = RockControl(rock.player, isDrribling, deltatime);
    return d.m_dCurrentVelocity;
}
