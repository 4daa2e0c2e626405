// The game-over screen: the statistics, the result step on the first frame, then Next.
#include <string>

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/MatchResult.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_GameOver.h"

namespace {

constexpr int kLowestPassRate = 60;
constexpr int kPassRateEnd = 85;

using ScreenPattern::Write;

// With no penalties taken the answer is 0, which avoids a division by zero. The cast drops the
// fraction: 2 scored out of 3 shows 66.
int PenaltyPercent(int scored, int taken) { return taken == 0 ? 0 : static_cast<int>(scored * 100.0f / taken); }

// Clears the click on every state change, so a press left over from before the button was enabled
// is not taken as Next. A template without the button is accepted.
void SetButtonState(MyButton* button, ButtonState state) {
    if (button == nullptr) return;
    button->isClick = false;
    button->buttonState = state;
}

}  // namespace

// The order of the rows is a contract with OnShow, which pairs them by index with its labels. A
// row added or moved here has to be added or moved there too.
UI_GameOver::Statistics UI_GameOver::StatisticsOf(const GoalScoresController& score, engine::Random& random) {
    Statistics s;
    s.rows = {{{score.BlueTeamScores, score.RedTeamSocers},
               {score.BlueShootInTarget, score.RedShootInTarget},
               {score.BluePossessionPercent(), score.RedPossessionPercent()},
               {score.BlueBookings, score.RedBookings},
               {score.BlueFouls, score.RedFouls},
               {score.BlueCorners, score.RedCorners},
               {score.BlueOffsides, score.RedOffsides},
               {PenaltyPercent(score.BluePenaltyGoalRight, score.BluePenaltyGoalSum),
                PenaltyPercent(score.RedPenaltyGoalRight, score.RedPenaltyGoalSum)},
               {0, 0}}};
    // The pass rates are drawn, not measured in the match: 60 to 84, the upper end being excluded.
    // They replace the zeros put in the last row above.
    s.rows[8][0] = random.Range(kLowestPassRate, kPassRateEnd);
    s.rows[8][1] = random.Range(kLowestPassRate, kPassRateEnd);
    return s;
}

void UI_GameOver::EnableButtons() {
    UIScreenPattern::EnableButtons();
    SetButtonState(bt_Exit, ButtonState::Normal);
}

void UI_GameOver::DisableButtons() {
    UIScreenPattern::DisableButtons();
    SetButtonState(bt_Exit, ButtonState::Disable);
}

// Only displays the score; the result itself is applied by the first OnFrame. Without a score the
// labels stay as they are, but the state is still reset so that the screen can be left.
void UI_GameOver::OnShow(const UIShowArguments&) {
    AndroidZandorInteract::showFeatureView(AndroidZandorInteract::FeatureViewPosType::MIDDLE);
    if (const GoalScoresController* score = MatchResult::Score()) {
        const bool countries = GameData::ReadCurrentSelectWhichGameMode() == GM_Country;
        if (guiBlueTeamFlag != nullptr) guiBlueTeamFlag->SetTexture(TeamPictures::Flag(countries, score->BlueTeamID));
        if (guiRedTeamFlag != nullptr) guiRedTeamFlag->SetTexture(TeamPictures::Flag(countries, score->RedTeamID));
        Write(textBlueTeamName, score->BlueTeamName);
        Write(textRedTeamName, score->RedTeamName);
        Write(textBlueTeamScore, std::to_string(score->BlueTeamScores));
        Write(textRedTeamScore, std::to_string(score->RedTeamSocers));
        const Statistics statistics = StatisticsOf(*score);
        // Must follow the row order of StatisticsOf, from goals at index 0 to passes at index 8.
        const std::array<Row*, 9> rows = {&Goal,    &ShootInTarget, &Possession,  &Bookings, &Fouls,
                                          &Corners, &Offsides,      &GoalPersent, &Passings};
        for (size_t row = 0; row < rows.size(); ++row)
            for (size_t side = 0; side < 2; ++side) Write((*rows[row])[side], std::to_string(statistics.rows[row][side]));
        // The cheer is for a win only; a draw or a defeat plays nothing here.
        if (score->RedTeamSocers < score->BlueTeamScores)
            if (FootballAudioControl* audio = FootballAudioControl::GetInstance()) audio->PlaySound(AudioType::Acclaim_WinGame);
    }
    // Restarts the sequence on each showing. Next stays hidden until the result step has run, so
    // the player cannot leave before it.
    currentState = GameOverProgress::CalScoreAndCoins;
    if (objectNextButton != nullptr) ScreenPattern::SetActiveWithChildren(*objectNextButton, false);
    if (uiGameOverIJC != nullptr) uiGameOverIJC->ShowWithScreen();
}

// Takes at most one step per call: the result, the wait for Next, the hand-over to the coins
// screen, then rest. The score is fetched anew each time and may be null, in which case the steps
// still advance.
void UI_GameOver::OnFrame() {
    GoalScoresController* score = MatchResult::Score();
    switch (currentState) {
        case GameOverProgress::CalScoreAndCoins:
            // The state moves on straight after this call, so the result is applied once per
            // showing and not on every frame.
            if (score != nullptr) MatchResult::Apply(MatchEnd::Played, *score);
            currentState = GameOverProgress::ShowGameOver;
            if (objectNextButton != nullptr) ScreenPattern::SetActiveWithChildren(*objectNextButton, true);
            return;
        case GameOverProgress::ShowGameOver: {
            // While the buttons are disabled, neither a click nor Escape is acted on, and
            // uiGameOverIJC is not updated.
            if (!bt_Enable) return;
            if (uiGameOverIJC != nullptr) uiGameOverIJC->UpdateWithScreen();
            const bool next = bt_Exit != nullptr && bt_Exit->isClick;
            // Escape does the same as Next, and still works when the template has no exit button.
            if (!next && !engine::Input::Main().KeyPressed(engine::KeyCode::Escape)) return;
            // Uses up the click, so that it cannot count a second time.
            if (bt_Exit != nullptr) bt_Exit->isClick = false;
            currentState = GameOverProgress::ChooseShowWitch;
            return;
        }
        case GameOverProgress::ChooseShowWitch:
            // The panel is chosen before the messages below, so the choice is already in place
            // when the coins screen is asked to show.
            UI_GameOver_ShowCoins::currentShowWindow = MatchResult::ChooseRewardPanel(MatchEnd::Played);
            if (score != nullptr) score->isGiveUpGame = false;
            // Set before the messages go out, so the hand-over happens once. The screen then does
            // nothing until OnShow starts the sequence again.
            currentState = GameOverProgress::Null;
            if (UI_Manage* screens = UI_Manage::GetInstance()) {
                // This screen is hidden first and the coins screen shown second, as two separate
                // messages.
                screens->HandleMessage(UI_Manage_Message::UMM_Hide_GameOver, UI_Manage_Message::UMM_NULL);
                screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_GameCoins);
            }
            return;
        case GameOverProgress::Null:
            return;
    }
}
