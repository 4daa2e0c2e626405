// The footballers a side names for its roles: controller, receiver, taker, the keeper's possession
// and winning the ball, with the tackle and slide tests.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"

namespace {

// A carrier this far from the ball (squared, flat) or slower than this (m/s) loses a tackle at once.
constexpr float kCarrierOutOfTouchSqr = 4.0f;
constexpr float kCarrierStandingSpeed = 1.0f;
// A high ball can be won only when its squared speed is at most this.
constexpr float kStillBallSpeedSqr = 0.1f;

}  // namespace

// A computer-driven side searches its way to attack at once when a different footballer takes the
// ball, and re-enables the regulator of that search. Naming the same carrier again skips this, and
// null just clears the carrier.
void SoccerTeam::SetControllingPlayer(MyPlayerBase* plyr) {
    SoccerTeamData& d = m_dSoccerTeamData;
    // The test compares with the previous carrier, so it has to run before the new one is stored.
    if (IsComputerDriven() && plyr != nullptr && plyr != d.m_pControllingPlayer) {
        FindBestWayToAttack(plyr->Pos());
        d.m_pFigureFindWayUpdateTime.ReEnableRegulator();
    }
    d.m_pControllingPlayer = plyr;
    if (plyr != nullptr && Pitch() != nullptr) Pitch()->ResetLineUpdateTime(plyr->FourPosition());
}

// The last two of the member list take the roles: with 11 members, index 9 receives and index 10
// controls. With a single member there is a controller but no receiver, and passing false clears
// both. The fields are written directly, so the attack search and line update of
// SetControllingPlayer do not run.
void SoccerTeam::SetIsServeTeam(bool serve) {
    SoccerTeamData& d = m_dSoccerTeamData;
    d.isServeTeam = serve;
    const size_t count = d.m_pPlayers.size();
    d.m_pReceivingPlayer = serve && count >= 2 ? d.m_pPlayers[count - 2] : nullptr;
    d.m_pControllingPlayer = serve && count >= 1 ? d.m_pPlayers[count - 1] : nullptr;
}

// All flags are cleared first, so at most one member is marked as server. A negative index is the
// way to have none; an index past the end also ends with none, after a warning.
void SoccerTeam::SetServer(int index) {
    SoccerTeamData& d = m_dSoccerTeamData;
    for (MyPlayerBase* member : d.m_pPlayers) member->SetIsServer(false);
    d.teamServer = nullptr;
    if (index < 0) return;
    if (index >= MemberCount()) {
        engine::Log::Warning("SoccerTeam: no server at list index " + std::to_string(index));
        return;
    }
    d.teamServer = d.m_pPlayers[static_cast<size_t>(index)];
    d.teamServer->SetIsServer(true);
}

// Turns the pointer into a list index for the overload above; a footballer outside the list clears
// the server through index -1.
void SoccerTeam::SetServer(MyPlayerBase* Server) {
    const std::vector<MyPlayerBase*>& members = m_dSoccerTeamData.m_pPlayers;
    const auto found = std::find(members.begin(), members.end(), Server);
    if (found == members.end()) {
        engine::Log::Warning("SoccerTeam: the taker named is not in the side; no server");
        SetServer(-1);
        return;
    }
    SetServer(static_cast<int>(found - members.begin()));
}

void SoccerTeam::SetServeReceiver(int index) {
    SoccerTeamData& d = m_dSoccerTeamData;
    for (MyPlayerBase* member : d.m_pPlayers) member->SetIsServeReceiver(false);
    d.m_pReceivingPlayer = nullptr;
    SetRerveReceiverNotClear(index);
}

// Unlike SetServeReceiver this leaves earlier flags standing, so several members can be marked
// while m_pReceivingPlayer names only the latest. A bad index changes nothing.
void SoccerTeam::SetRerveReceiverNotClear(int index) {
    if (index < 0) return;
    if (index >= MemberCount()) {
        engine::Log::Warning("SoccerTeam: no receiver at list index " + std::to_string(index));
        return;
    }
    SoccerTeamData& d = m_dSoccerTeamData;
    d.m_pReceivingPlayer = d.m_pPlayers[static_cast<size_t>(index)];
    d.m_pReceivingPlayer->SetIsServeReceiver(true);
}

