/*
 * Steps the player from the match result to an optional reward panel and then out to the menus.
 * OnShow fills both panels at once and resets the stage; from then on OnFrame waits for an exit
 * press and lets currentShowCoinsState decide what it means. The first press goes to
 * LeaveCoinsPanel, which credits the pending reward and swaps panels, or leaves directly when
 * there is no reward panel. The static currentShowWindow, earnedCoins and LastCupProgress are only
 * read here, so they must be set before the screen is shown.
 */
#include "game/ui/screens/UI_GameOver_ShowCoins.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/framework/UISceneControl.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/MatchResult.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_GameOver.h"
#include "game/ui/screens/UI_GameOverPanels.h"
#include "game/ui/screens/UI_GameWindow.h"

namespace {

using Show = UI_GameOver_Show;

using ScreenPattern::Write;

// Earnings are shown with a leading plus, so 250 becomes "+250" and nothing earned becomes "+0".
std::string Plus(int amount) { return "+" + std::to_string(amount); }

// A null source clears the target's texture instead of leaving the previous one, so a missing
// picture cannot show an outdated result.
void SetTexture(engine::ScreenTexture* target, const engine::ScreenTexture* source) {
    if (target != nullptr) target->SetTexture(source != nullptr ? source->Texture() : nullptr);
}

// Template references may be unset, so a null panel is skipped here and callers can pass their
// fields unchecked.
void SetActive(engine::Component* panel, bool active) {
    if (panel != nullptr) ScreenPattern::SetActiveWithChildren(panel->Owner(), active);
}

// The name of the stage a cup run ended in.
const std::string& ExitStageName(WorldCupProgress stage) {
    const auto& names = UI_GameOver_ShowCoins::WorldCupStr;
    // The number in the stage is the teams left in that round: leaving at Progress_8 reads
    // "Quarter-final", at Progress_2 "Running-up". Any other value, including the initial
    // Progress_32, falls to "Group Stage".
    switch (stage) {
        case Progress_16:
            return names[3];
        case Progress_8:
            return names[2];
        case Progress_4:
            return names[1];
        case Progress_2:
            return names[0];
        default:
            return names[4];
    }
}

}  // namespace

// ExitStageName picks these by position, from the latest exit to the earliest, so reordering them
// changes what is shown for each stage.
const std::array<std::string, 5> UI_GameOver_ShowCoins::WorldCupStr = {"Running-up", "Semi-final", "Quarter-final",
                                                                       "Eighth-final", "Group Stage"};

// The money display and the feature view are separate from this screen, so they have to be hidden
// along with it.
void UI_GameOver_ShowCoins::Hide() {
    UIScreenPattern::Hide();
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->Hide();
    AndroidZandorInteract::hideFeatureView();
}

void UI_GameOver_ShowCoins::EnableButtons() {
    UIScreenPattern::EnableButtons();
    if (bt_Exit == nullptr) return;
    // A click left over from before the buttons came back is dropped, otherwise ExitPressed would
    // take it as a fresh exit.
    bt_Exit->isClick = false;
    bt_Exit->buttonState = ButtonState::Normal;
}

void UI_GameOver_ShowCoins::DisableButtons() {
    UIScreenPattern::DisableButtons();
    if (bt_Exit != nullptr) bt_Exit->buttonState = ButtonState::Disable;
}

// Prepares everything the screen will need, including the reward panel that stays hidden for now.
// The stage is set back to ShowingCoins because an earlier showing may have ended on ShowingStage,
// where the first exit would skip the credit.
void UI_GameOver_ShowCoins::OnShow(const UIShowArguments&) {
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) {
        money->Show({});
        money->HideAddTexture();
    }
    ShowOnlyPanel(uiGameCoins);
    if (UI_Manage* screens = UI_Manage::GetInstance(); screens != nullptr && screens->uiBackground != nullptr)
        ScreenPattern::SetActiveWithChildren(*screens->uiBackground, true);
    // Both panels are filled while the reward is still pending; LeaveCoinsPanel credits it later
    // and then only has to switch panels.
    FillCoinsPanel();
    FillRewardPanel();
    currentShowCoinsState = GameOverShowCoinsStage::ShowingCoins;
    if (GameData::readHasShowRate()) {
        AndroidZandorInteract::showFullScreenSmall();
    } else {
        UI_GameWindow::gameWindowType = GameWindowType::Rate;
        if (UI_Manage* screens = UI_Manage::GetInstance())
            screens->HandleMessage(UI_Manage_Message::UMM_NULL, UI_Manage_Message::UMM_Show_GameWindow);
        // Exit is switched off only after the prompt has been requested, and EnableButtons is what
        // brings it back.
        DisableButtons();
        // The flag is saved as soon as the prompt is requested, without waiting for an answer, so
        // a later match end takes the interstitial branch whatever the player did.
        GameData::saveHasShowRate(true);
    }
    if (uiGameOverShowCoinsIJC != nullptr) uiGameOverShowCoinsIJC->ShowWithScreen();
}

