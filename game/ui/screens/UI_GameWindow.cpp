/*
 * Fills the modal prompt from text tables indexed by its kind and carries out what the pressed
 * button means for that kind. The kind sits in the static gameWindowType: OnShow takes it from the
 * show arguments or keeps what the opener set, and the Press methods switch on it later. Screens
 * change through hide and show messages to UI_Manage, while an opener gets its buttons back
 * through its creator. The longer consequences, resetting a career or ending the match, are in the
 * local helpers.
 */
#include "game/ui/screens/UI_GameWindow.h"

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"
#include "game/data/StringName.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_GamePause_Creator.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/framework/UI_Manage.h"
#include "game/ui/framework/UI_ScreenCreators.h"
#include "game/ui/framework/UI_TeamManagement_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/MatchResult.h"

namespace {

using M = UI_Manage_Message;
using Kind = GameWindowType;
using Flurry = AndroidZandorInteract::FlurryType;
using R = ReadTeamAndPlayerData;

// UMM_NULL fills the side that is not wanted. Without a manager instance the message is dropped.
void Send(M hide, M show) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(hide, show);
}

void HidePrompt() { Send(M::UMM_Hide_GameWindow, M::UMM_NULL); }

template <class Creator>
void EnableOpener() {
    if (Creator* creator = Creator::GetInstance()) creator->EnableButtons();
}

using ScreenPattern::Write;

// Clears the flag as it reads it, so one click runs one action and is not seen again on the next
// frame. A missing button counts as not clicked.
bool TakeClick(MyButton* button) {
    if (button == nullptr || !button->isClick) return false;
    button->isClick = false;
    return true;
}

// Every player of the record, starters, substitutes, then the others, with gains set to none.
void ClearGains(const CountryTeamProperties& team, void (*store)(const PlayerAddProperties&)) {
    const auto clear = [store](int id) {
        PlayerAddProperties none;
        none.ID = id;
        store(none);
    };
    for (int id : team.teammatesStarting) clear(id);
    for (int id : team.teammatesSubstitutes) clear(id);
    // This list may be absent, so it is tested before the loop.
    if (team.otherTeammates)
        for (int id : *team.otherTeammates) clear(id);
}

// The gains are cleared first: that step needs the first-choice flag and the stored squad to find
// its players, and the calls below reset league data.
void ResetLeagueCareer() {
    UI_GameWindow::ClearHasTrainningPlayerClubCapacity();
    AndroidZandorInteract::FlurryTouched(Flurry::reset_league, 0);
    GameData::ResetFirstTimeChooseLeagueTeam();
    GameData::SaveClubBuyedPlayerGrades(0);
    GameData::ClearClubModeBuyAndReleasePlayers();
}

// As for the league, the gains are cleared before ResetFirstTimeChooserWorldCupTeam; that step
// looks up the group-split flag and the stored squad.
void ResetWorldCup() {
    GameData::SaveShouldShowHintsAtChooseChountry(false);
    GameData::SaveWorldCupAddCapacity(0);
    UI_GameWindow::ClearHasTrainningPlayerWorldCupCapacity();
    AndroidZandorInteract::FlurryTouched(Flurry::reset_cup, 0);
    GameData::ResetFirstTimeChooserWorldCupTeam();
}

// A quit or a forfeit: the user's 0:3 defeat through the match's result step, then the reward
// screen at once, without the statistics.
void EndTheMatch(MatchEnd end) {
    // The reward panel is chosen only when there is a score and Apply accepts the result;
    // otherwise currentShowWindow keeps its value. The screens change in either case.
    GoalScoresController* score = MatchResult::Score();
    if (score != nullptr && MatchResult::Apply(end, *score))
        UI_GameOver_ShowCoins::currentShowWindow = MatchResult::ChooseRewardPanel(end);
    Send(M::UMM_Hide_GamePause, M::UMM_NULL);
    HidePrompt();
    Send(M::UMM_NULL, M::UMM_Show_GameCoins);
}

