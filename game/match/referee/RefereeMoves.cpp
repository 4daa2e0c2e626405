// The assistants' patrol along their touchlines.
#include <algorithm>

#include "game/match/pitch/SoccerPitch.h"
#include "game/match/referee/Referee.h"
#include "game/match/referee/RefereeStartSpot.h"
#include "game/match/referee/RefereeStates.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace RefereeStates {

namespace {

using engine::Vector3;

// A new run target every this many seconds.
constexpr float kRetargetTime = 0.2f;
// The assistant stops this far short of a footballer near his run target.
constexpr float kKeepOffDistance = 3.0f;

// What sets the two assistants' patrols apart.
struct Patrol {
    Vector3 ReceiveHeading;
    // The followed side defends this half.
    team_region followedHalf;
    float MinYoffset;
    float MaxYoffset;
};

// The two ranges are the two halves of the pitch's length and meet at z = 0. Heading, half and
// range belong together: changing one alone would have the assistant follow a side outside his
// range or face away from the pitch.
constexpr Patrol kTopPatrol{{1.0f, 0.0f, 0.0f}, team_region::left, GameRegion::pitchLeftBottom.z, 0.0f};
constexpr Patrol kDownPatrol{{-1.0f, 0.0f, 0.0f}, team_region::right, 0.0f, GameRegion::pitchRightTop.z};

// The z of the followed side's outfield footballer nearest its own goal line, or `otherwise`.
float LastDefenderZ(const MyPlayerBaseData& data, float otherwise) {
    // No followed side and no outfield footballer both end in the fallback. The callers pass the z
    // already in use, so the assistant then keeps his place.
    const MyPlayerBase* last = data.FollowTeam ? data.FollowTeam->GetCloestPlayerToHomeGoalExciptGK() : nullptr;
    return last ? last->Body()->Pos().z : otherwise;
}

void StartPatrol(Referee* referee, const Patrol& patrol) {
    MyPlayerBaseData& data = referee->m_dMyPlayerBaseData;
    data.ReceiveHeading = patrol.ReceiveHeading;
    data.MinYoffset = patrol.MinYoffset;
    data.MaxYoffset = patrol.MaxYoffset;
    // Cleared first, so a side followed in an earlier patrol is not kept when neither matches.
    // Looking it up on each entry picks whichever side defends the half now.
    data.FollowTeam = nullptr;
    if (referee->pitch != nullptr) {
        for (SoccerTeam* team : {referee->pitch->GetBlueTeam(), referee->pitch->GetRedTeam()}) {
            if (team->m_dSoccerTeamData.m_pTeamRegion == patrol.followedHalf) data.FollowTeam = team;
        }
    }
    const Vector3 start = RefereeStartSpot::Of(referee->Role()).position;
    data.updateTimeCommonState.ResetPeriodTime(kRetargetTime);
    // x and y stay those of the start spot for the whole patrol; later targets change z alone,
    // which keeps him on his touchline.
    data.tempBallPos = {start.x, start.y, LastDefenderZ(data, start.z)};
    referee->Body()->SetCurrentRunMode(run_mode::Arrive, data.tempBallPos);
}

void KeepPatrolling(Referee* referee) {
    MyPlayerBaseData& data = referee->m_dMyPlayerBaseData;
    Player* body = referee->Body();
    // Checked on every call, ahead of the timer, so he turns to the pitch as soon as he arrives
    // and not at the next new target.
    if (body->IfArriveDestination()) body->SetRotation(data.ReceiveHeading);
    if (!data.updateTimeCommonState.IsTimeEnd()) return;
    data.updateTimeCommonState.ReEnableRegulator();
    // Keeps him in his own half: when the last defender moves up to z = 10, the top assistant's
    // target stops at 0.
    data.tempBallPos.z = std::clamp(LastDefenderZ(data, data.tempBallPos.z), data.MinYoffset, data.MaxYoffset);
    if (const MyPlayerBase* near = referee->HasClosetPlayer(kKeepOffDistance, data.tempBallPos)) {
        const float nearZ = near->Body()->Pos().z;
        // Stops on the side he is coming from, so he need not run through the footballer. With one
        // at z = -10, an assistant at -20 gets -13 and one at -5 gets -7.
        data.tempBallPos.z = body->Pos().z < nearZ ? nearZ - kKeepOffDistance : nearZ + kKeepOffDistance;
    }
    body->SetCurrentRunMode(run_mode::Arrive, data.tempBallPos);
}

}  // namespace

void TopLeftRefereeMoves::Enter(Referee* referee) { StartPatrol(referee, kTopPatrol); }

void TopLeftRefereeMoves::Execute(Referee* referee) { KeepPatrolling(referee); }

void DownRefereeMoves::Enter(Referee* referee) { StartPatrol(referee, kDownPatrol); }

void DownRefereeMoves::Execute(Referee* referee) { KeepPatrolling(referee); }

}  // namespace RefereeStates