// Walks all five panels and compares each with the wanted one, so exactly one switch-over call is
// needed and no earlier panel stays visible. A null argument would hide them all, which is why
// LeaveCoinsPanel checks for null first.
void UI_GameOver_ShowCoins::ShowOnlyPanel(engine::Component* panel) {
    for (engine::Component* each : std::initializer_list<engine::Component*>{
             uiGameCoins, uiGameWorldCupGolden, uiGameClubGolden, uiGameOverClubChampions, uiGameOverWorldCupRanking})
        SetActive(each, each == panel);
}

void UI_GameOver_ShowCoins::FillCoinsPanel() {
    GoalScoresController* score = MatchResult::Score();
    if (uiGameCoins == nullptr || score == nullptr) return;
    // For a given-up match this must run before the scores are read below, so that the title and
    // the digits are taken from the same, already adjusted result.
    if (score->isGiveUpGame) UI_GameOver::WriteGiveUpScore(*score);
    UI_GameOver_GameCoins& panel = *uiGameCoins;
    const int my = score->BlueTeamScores;
    const int opp = score->RedTeamSocers;
    // The title pictures are ordered win, draw, loss: 2-1 picks index 0, 1-1 index 1 and 0-3 index
    // 2.
    SetTexture(panel.GameTitle, panel.WinLose[my > opp ? 0 : my == opp ? 1 : 2]);
    const bool home = GameData::ReadIsMyTeamServe();
    // HomeAway holds the home picture first. The two teams take opposite indexes, so one is always
    // home and the other away.
    SetTexture(panel.MyTeamHomeAway, panel.HomeAway[home ? 0 : 1]);
    SetTexture(panel.OppTeamHomeAway, panel.HomeAway[home ? 1 : 0]);
    const bool countries = GameData::ReadCurrentSelectWhichGameMode() == GM_Country;
    if (panel.MyTeamFlag != nullptr) panel.MyTeamFlag->SetTexture(TeamPictures::Flag(countries, score->BlueTeamID));
    if (panel.OppTeamFlag != nullptr) panel.OppTeamFlag->SetTexture(TeamPictures::Flag(countries, score->RedTeamID));
    Write(panel.MyTeamName, score->BlueTeamName);
    Write(panel.OppTeamName, score->RedTeamName);
    Write(panel.MyTeamScore, std::to_string(my));
    Write(panel.OppTeamScore, std::to_string(opp));
    // This is the match's own earnings; the season or cup reward is kept apart and appears on its
    // own panel.
    Write(panel.TotalEarned, Plus(earnedCoins));
}

// The reward panel reads the reward the result left pending, as it will be credited.
void UI_GameOver_ShowCoins::FillRewardPanel() {
    // Only the panel named by currentShowWindow is written. The choice here has to match
    // RewardPanel, or the player would be shown a panel that was never filled.
    const PendingReward pending = GameData::ReadPendingReward();
    switch (currentShowWindow) {
        case Show::ClubRanking:
            if (uiGameOverClubChampions == nullptr) return;
            Write(uiGameOverClubChampions->textEarnedMoney, Plus(pending.coins));
            Write(uiGameOverClubChampions->textEarnedPoints, Plus(pending.points));
            // The standing is counted from zero, so a pending standing of 0 is shown as rank "1".
            Write(uiGameOverClubChampions->textRanking, std::to_string(pending.standing + 1));
            return;
        case Show::ClubGolden:
            if (uiGameClubGolden == nullptr) return;
            Write(uiGameClubGolden->GameWorldCupSilverEarned, Plus(pending.coins));
            Write(uiGameClubGolden->textEarnedPoints, Plus(pending.points));
            return;
        case Show::GameWorldCupGolden:
            if (uiGameWorldCupGolden == nullptr) return;
            Write(uiGameWorldCupGolden->GameWorldCupGoldenEarned, Plus(pending.coins));
            Write(uiGameWorldCupGolden->textEarnedPoints, Plus(pending.points));
            return;
        case Show::GameWorldCupRanking:
            if (uiGameOverWorldCupRanking == nullptr) return;
            Write(uiGameOverWorldCupRanking->earnedMoney, Plus(pending.coins));
            Write(uiGameOverWorldCupRanking->textEarnedPoints, Plus(pending.points));
            Write(uiGameOverWorldCupRanking->LastRanking, ExitStageName(LastCupProgress));
            return;
        default:
            return;
    }
}

