/*
 * Works on the pitch it is given and keeps no state of its own, so what matters is what the caller
 * has already set. The serving side must be settled before a restart is announced, control is
 * given or the restart is reported, and the taker before HandOver and ReportRestart. The side is
 * read in two ways, from the pitch's m_pServeTeam for telegrams and from the blue side's serve
 * flag elsewhere, and the two must agree.
 */
#include "game/match/pitch/PitchPhaseSteps.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/Region.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"

namespace {

using engine::Vector3;

// The kick-off clip's ball offset is given for a taker facing +z; he faces -x.
constexpr float kKickOffTakerTurn = -90.0f;
constexpr int kPitchPlane = 2;

}  // namespace

SoccerPitch& PitchPhaseSteps::PitchOf(SoccerPitchEntity* entity) { return *entity->m_dSoccerPitchEntityData.pitch; }

void PitchPhaseSteps::TellTeam(const SoccerTeam* team, MessageType msg) {
    MessageDispatcher::GetInstance()->DispatchMsg(0, team->TeamEntity()->ID(), msg);
}

void PitchPhaseSteps::TellReferee(const Player* referee, MessageType msg) {
    // An official may be missing, or have no m_player to address; the telegram is then dropped,
    // while a side's telegram needs its entity to exist.
    if (referee != nullptr && referee->m_player != nullptr) {
        MessageDispatcher::GetInstance()->DispatchMsg(0, referee->m_player->ID(), msg);
    }
}

void PitchPhaseSteps::TellServingSideFirst(const SoccerPitch& pitch, MessageType msg) {
    const SoccerTeam* serving = pitch.m_dSoccerPitchData.m_pServeTeam;
    TellTeam(serving, msg);
    TellTeam(serving->GetOpponents(), msg);
}

Vector3 PitchPhaseSteps::KickOffSpot() {
    // The clip's offset is turned with the taker before it is added, so that the ball lies at the
    // same place relative to him as in the clip.
    return GameRegion::kickOffBallPos +
           VectorCal::TurnVec3WithAngle(AnimationPara::ZhongChangKaiQiuBallOffset, kKickOffTakerTurn, kPitchPlane);
}

void PitchPhaseSteps::PlaceBall(SoccerPitch& pitch, const Vector3& spot) {
    pitch.Ball()->SetPosition(spot);
    pitch.Ball()->StopBall();
}

void PitchPhaseSteps::NewSnapshot(SoccerPitch& pitch) {
    pitch.ClearAllCurrentFrameData();
    pitch.ShouldSaveCurrentFrameData();
}

void PitchPhaseSteps::UseInput(const SoccerPitch& pitch, State<InputEntity>* state) {
    InputEntity* input = pitch.m_dSoccerPitchData.inputEntity;
    if (!input->GetFSM()->IsInState(state)) input->ChangeStatesFSM(state);
}

bool PitchPhaseSteps::BlueServes(const SoccerPitch& pitch) { return pitch.GetBlueTeam()->GetIsServeTeam(); }

// The side in control is kept in the pitch's data, but the last touch goes into the match record,
// among the values a replay snapshot keeps.
void PitchPhaseSteps::GiveControlToServingSide(SoccerPitch& pitch) {
    const team_color side = BlueServes(pitch) ? team_color::blue : team_color::red;
    pitch.m_dSoccerPitchData.m_pCurrentControlTeam = side;
    pitch.m_dMatchState.pitch.lastTouchTheSoccerTeam = side;
}

void PitchPhaseSteps::ControlStandingStill(SoccerPitch& pitch, Player* body, State<MyControlPlayer>* state) {
    if (pitch.GetBlueTeam()->IsComputerDriven()) return;
    pitch.m_dSoccerPitchData.m_pControlledPlayer->SetControlPlayer(body, state);
    // Set after control has changed hands, so that idle with no direction is the last run mode
    // written here.
    body->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

void PitchPhaseSteps::HandOver(SoccerPitch& pitch, State<MyControlPlayer>* takerState, bool takerStandsStill,
                               State<MyControlPlayer>* waitingState) {
    SoccerTeam& blue = *pitch.GetBlueTeam();
    if (blue.IsComputerDriven()) return;
    MyControlPlayer& user = *pitch.m_dSoccerPitchData.m_pControlledPlayer;
    if (BlueServes(pitch)) {
        MyPlayerBase* taker = blue.m_dSoccerTeamData.teamServer;
        // The user is not moved to another footballer here, so he stays with the one he had before
        // the restart.
        if (taker == nullptr) {
            engine::Log::Warning("Restart: the blue side serves without a taker; the user keeps his footballer");
        } else if (takerStandsStill) {
            ControlStandingStill(pitch, taker->Body(), takerState);
        } else {
            user.SetControlPlayer(taker->Body(), takerState);
        }
        return;
    }
    // The stored closest footballer may date from before the ball was moved, so it is worked out
    // again. A caller that places the ball should do so before HandOver.
    blue.CalculateClosestPlayerToBall();
    MyPlayerBase* waiting = blue.m_dSoccerTeamData.m_pPlayerClosestToBall;
    // The empty test guards back(), which is undefined on an empty vector. With no members at all,
    // waiting stays null and the user's footballer does not change.
    if (waiting == nullptr && !blue.GetMembers().empty()) waiting = blue.GetMembers().back();
    if (waiting != nullptr) user.SetControlPlayer(waiting->Body(), waitingState);
}

bool PitchPhaseSteps::BallLeftPlay(SoccerPitch& pitch) {
    MatchState::BallPart& ball = pitch.m_dMatchState.ball;
    if (pitch.PlayingArea()->Inside(ball.m_vPosition)) return false;
    // With a touchline at x 34 and a step from 33.9 to 34.2, the out position gets x 34.2 and the
    // last position in play 33.9. Another call while the ball is still outside overwrites both, so
    // a caller should act on the first true.
    ball.m_vOutPos = ball.m_vPosition;
    ball.m_vNotOutPos = ball.m_vOldPos;
    return true;
}

// The side returned is the one whose home goal holds the ball, so the goal counts for its
// opponents. The argument is written only when the result is true; on false it keeps the caller's
// value.
bool PitchPhaseSteps::BallInGoalOf(const SoccerPitch& pitch, team_color& defender) {
    const Vector3 ball = pitch.Ball()->GetPosition();
    for (const SoccerTeam* team : {pitch.GetBlueTeam(), pitch.GetRedTeam()}) {
        if (team->HomeGoal()->Scored(ball)) {
            defender = team->Color();
            return true;
        }
    }
    return false;
}

void PitchPhaseSteps::ReportRestart(const SoccerPitch& pitch, const char* restart) {
    const SoccerTeam& serving = BlueServes(pitch) ? *pitch.GetBlueTeam() : *pitch.GetRedTeam();
    const MyPlayerBase* taker = serving.m_dSoccerTeamData.teamServer;
    const std::vector<MyPlayerBase*>& members = serving.m_dSoccerTeamData.m_pPlayers;
    // The slot is the taker's zero-based place in the side's list, so the third member gives 2. A
    // taker who is not in the list gives -1, and a missing one gives -1 as his id too.
    const auto slot = std::find(members.begin(), members.end(), taker);
    MatchEventLog::Report({"restart",
                           {{"restart", restart},
                            {"side", MatchEventLog::SideName(serving.Color())},
                            {"taker", taker ? taker->m_dMyPlayerBaseData.m_PlayerInfo.playerID : -1},
                            {"taker_slot", slot == members.end() ? -1 : static_cast<int>(slot - members.begin())}}});
}