void SoccerTeam::SetGoalKeeperControlBall() {
    SoccerTeamData& d = m_dSoccerTeamData;
    d.m_pGoalKeeperGetTheBall = true;
    ForgetThePendingPassAndShot();
    SendToPlayer(d.m_pPlayerStealing, MessageType::Msg_ReturnCommonState);
    // Against a computer side's keeper the opposing carrier is sent back by message; otherwise the
    // footballer the user steers is put straight into running without the ball.
    if (IsComputerDriven()) {
        if (GetOpponents() != nullptr) SendToPlayer(GetOpponents()->GetControllingPlayer(), MessageType::Msg_ReturnCommonState);
        return;
    }
    MyControlPlayer* user = Pitch() != nullptr ? Pitch()->m_dSoccerPitchData.m_pControlledPlayer : nullptr;
    if (user != nullptr && user->GetFSM() != nullptr) {
        user->GetFSM()->ChangeState(MyControlPlayerStates::RunWithoutBall::GetInstance());
    }
}

// The argument is ignored: the winner is whoever is closest to the ball after a fresh calculation,
// which must therefore precede the read of m_pPlayerClosestToBall.
void SoccerTeam::StealSuccessful(MyPlayerBase*) {
    CalculateClosestPlayerToBall();
    MyPlayerBase* const winner = m_dSoccerTeamData.m_pPlayerClosestToBall;
    if (Pitch() != nullptr) {
        ForgetThePendingPassAndShot();
        Pitch()->SetControlTeam(Color(), winner);
    }
    // The supporter is picked last, once control has been handed to the winner.
    SetSupportingPlayer(GetBestSupportingAttacker());
}

void SoccerTeam::ForgetThePendingPassAndShot() {
    if (Pitch() != nullptr) {
        GameFoulPara& foul = Pitch()->m_dSoccerPitchData.m_dFoulParameter;
        foul.hasOffside = false;
        foul.offsideReceiver = nullptr;
    }
    // Both sides are cleared, since a steal or a keeper's catch ends the pending pass or shot of
    // either; a side without opponents yields a null entry here.
    for (SoccerTeam* side : {this, GetOpponents()}) {
        if (side == nullptr) continue;
        side->m_dSoccerTeamData.passAwaitingReception = false;
        side->m_dSoccerTeamData.shotOnTargetInPlay = false;
        for (MyPlayerBase* member : side->GetMembers()) member->m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = nullptr;
    }
}

bool SoccerTeam::CanStealBallSuccess(const MyPlayerBase* stealPlayer, const MyPlayerBase* controlPlayer) const {
    const SoccerBall* ball = Pitch() != nullptr ? Pitch()->Ball() : nullptr;
    if (stealPlayer == nullptr || controlPlayer == nullptr || ball == nullptr) return false;
    if (!ball->Owner().IsActiveInHierarchy()) return false;
    const engine::Vector3 ballPos = SoccerBall::Pos();
    // Height alone does not rule out a tackle: a ball above the limit is refused only while it
    // moves faster than about 0.32 m/s, the root of 0.1.
    if (ballPos.y > ParamLoader::stealBallHigh && ball->GetVelocity().SqrMagnitude() > kStillBallSpeedSqr) return false;
    // Reach is measured on the ground, so the ball's height does not count against the tackler.
    const engine::Vector3 flatBall = ballPos.Flat();
    if (engine::Vector3::SqrDistance(stealPlayer->Pos(), flatBall) > ParamLoader::canStealBallSqr) return false;
    // Abilities are not compared here. A carrier 2.5 m from the ball gives 6.25, above 4, and
    // loses it; one 1 m away running at 3 m/s goes on to the comparison below.
    if (engine::Vector3::SqrDistance(controlPlayer->Pos(), flatBall) > kCarrierOutOfTouchSqr ||
        controlPlayer->Body()->GetCurrentSpeed() < kCarrierStandingSpeed) {
        return true;
    }
    return PlayerCapacitySteeringClass::CanStealBallSuccess(stealPlayer, controlPlayer, ballPos);
}

// The footballer's own inclination is asked first, then the ball's height, then a distance band
// whose two ends both count as in range. The carrier plays no part.
bool SoccerTeam::HasNecessaryToSliddingBall(const MyPlayerBase* stealPlayer, const MyPlayerBase*) const {
    const engine::Vector3 ballPos = SoccerBall::Pos();
    if (!PlayerCapacitySteeringClass::GetPlayerWantToSlidingBallProbability(stealPlayer, ballPos)) return false;
    if (ballPos.y > ParamLoader::slidingBallMaxHigh) return false;
    // The ball keeps its height here, unlike in the tackle test, so a raised ball measures as
    // farther away.
    const float distanceSqr = engine::Vector3::SqrDistance(stealPlayer->Pos(), ballPos);
    return distanceSqr >= ParamLoader::slidingBallMinSqr && distanceSqr <= ParamLoader::slidingBallMaxSqr;
}
