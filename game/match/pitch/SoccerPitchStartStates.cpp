// The walk-on, the restart dispatcher and open play.
#include "game/control/input/InputEntity.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/PitchPhaseSteps.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/ShowWhichTeam.h"

namespace SoccerPitchStates {

namespace {

using M = UI_Manage_Message;
using Step = PitchStartState;
using Steps = PitchPhaseSteps;

// The walk onto the pitch, and how long the line-up shot and the line-up card's gaps last.
constexpr float kWalkTime = 6.0f;
constexpr float kWalkShowTime = 3.0f;
constexpr float kBeforeShowTime = 0.5f;
constexpr float kWalkOnFade = 0.5f;

// A step that a touch ends early.
bool Over(const FlexibleTimeController& timer, bool touchEndsIt) {
    // The touch is only read, not used up, so a step that a touch may end has to clear it when
    // moving on, or the next such step could end on the same touch.
    return timer.IsTimeEnd() || (touchEndsIt && InputEntity::GetTouched());
}

void ShowLineUp(ShowWhichTeam team) {
    PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_GameStart, team);
}

}  // namespace

// A period of 0 lets the wait step end without a delay. The step itself is not set here: Execute
// goes on from the currentPitchStartState that the record holds.
void GameStartState::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    pitchEntity->m_dSoccerPitchEntityData.CommonTimeRegulator.ResetPeriodTime(beforeWalkWaitTime);
    Steps::PlaceBall(pitch, Steps::KickOffSpot());
    for (SoccerTeam* team : {pitch.GetBlueTeam(), pitch.GetRedTeam()}) {
        // With -1 the side has no taker and no receiver until a restart names them.
        team->SetServer(-1);
        team->SetServeReceiver(-1);
    }
    Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_GameStart);
    Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_GameStart);
    pitch.SavePlayerRealPos();
}

// Each call moves on by one step at most: a case returns while its time runs, else it names the
// next step, restarts the one shared timer and returns. Untouched, the periods come to 0 + 6 + 3 +
// 0.5 + 3 + 0.5 + 3 = 16 s. A touch cuts short the walk, the line-up shot and the two cards, but
// not the first wait or the two half-second gaps.
void GameStartState::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitchEntityData& phase = pitchEntity->m_dSoccerPitchEntityData;
    FlexibleTimeController& timer = phase.CommonTimeRegulator;
    MessageDispatcher& dispatcher = *MessageDispatcher::GetInstance();
    switch (phase.currentPitchStartState) {
        case Step::wait:
            if (!Over(timer, false)) return;
            phase.currentPitchStartState = Step::walk;
            timer.ResetPeriodTime(kWalkTime);
            PitchPresentation::Camera(CameraState::walk_to_pitch1);
            dispatcher.DispatchMsg(MessageSendTarget::Mst_Pitch, 0, MessageType::Msg_WalkToPitch);
            PitchPresentation::Sound(AudioType::Acclaim_Audience);
            return;
        case Step::walk:
            if (!Over(timer, true)) return;
            phase.currentPitchStartState = Step::walkShow;
            PitchPresentation::Camera(CameraState::walk_to_pitch2);
            InputEntity::SetTouched(false);
            timer.ResetPeriodTime(kWalkShowTime);
            PitchPresentation::Fade(kWalkOnFade);
            return;
        case Step::walkShow:
            if (!Over(timer, true)) return;
            phase.currentPitchStartState = Step::BeforeShowMyTeamTime;
            InputEntity::SetTouched(false);
            dispatcher.DispatchMsg(MessageSendTarget::Mst_Pitch, pitchEntity->ID(),
                                   MessageType::Msg_ReturnToKickOffPosition);
            PitchPresentation::Camera(CameraState::show_left_formation);
            PitchPresentation::Fade(kWalkOnFade);
            timer.ResetPeriodTime(kBeforeShowTime);
            PitchPresentation::StopAllSounds();
            return;
        case Step::BeforeShowMyTeamTime:
            // The gap keeps the card off the screen while the camera change fades. The fade and
            // the gap are both 0.5 s, so a longer fade needs a longer gap.
            if (!Over(timer, false)) return;
            ShowLineUp(ShowWhichTeam::ShowMyTeam);
            phase.currentPitchStartState = Step::ShowMyTeam;
            timer.ResetPeriodTime(showFormationTime);
            return;
        case Step::ShowMyTeam:
            if (!Over(timer, true)) return;
            phase.currentPitchStartState = Step::BeforeOpponentsTeamTime;
            PitchPresentation::Camera(CameraState::show_right_formation);
            InputEntity::SetTouched(false);
            PitchPresentation::Fade(kWalkOnFade);
            timer.ResetPeriodTime(kBeforeShowTime);
            PitchPresentation::Screen(M::UMM_Hide_GameStart, M::UMM_NULL);
            return;
        case Step::BeforeOpponentsTeamTime:
            if (!Over(timer, false)) return;
            ShowLineUp(ShowWhichTeam::ShowOppsTeam);
            phase.currentPitchStartState = Step::ShowOpponentsTeam;
            timer.ResetPeriodTime(showFormationTime);
            return;
        case Step::ShowOpponentsTeam:
            if (!Over(timer, true)) return;
            // GameServe::Enter chooses the restart by this value, so it has to be set before the
            // phase changes; set afterwards, the restart would follow the previous value.
            phase.currentServeType = ServeType::MiddleServe;
            Steps::PitchOf(pitchEntity).ChangePitchState(pitch_state::GameServe);
            InputEntity::SetTouched(false);
            PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_UIPlaying);
            PitchPresentation::Screen(M::UMM_Hide_GameStart, M::UMM_NULL);
            return;
    }
}