// Maps the chosen window to its panel. Null, GameCoins and a panel missing from the template all
// give null, which LeaveCoinsPanel takes as nothing more to show.
engine::Component* UI_GameOver_ShowCoins::RewardPanel() const {
    switch (currentShowWindow) {
        case Show::ClubRanking:
            return uiGameOverClubChampions;
        case Show::ClubGolden:
            return uiGameClubGolden;
        case Show::GameWorldCupGolden:
            return uiGameWorldCupGolden;
        case Show::GameWorldCupRanking:
            return uiGameOverWorldCupRanking;
        default:
            return nullptr;
    }
}

// Lets the focus controller update first, then accepts either the Exit button or the back key. The
// click is consumed on success, so one press cannot leave the coins panel and then the reward
// panel a frame later.
bool UI_GameOver_ShowCoins::ExitPressed() {
    if (uiGameOverShowCoinsIJC != nullptr) uiGameOverShowCoinsIJC->UpdateWithScreen();
    const bool clicked = bt_Exit != nullptr && bt_Exit->isClick;
    if (!clicked && !engine::Input::Main().KeyPressed(engine::KeyCode::Escape)) return false;
    if (bt_Exit != nullptr) bt_Exit->isClick = false;
    return true;
}

void UI_GameOver_ShowCoins::OnFrame() {
    if (AndroidZandorInteract::isFullScreenSmallShowing()) {
        // While the interstitial is up, the back key closes only that. The return below keeps the
        // same press from also leaving the panel.
        if (engine::Input::Main().KeyPressed(engine::KeyCode::Escape)) AndroidZandorInteract::hideFullScreenSmall();
        return;
    }
    if (!bt_Enable || !ExitPressed()) return;
    if (currentShowCoinsState == GameOverShowCoinsStage::ShowingCoins)
        LeaveCoinsPanel();
    else
        Leave();
}

void UI_GameOver_ShowCoins::LeaveCoinsPanel() {
    // Crediting comes before the money display is refreshed, so that the display can pick up the
    // new amount. It happens even when no reward panel follows.
    MatchResult::CreditPendingReward();
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->UpdateCoins();
    engine::Component* reward = RewardPanel();
    if (reward == nullptr) {
        Leave();
        return;
    }
    ShowOnlyPanel(reward);
    currentShowCoinsState = GameOverShowCoinsStage::ShowingStage;
}

// Records which menu screen opens first and which scene to load, then sends the message that hides
// this screen and starts loading. Both values are written before the message because the loading
// it starts depends on them.
void UI_GameOver_ShowCoins::Leave() {
    switch (GameData::ReadCurrentSelectWhichGameMode()) {
        case GM_QuickPlay:
            UISceneControl::uiFirstShow = UISceneFirstShow::UI_QuickPlay;
            break;
        case GM_Country: {
            const WorldCupProgress stage = GameData::ReadWorldCupCountryCurrentProgress();
            // A run that is won (Progress_1) or over returns to the main menu; any other stage
            // goes back to the cup screen for the next match.
            const bool cupGoesOn = stage != Progress_1 && stage != Progress_GameOver;
            UISceneControl::uiFirstShow = cupGoesOn ? UISceneFirstShow::UI_Country : UISceneFirstShow::UI_MainMenu;
            break;
        }
        default:
            SetClubFirstShow();
            break;
    }
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    if (UI_Manage* screens = UI_Manage::GetInstance())
        screens->HandleMessage(UI_Manage_Message::UMM_Hide_GameCoins, UI_Manage_Message::UMM_Loading_GameLoadingScene);
}

// Chooses between the career screen and the training hint with a stored counter. Starting from -1,
// a first non-win shows the hint and stores 0, the second stores 1 and shows the career screen,
// and the third shows the hint again and stores 0.
void UI_GameOver_ShowCoins::SetClubFirstShow() {
    GoalScoresController* score = MatchResult::Score();
    if (score != nullptr && score->isGiveUpGame) UI_GameOver::WriteGiveUpScore(*score);
    // Giving up counts as a non-win whatever the score says, and so does a missing score.
    const bool won = score != nullptr && !score->isGiveUpGame && score->BlueTeamScores > score->RedTeamSocers;
    const int counter = GameData::ReadClubCurrentLoseOrDrawNumber();
    if (won) {
        // A win breaks the streak by storing 0, but -1 is kept so that the very first non-win
        // still brings the hint, even after several wins.
        if (counter != -1) GameData::SaveClubCurrentLoseOrDrawNumber(0);
        UISceneControl::uiFirstShow = UISceneFirstShow::UI_Club;
    } else if (counter != 0) {
        GameData::SaveClubCurrentLoseOrDrawNumber(0);
        UISceneControl::uiFirstShow = UISceneFirstShow::UI_ClubHintTraningPlayer;
    } else {
        GameData::SaveClubCurrentLoseOrDrawNumber(1);
        UISceneControl::uiFirstShow = UISceneFirstShow::UI_Club;
    }
}
