// The breaks between periods and the end of the match.
#include "engine/core/Time.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/match/pitch/PitchPhaseSteps.h"
#include "game/match/pitch/PitchPresentation.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/pitch/SoccerPitchStates.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/UI_GamePause_Creator.h"

namespace SoccerPitchStates {

namespace {

using M = UI_Manage_Message;
using Steps = PitchPhaseSteps;

// The match freezes, and the controlled player's label and pass bar go.
void FreezeTheMatch(const SoccerPitch& pitch) {
    // A zero time scale lasts until something sets it again. GamePause::Exit does so, while
    // GameOver has no Exit here that would.
    engine::Time::SetScale(0.0f);
    if (PlayingControlObject* markers = PitchPresentation::Markers(pitch)) markers->DisableNameAndPass();
}

}  // namespace

// Exit undoes these steps one by one: the time scale, the input state and the playing screens. A
// step added here needs its counterpart there.
void GamePause::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    FreezeTheMatch(pitch);
    // Input sits in EmptyState for the whole pause. Exit always puts DoubleTouchState back,
    // whichever state was active before.
    pitch.m_dSoccerPitchData.inputEntity->ChangeStatesFSM(InputEntityStates::EmptyState::GetInstance());
    PitchPresentation::HidePadAndHud();
    if (UI_GamePause_Creator* pause = UI_GamePause_Creator::GetInstance()) pause->Show();
}

void GamePause::Exit(SoccerPitchEntity* pitchEntity) {
    engine::Time::SetScale(1.0f);
    SoccerTeam::ReadGameDifficulty(Steps::PitchOf(pitchEntity).m_dMatchState);
    PitchPresentation::Screen(M::UMM_Hide_GamePause, M::UMM_NULL);
    PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_UIDoubleTouch);
    PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_UIPlaying);
    Steps::PitchOf(pitchEntity).m_dSoccerPitchData.inputEntity->ChangeStatesFSM(
        InputEntityStates::DoubleTouchState::GetInstance());
}

// Both teams get Msg_GameOver before the knockout test, so they hear it even when the match goes
// on to a shootout.
void GameOver::Enter(SoccerPitchEntity* pitchEntity) {
    SoccerPitch& pitch = Steps::PitchOf(pitchEntity);
    Steps::TellTeam(pitch.GetBlueTeam(), MessageType::Msg_GameOver);
    Steps::TellTeam(pitch.GetRedTeam(), MessageType::Msg_GameOver);
    // A decided cup tie, say 2-1, fails this test and ends normally; only a level one goes to
    // penalties. Returning before FreezeTheMatch keeps the shootout from starting with the time
    // scale at zero.
    if (pitch.IsKnockoutLevel()) {
        pitch.ChangePitchState(pitch_state::GamePenaltyShootout);
        return;
    }
    FreezeTheMatch(pitch);
    PitchPresentation::HidePadAndHud();
    PitchPresentation::Screen(M::UMM_NULL, M::UMM_Show_GameOver);
}

}  // namespace SoccerPitchStates
