/*
 * Fills the career hub from the stored league data and runs its first-visit tutorial. OnCreated
 * sets up the buttons and the script once; Fill then loads the league tables, refreshes the
 * standings, the team effects and the coming match, and decides whether the tutorial starts. After
 * that OnFrame steps the tutorial ahead of the base screen.
 */
#include "game/ui/screens/UI_Career.h"

#include <string>

#include "engine/core/Object.h"
#include "game/data/GameData.h"
#include "game/ui/screens/CompetitionTeams.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_CareerStandingList.h"
#include "game/ui/screens/UI_FixtureItemList.h"
#include "game/ui/screens/UI_TeamManagementEffectManage.h"
#include "game/ui/screens/UI_Tutorial.h"

using M = UI_Manage_Message;

// With three rounds played the coming one is round 4.
int UI_Career::ComingRound() { return UI_FixtureItemList::PlayedRounds("UI_Career") + 1; }

void UI_Career::OnCreated() {
    CompetitionScreen::OnCreated();
    inputs = {
        ScreenButtons::Leads(bt_Back, M::UMM_Hide_UICareer, M::UMM_Show_UIMainMenu, true),
        ScreenButtons::Leads(bt_TeamManagement, M::UMM_Hide_UICareer, M::UMM_Show_UITeamManagement),
        ScreenButtons::Leads(bt_Next, M::UMM_Hide_UICareer, M::UMM_Show_UIChooseKits),
        ScreenButtons::Leads(bt_Standing, M::UMM_Hide_UICareer, M::UMM_Show_UIStanding),
        ScreenButtons::Leads(bt_Fixtures, M::UMM_Hide_UICareer, M::UMM_Show_Fixtures),
    };
    // Three hints, so stage 3_4 finds none left and ends the tutorial. The empty last entry sets
    // no extra condition on moving on.
    tutorial = TutorialSteps{TutorialScript{
        {TutorialHint{{0.54f, 0.41f}, {0.977f, 0.856f}, 0, {0.05f, 0.4f}, {0.73f, 0.5f}},
         TutorialHint{{0.54f, 0.152f}, {0.975f, 0.408f}, 1, {0.0f, 0.12f}, {0.73f, 0.17f}},
         TutorialHint{{0.019f, 0.15f}, {0.539f, 0.84f}, 2, {0.46f, 0.3f}, {0.24f, 0.4f}}},
        [this] { DisableButtons(); },
        [this] { EnableButtons(); },
        [] { GameData::SaveTutorialCareerHasShown(true); },
        {}}};
}

InputJoystickController* UI_Career::Controller() const { return uiCareer_IJC; }

void UI_Career::OnFrame() {
    // Comes first so that buttons switched off by the opening stage are already off when the base
    // class handles the frame.
    DealWithTutorial();
    CompetitionScreen::OnFrame();
}

void UI_Career::Fill(const UIShowArguments&) {
    // The results are not used here: these calls come first because the match display below reads
    // the Club_ arrays in GameData.
    GameData::ReadClubTeamGroup();
    GameData::ReadClubWeIsHomeField();
    GameData::ReadClubModeLastRanking();
    GameData::ReadClubModeTeamCurrentRanking();
    GameData::ReadClubModeCurrentRanking();
    GameData::ReadClubModeGA();
    GameData::ReadClubModeGF();
    GameData::ReadClubModeW();
    GameData::ReadClubModeD();
    GameData::ReadClubModeL();
    if (uiCareerStandingList != nullptr) uiCareerStandingList->Show();
    if (uiTeamManagementEffectManage != nullptr) uiTeamManagementEffectManage->Show();
    ShowComingMatch();
    if (guiTextureGanTan != nullptr) guiTextureGanTan->SetActive(GameData::ReadTransferFreeRefreshLeftClubNumber() <= 0);
    const bool tutorialDue = GameData::ReadSettingTutorials() && !GameData::ReadTutorialCareerHasShown();
    // Set in both cases, so a stage left over from an earlier visit cannot carry on.
    tutorial.currentTutorialStage = tutorialDue ? TutorialStage::TutorialStage0_1 : TutorialStage::TutorialStageNULL;
}

void UI_Career::ShowComingMatch() {
    const int round = ComingRound();
    CompetitionTeams::SetText(RoundNumber, std::to_string(round));
    // Entry 0 is the user's club and entry n the opponent of round n, so round 4 takes entry 4.
    const int user = GameData::Club_Team_Group[0];
    const int opponent = GameData::Club_Team_Group[static_cast<size_t>(round)];
    const bool atHome = GameData::Club_We_Is_Home_Field[static_cast<size_t>(round)];
    // The home side goes in the first place: in an away match the opponent comes first and the
    // user's club second.
    CompetitionTeams::ShowClub(atHome ? user : opponent, TeamFlag1, TeamName1, "UI_Career");
    CompetitionTeams::ShowClub(atHome ? opponent : user, TeamFlag2, TeamName2, "UI_Career");
}