// The side in control serves, and any value but blue means red. The serve flags are set and the
// other side's taker and receiver cleared before the switch, because the restart opened there
// works from the serving side.
void GameServe::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    const bool blue = pitch.m_dSoccerPitchData.m_pCurrentControlTeam == team_color::blue;
    SoccerTeam* serving = blue ? pitch.GetBlueTeam() : pitch.GetRedTeam();
    SoccerTeam* other = serving->GetOpponents();
    serving->SetIsServeTeam(true);
    other->SetIsServeTeam(false);
    other->SetServer(-1);
    other->SetServeReceiver(-1);
    // Free kicks and penalties are not opened from here, and a value outside these four would
    // leave the phase at GameServe.
    switch (pitchEntity->m_dSoccerPitchEntityData.currentServeType) {
        case ServeType::MiddleServe:
            pitch.ChangePitchState(pitch_state::GameMiddleReserve);
            break;
        case ServeType::EdgeServe:
            pitch.ChangePitchState(pitch_state::GameEdgeReserve);
            break;
        case ServeType::CornerServe:
            pitch.ChangePitchState(pitch_state::GameCornerReserve);
            break;
        case ServeType::GoalServe:
            pitch.ChangePitchState(pitch_state::GameGoalReserve);
            break;
    }
    Steps::TellReferee(pitch.m_dSoccerPitchData.m_pLeftTopJudger, MessageType::Msg_GameServe);
    Steps::TellReferee(pitch.m_dSoccerPitchData.m_pRightDownJuder, MessageType::Msg_GameServe);
}

// Play comes back here after each restart, when the kick-off telegram arrives, so the match clock
// is turned on again each time. This state has no Exit, so leaving it does not by itself stop the
// clock.
void GamePlaying::Enter(SoccerPitchEntity* pitchEntity) {
    Steps::PitchOf(pitchEntity).m_dSoccerPitchData.gameTimeControl.SetGameTimeEnable(true);
    PitchPresentation::Camera(CameraState::follow_ball);
}

void GamePlaying::Execute(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    SoccerPitchData& match = pitch.m_dSoccerPitchData;
    // Added before the ball is checked, so the step in which it goes out still counts for the side
    // in control. With an updateTime of 0.02 s, 50 steps add 1 s.
    match.m_pScoreController->AddPossessionTime(match.m_pCurrentControlTeam, pitch.m_dMatchState.pitch.updateTime);
    if (Steps::BallLeftPlay(pitch)) pitch.ChangePitchState(pitch_state::GameBallKickOut);
}

}  // namespace SoccerPitchStates
