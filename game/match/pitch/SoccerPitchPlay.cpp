// What the phases, the teams and the keepers ask of the controller during play.
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/Camera.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MyRange.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "game/team/SupportSpotCalculator.h"

namespace {

// A keeper's team plays the ball up to this far past the halfway line.
constexpr float kKeeperReleaseDepth = 10.0f;
// The screen margins the main referee's search aims for, in viewport units.
constexpr float kScreenNearLeft = 0.1f;
constexpr float kScreenNearRight = 0.9f;

// Line-timer waits by the new controller's line kind: attack lines 1 to 5, then defence lines 1 to
// 5. The keeper changes none.
constexpr std::array<std::array<float, 10>, 3> kLineWaits{{
    {1.0f, 0.8f, 0.7f, 0.6f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.0f},
    {1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f},
    {1.0f, 1.0f, 0.7f, 0.6f, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f},
}};

}  // namespace

// A value that is neither colour falls through to null, so callers test the result before using
// it.
SoccerTeam* SoccerPitch::TeamOf(team_color color) const {
    switch (color) {
        case team_color::red:
            return m_dSoccerPitchData.m_pRedTeam;
        case team_color::blue:
            return m_dSoccerPitchData.m_pBlueTeam;
    }
    return nullptr;
}

// The event is reported first because it reads the old phase as "from". Both phase fields are
// written before the state machine moves, so the code of the new state already finds them up to
// date. Without a state or a pitch entity the fields change and the machine stays where it is.
void SoccerPitch::ChangePitchState(pitch_state pitchState) {
    MatchState::PitchPart& phase = m_dMatchState.pitch;
    MatchEventLog::Report(
        {"phase", {{"from", PitchStateName(phase.pitchCurrentState)}, {"to", PitchStateName(pitchState)}}});
    phase.pitchPreviousState = phase.pitchCurrentState;
    phase.pitchCurrentState = pitchState;
    State<SoccerPitchEntity>* state = SoccerPitchStates::StateOf(static_cast<int>(pitchState));
    if (state != nullptr && pitchEntity_ != nullptr) pitchEntity_->GetFSM()->ChangeState(state);
}

// Exchanges everything the teams hold that belongs to a half of the pitch. These members must
// change together: a region swapped without its goals would send a side at its own goal. A second
// call puts the halves back.
void SoccerPitch::ChangeTeamRegion() {
    SoccerTeamData& red = m_dSoccerPitchData.m_pRedTeam->m_dSoccerTeamData;
    SoccerTeamData& blue = m_dSoccerPitchData.m_pBlueTeam->m_dSoccerTeamData;
    std::swap(red.m_pTeamRegion, blue.m_pTeamRegion);
    std::swap(red.m_pOpponentsGoal, blue.m_pOpponentsGoal);
    std::swap(red.m_pHomeGoal, blue.m_pHomeGoal);
    std::swap(red.m_pHomeBigExclusionArea, blue.m_pHomeBigExclusionArea);
    std::swap(red.m_pHomeSmallExclusionArea, blue.m_pHomeSmallExclusionArea);
    std::swap(red.m_pForcesFigureAssistCal, blue.m_pForcesFigureAssistCal);
    std::swap(red.m_pFigureFindWayPathFollowing, blue.m_pFigureFindWayPathFollowing);
    // Each side's grid came with the other's half: it is aimed again at the goal the side attacks.
    for (SoccerTeam* team : {m_dSoccerPitchData.m_pBlueTeam, m_dSoccerPitchData.m_pRedTeam}) {
        SoccerTeamData& d = team->m_dSoccerTeamData;
        // The calculator is built from the region, so it is made anew only after the swap. The
        // same order holds for the grid below, which needs the centre of the goal now attacked.
        d.m_pSupportSpotCalc = std::make_shared<SupportSpotCalculator>(d.m_pTeamRegion, team);
        if (d.m_pOpponentsGoal != nullptr) d.m_pForcesFigureAssistCal.CalculateH(d.m_pOpponentsGoal->Center());
    }
}