// The chooser has two creators, one for each UI level, so the level decides whose buttons come
// back.
void EnableChooser() {
    if (UI_Manage::uiUsingUILevel == UsingUILevel::High)
        EnableOpener<UI_ChooseClubOrCountry_HighLevel_Creator>();
    else
        EnableOpener<UI_ChooseClubOrCountry_Creator>();
}

}  // namespace

// Sets the start node and the state of the nodes before the base call, so that the base works on
// the layout about to be shown.
void UI_GameWindow_InputJoystickController::CreateButtonRelative(bool middleLayout) {
    startFocusNode = middleLayout ? startFocusNodeMiddle : startFocusNodeLeft;
    if (IJBCL != nullptr) {
        for (size_t list = 0; list < IJBCL->buttonLists.size(); ++list) {
            if (IJBCL->buttonLists[list] == nullptr) continue;
            // True for list 0 in the middle layout and for the other lists in the Yes/No layout.
            // With middleLayout false, list 0 gives true == false, so it is off, and list 1 gives
            // false == false, so it is on.
            const bool shown = (list == 0) == middleLayout;
            for (InputJoystickButtonNode* node : IJBCL->buttonLists[list]->buttonNodes)
                if (node != nullptr) node->SetButtonEnable(shown);
        }
    }
    InputJoystickController::CreateButtonRelative();
}

// Does nothing while the league team is still to be chosen for the first time, or when no club
// squad can be had.
void UI_GameWindow::ClearHasTrainningPlayerClubCapacity() {
    if (GameData::ReadIsFirstTimeChooseLeague()) return;
    if (const std::optional<CountryTeamProperties> team = UserTeamRecord::Squad(GM_Club))
        ClearGains(*team, &R::SetClubPlayerAddData);
}

// Does nothing before the groups are split. After that a squad is stored if there is none, so that
// the lookup below has players to clear.
void UI_GameWindow::ClearHasTrainningPlayerWorldCupCapacity() {
    if (!GameData::ReadWorldCupHasSplitGroup()) return;
    UserTeamRecord::StoreOwnSquadWhenNone(GM_Country);
    if (const std::optional<CountryTeamProperties> team = UserTeamRecord::Squad(GM_Country))
        ClearGains(*team, &R::SetWorldCupPlayerAddData);
}

void UI_GameWindow::OnCreated() {
    UIScreenPattern::OnCreated();
    // Each entry pairs a test that consumes the click with the action it starts.
    inputs = {{[this] { return TakeClick(bt_Middle); }, [this] { PressMiddle(); }},
              {[this] { return TakeClick(bt_Yes); }, [this] { PressYes(); }},
              {[this] { return TakeClick(bt_No); }, [this] { PressNo(); }}};
}

void UI_GameWindow::OnShow(const UIShowArguments& arguments) {
    // Arguments without a kind leave the static as the opener set it, as the limited offer does
    // before its show message.
    if (const auto* kind = std::get_if<GameWindowType>(&arguments.content)) gameWindowType = *kind;
    // The kind's numeric value indexes all the prompt tables below, so a new kind needs an entry
    // at the same position in each of them.
    const size_t k = static_cast<size_t>(gameWindowType);
    Write(textTitle, StringName::PromptTitle[k]);
    Write(textInfoLine1, StringName::PromptInfoLine1[k]);
    Write(textInfoLine2, StringName::PromptInfoLine2[k]);
    Write(textInfoMiddle, StringName::PromptInfoMiddle[k]);
    const bool middle = StringName::PromptButtonShowMiddle[k];
    if (objectButtonLeftAndRight != nullptr) ScreenPattern::SetActiveWithChildren(*objectButtonLeftAndRight, !middle);
    if (objectButtonMiddle != nullptr) ScreenPattern::SetActiveWithChildren(*objectButtonMiddle, middle);
    Write(textButtonMiddle, middle ? StringName::PromptButtonMiddle[k] : std::string());
    Write(textButtonYes, middle ? std::string() : StringName::PromptButtonYes[k]);
    Write(textButtonNo, middle ? std::string() : StringName::PromptButtonNo[k]);
    // A click left over from an earlier show would otherwise press a button of the new kind at
    // once.
    for (MyButton* button : {bt_Yes, bt_No, bt_Middle})
        if (button != nullptr) button->isClick = false;
    if (uiGameWindowIJC == nullptr) return;
    // The focus graph serves TV mode; elsewhere its object is switched off.
    if (AndroidZandorInteract::IsTVModeGame)
        uiGameWindowIJC->CreateButtonRelative(middle);
    else
        uiGameWindowIJC->SetGameobjectActive(false);
}

