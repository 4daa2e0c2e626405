#include "game/ui/screens/UI_PlayingUI.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/SoccerPitch.h"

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
    if (bt_Pause != nullptr) bt_Pause->SetActive(showing);
}