// Gives the ball to a side: the other side loses its controlling player, the two teams go to
// Attacking and Defending, and the last touch is noted. It also serves a change of player within
// one side, where no possession event is sent.
void SoccerPitch::SetControlTeam(team_color team, MyPlayerBase* controlPlayer) {
    SoccerTeam* side = TeamOf(team);
    if (side != nullptr) {
        SoccerTeam* other = side->GetOpponents();
        // Compared before the field is overwritten; afterwards the two would always be equal and
        // no change of possession would be seen.
        const bool changesSides = m_dSoccerPitchData.m_pCurrentControlTeam != team;
        m_dSoccerPitchData.m_pCurrentControlTeam = team;
        other->SetControllingPlayer(nullptr);
        side->SetControllingPlayer(controlPlayer);
        side->TeamEntity()->GetFSM()->ChangeState(SoccerTeamStates::Attacking::GetInstance());
        other->TeamEntity()->GetFSM()->ChangeState(SoccerTeamStates::Defending::GetInstance());
        if (changesSides) OpenPlayEvents::Possession(*side, controlPlayer);
    }
    m_dMatchState.pitch.lastTouchTheSoccerTeam = team;

    const Player* controlled = controlPlayer_->ControlledPlayer();
    // The rest matters only when red takes the ball from a blue side with a user whose current
    // footballer is the keeper. Each pointer is tested before the role is read through it.
    if (team != team_color::red || m_dSoccerPitchData.m_pBlueTeam->IsComputerDriven() || controlled == nullptr ||
        controlled->m_player == nullptr ||
        controlled->m_player->Role() != PlayerRole::goal_keeper) {
        return;
    }
    // The computer has won the ball from the user's keeper: the user takes the blue footballer
    // nearest the ball.
    SoccerTeam* blue = m_dSoccerPitchData.m_pBlueTeam;
    blue->CalculateClosestPlayerToBall();
    MyPlayerBase* closest = blue->m_dSoccerTeamData.m_pPlayerClosestToBall;
    if (closest != nullptr) {
        controlPlayer_->SetControlPlayer(closest->Body(), MyControlPlayerStates::RunWithoutBall::GetInstance());
    }
    if (!blue->GetMembers().empty()) {
        // The first member is taken to be the keeper. He is told to return to his common state
        // even when no nearest footballer was found for the user.
        const int keeper = blue->GetMembers().front()->ID();
        MessageDispatcher::GetInstance()->DispatchMsg(0, keeper, MessageType::Msg_ReturnCommonState);
    }
}

// Has the lines laid out for the keeper's release, announces the catch, then records possession.
// Unlike SetControlTeam it neither changes the states of the teams nor notes the last touch.
void SoccerPitch::GoalKeeperGetTheBall(team_color teamColor, MyPlayerBase* keeper) {
    SoccerTeam* team = TeamOf(teamColor);
    if (team != nullptr && !team->GetMembers().empty()) {
        MyPlayerBase* front = team->GetMembers().back();
        // The last member stands in as the controlling player while the lines are worked out; the
        // keeper replaces him further down.
        team->SetControllingPlayer(front);
        const bool attacksDown = team->m_dSoccerTeamData.m_pTeamRegion == team_region::right;
        // A side whose region is right attacks toward smaller z, so its depth is drawn between -10
        // and 0; the other side's lies between 0 and 10.
        const float z = MyRange::GetRandomFloat(MyRange::TickSeed(), attacksDown ? -kKeeperReleaseDepth : 0.0f,
                                                attacksDown ? 0.0f : kKeeperReleaseDepth);
        // The lines are laid out as if he already stood up the pitch.
        Player* body = front->Body();
        // His place is kept so that he can be put back once both teams have their lines; otherwise
        // he would be left standing at the drawn point.
        const engine::Vector3 stood = body->Pos();
        body->SetToDestation({0.0f, 0.0f, z});
        team->ForwardDribbleAttackLines(false);
        team->GetOpponents()->CalculateTeamDefendLines();
        body->SetToDestation(stood);
    }
    MessageDispatcher::GetInstance()->DispatchMsg(MessageSendTarget::Mst_Pitch, keeper ? keeper->ID() : 0,
                                                  MessageType::Msg_GoalKeeperGetTheBall);
    if (team != nullptr) {
        const bool changesSides = m_dSoccerPitchData.m_pCurrentControlTeam != teamColor;
        m_dSoccerPitchData.m_pCurrentControlTeam = teamColor;
        team->GetOpponents()->SetControllingPlayer(nullptr);
        team->SetControllingPlayer(keeper);
        if (changesSides) OpenPlayEvents::Possession(*team, keeper);
    }
}

void SoccerPitch::ResetLineUpdateTime(PlayerFourPosition position) {
    const auto kind = static_cast<size_t>(position);
    if (kind >= kLineWaits.size()) return;
    SoccerPitchData& d = m_dSoccerPitchData;
    // The order must match the columns of kLineWaits, five attack lines and then five defence
    // lines, because the loop pairs them by index.
    FlexibleTimeController* const timers[] = {
        &d.AttackLine1Reg, &d.AttackLine2Reg, &d.AttackLine3Reg, &d.AttackLine4Reg, &d.AttackLine5Reg,
        &d.DefendLine1Reg, &d.DefendLine2Reg, &d.DefendLine3Reg, &d.DefendLine4Reg, &d.DefendLine5Reg};
    for (size_t i = 0; i < kLineWaits[kind].size(); ++i) timers[i]->ResetPeriodTime(kLineWaits[kind][i]);
}

// Brings the footballers of both teams down to height zero and stops them; the referees are not
// touched.
void SoccerPitch::DoBallKickOut() {
    for (SoccerTeam* team : {m_dSoccerPitchData.m_pBlueTeam, m_dSoccerPitchData.m_pRedTeam}) {
        for (MyPlayerBase* member : team->GetMembers()) {
            member->Body()->SetPositionYzero();
            member->Body()->SetVelocity(engine::Vector3::zero());
        }
    }
}