void UI_GameWindow::OnFrame() {
    if (bt_Enable && uiGameWindowIJC != nullptr) uiGameWindowIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}

// Only the forfeit acts on the middle button; for other kinds a press changes nothing and the
// prompt stays.
void UI_GameWindow::PressMiddle() {
    if (gameWindowType == Kind::FouledGameOver) EndTheMatch(MatchEnd::Forfeit);
}

void UI_GameWindow::PressYes() {
    switch (gameWindowType) {
        case Kind::Delete_Club:
            ResetLeagueCareer();
            HidePrompt();
            Send(M::UMM_NULL, M::UMM_Show_Options);
            return;
        case Kind::Delete_Country:
            ResetWorldCup();
            HidePrompt();
            Send(M::UMM_NULL, M::UMM_Show_Options);
            return;
        case Kind::Release_Player:
            HidePrompt();
            // The player is deleted before the team screen's buttons come back, so no other input
            // there can come in between.
            if (UI_TeamManagement_Creator* team = UI_TeamManagement_Creator::GetInstance()) team->DeleteCurrentPlayer();
            EnableOpener<UI_TeamManagement_Creator>();
            return;
        case Kind::Quit_Match:
            EndTheMatch(MatchEnd::Quit);
            return;
        // For this kind Yes just closes the prompt; the rating call belongs to PressNo.
        case Kind::Rate:
            HidePrompt();
            EnableOpener<UI_GameOver_ShowCoins_Creator>();
            return;
        case Kind::LimitedBuySuccess:
            HidePrompt();
            EnableOpener<UI_MainMenu_Creator>();
            return;
        // Keeps the training gains and starts a new cup: the groups are drawn again and marked as
        // split before the group table is shown, since that table reads them.
        case Kind::RetainWorldCupDatas:
            GameData::SaveIsFirstTimeChooseWorldCup(false);
            GameData::ReSplitGroupWorldCup();
            GameData::SaveWorldCupHasSplitGroup(true);
            HidePrompt();
            Send(M::UMM_Hide_UIChooseCountry, M::UMM_Show_GroupStage);
            return;
        case Kind::FouledGameOver:
            return;
    }
}

// For the delete, release and quit kinds this backs out without touching data; the last three
// active kinds use the button for a choice of their own.
void UI_GameWindow::PressNo() {
    switch (gameWindowType) {
        case Kind::Delete_Club:
        case Kind::Delete_Country:
            HidePrompt();
            Send(M::UMM_NULL, M::UMM_Show_Options);
            return;
        case Kind::Release_Player:
            HidePrompt();
            EnableOpener<UI_TeamManagement_Creator>();
            return;
        case Kind::Quit_Match:
            HidePrompt();
            EnableOpener<UI_GamePause_Creator>();
            return;
        case Kind::Rate:
            HidePrompt();
            AndroidZandorInteract::rating();
            EnableOpener<UI_GameOver_ShowCoins_Creator>();
            return;
        case Kind::LimitedBuySuccess:
            HidePrompt();
            Send(M::UMM_Hide_UIMainMenu, M::UMM_Show_UITeamManagement);
            return;
        // Drops the gains kept from the earlier cup, then gives control back to the chooser, where
        // Yes would go straight to the group table.
        case Kind::RetainWorldCupDatas:
            GameData::SaveWorldCupAddCapacity(0);
            ClearHasTrainningPlayerWorldCupCapacity();
            HidePrompt();
            EnableChooser();
            return;
        case Kind::FouledGameOver:
            return;
    }
}
