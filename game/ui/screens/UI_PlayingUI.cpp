#include "game/ui/screens/UI_PlayingUI.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/TextLabel.h"
#include "game/control/input/InputEntity.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/ui/framework/UI_Manage.h"

void UI_PlayingUI::UpdateScore() {
    const SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (textScore == nullptr || pitch == nullptr || pitch->m_dSoccerPitchData.m_pScoreController == nullptr) return;
    const GoalScoresController& score = *pitch->m_dSoccerPitchData.m_pScoreController;
    textScore->SetText(score.BlueTeamName + "  " + std::to_string(score.GetBlueTeamScores()) + " : " +
                       std::to_string(score.GetRedTeamScores()) + "  " + score.RedTeamName);
}

void UI_PlayingUI::SetShowAddTime(bool showing) {
    if (addTimeBox != nullptr) addTimeBox->SetActive(showing);
}

void UI_PlayingUI::ShowPauseButton(bool showing) {
    showPause = showing;
    if (bt_Pause != nullptr) bt_Pause->SetActive(showing);
}

void UI_PlayingUI::OnFrame() {
    if (showPause && engine::Input::Main().KeyPressed(engine::KeyCode::Escape)) PauseTheMatch();
}

void UI_PlayingUI::PauseTheMatch() {
    SoccerPitch* pitch = SoccerPitch::GetInstance();
    if (pitch == nullptr) return;
    SoccerPitchData& match = pitch->m_dSoccerPitchData;
    engine::Time::SetScale(0.0f);
    if (match.m_pControlledPlayer != nullptr && match.m_pControlledPlayer->m_dMyControlePlayerData.playingControl != nullptr)
        match.m_pControlledPlayer->m_dMyControlePlayerData.playingControl->DisableNameAndPass();
    if (match.inputEntity != nullptr) match.inputEntity->PauseInput();
    if (UI_Manage* screens = UI_Manage::GetInstance()) {
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIDoubleTouch, UI_Manage_Message::UMM_NULL);
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_UIPlaying, UI_Manage_Message::UMM_NULL);
        screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_GamePause);
    }
}