// Leaves the match ball as the only active one by hiding the ball object of every footballer who
// has one.
void SoccerPitch::ResetBallActive() {
    m_dSoccerPitchData.m_pBall->SetObjectActivity(true);
    for (SoccerTeam* team : {m_dSoccerPitchData.m_pBlueTeam, m_dSoccerPitchData.m_pRedTeam}) {
        for (MyPlayerBase* member : team->GetMembers()) {
            if (member->Body()->bodyBall != nullptr) member->Body()->bodyBall->SetActive(false);
        }
    }
}

// Keeps the teams, the ball's place and the user's footballer for OffsideResetState, which must
// not run before this. Without a receiver the offside position keeps its earlier value.
void SoccerPitch::HasOffsideSaveState(MyPlayerBase* receiver) {
    SoccerPitchData& d = m_dSoccerPitchData;
    if (receiver != nullptr) d.m_dFoulParameter.offsidePosition = receiver->Body()->Pos();
    d.m_dFoulParameter.hasOffside = true;
    d.m_dFoulParameter.offsideReceiver = receiver;
    d.m_pBlueTeam->SavePlayerInformation();
    d.m_pRedTeam->SavePlayerInformation();
    d.ballPos = d.m_pBall->GetPosition();
    d.currentControlPlayer = controlPlayer_->ControlledPlayer();
}

void SoccerPitch::OffsideResetState() {
    SoccerPitchData& d = m_dSoccerPitchData;
    d.m_pBlueTeam->ResetPlayerInformation();
    d.m_pRedTeam->ResetPlayerInformation();
    if (!d.m_pBlueTeam->IsComputerDriven()) {
        controlPlayer_->SetControlPlayer(d.currentControlPlayer, MyControlPlayerStates::HasOffside::GetInstance());
    }
    d.m_pBall->SetPosition(d.ballPos);
    // The ball may have been saved in the air. With gravity off and its motion stopped it stays at
    // that height instead of dropping.
    if (engine::physics::PhysicsBody* body = d.m_pBall->Body()) body->SetUseGravity(false);
    d.m_pBall->StopBall();
}

// Looks for a place level with the fouler in x, shifted along z toward an edge of the screen. In
// the comparisons 0 is the left edge, 1 the right and 0.5 the middle. Without a fouler the result
// is the origin, without a camera the fouler's own place.
engine::Vector3 SoccerPitch::GetMainJudgerPosition() const {
    const MyPlayerBase* fouler = m_dSoccerPitchData.m_dFoulParameter.foulPlayer;
    if (fouler == nullptr) {
        engine::Log::Warning("SoccerPitch: no fouler for the main referee to go to");
        return engine::Vector3::zero();
    }
    const engine::Vector3 at = fouler->Body()->Pos().Flat();
    const MainCamera* mainCamera = MainCamera::GetInstance();
    const engine::Camera* camera = mainCamera ? mainCamera->Camera() : nullptr;
    if (camera == nullptr) {
        engine::Log::Warning("SoccerPitch: no match camera; the main referee goes to the fouler");
        return at;
    }
    const auto across = [&](float z) { return camera->WorldToViewport({at.x, 0.0f, z}).x; };
    // Steps along the pitch until the point is near the screen's edge, at most MaxJudgerSearchSteps.
    const auto search = [&](float step, bool towardLeft) {
        float z = at.z;
        // The step comes before the test, so the point moves at least once and may pass the margin
        // by up to one step. If the margin is not met in time, the last point tried is returned.
        for (int i = 0; i < MaxJudgerSearchSteps; ++i) {
            z += step;
            const float v = across(z);
            if (towardLeft ? v <= kScreenNearLeft : v >= kScreenNearRight) break;
        }
        return engine::Vector3{at.x, 0.0f, z};
    };
    const float b = across(at.z);
    if (b < 0.5f) {
        // A fouler at 0.3 sends the search left to 0.1 if that end of the pitch is off the screen,
        // say at -0.2. If the end shows, say at 0.05, the search goes right to 0.9 instead, so the
        // referee is not led over the end of the pitch.
        if (across(GameRegion::pitchLeftBottom.z) < 0.0f) {
            if (b > kScreenNearLeft) return search(-JudgerSearchStep, true);
        } else if (b < kScreenNearRight) {
            return search(JudgerSearchStep, false);
        }
    } else if (across(GameRegion::pitchRightTop.z) > 1.0f) {
        if (b < kScreenNearRight) return search(JudgerSearchStep, false);
    } else if (b > kScreenNearLeft) {
        return search(-JudgerSearchStep, true);
    }
    // The fouler already stands at or past the margin the search would aim for, so his own place
    // will do.
    return at;
}
