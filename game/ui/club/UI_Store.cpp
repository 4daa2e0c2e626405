/*
 * Runs the Store as one screen with three tabs, of which ShowWindow shows one. OnCreated pairs
 * each button with its action and prepares the tutorial, OnShow settles the starting tab and fills
 * the card list, and OnFrame drives the tutorial before the input. whichCall and currentWindow are
 * static: an opener sets them before the screen is shown, and the last tab is remembered after
 * closing. Turning the buttons on or off is passed on to the tabs and the money display.
 */
#include "game/ui/club/UI_Store.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/club/UI_Store_IJC.h"
#include "game/ui/club/UI_Store_Packs.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"

using M = UI_Manage_Message;

namespace {

// Entry 0 of the pair shows when the tab is selected, entry 1 when it is not.
void ShowLook(const std::vector<engine::ScreenTexture*>& looks, bool selected) {
    // With selected false, entry 0 gives true == false and goes off, while entry 1 gives false ==
    // false and comes on. An entry past the pair would act like entry 1.
    for (size_t i = 0; i < looks.size(); ++i)
        if (looks[i] != nullptr) looks[i]->Owner().SetActive((i == 0) == selected);
}

}  // namespace

UI_Manage_Message UI_Store::BackShows(WhichUIShowStore opener) {
    switch (opener) {
        case WhichUIShowStore::UI_Transfers:
            return M::UMM_Show_Transfers;
        case WhichUIShowStore::UI_TeamManagement:
            return M::UMM_Show_UITeamManagement;
        case WhichUIShowStore::UI_MainMenu:
            return M::UMM_Show_UIMainMenu;
        case WhichUIShowStore::UI_Tranning:
            return M::UMM_Show_Training;
        case WhichUIShowStore::UI_Career:
            return M::UMM_Show_UICareer;
    }
    // Reached only by a value outside the enum, which then leads to the main menu as well.
    return M::UMM_Show_UIMainMenu;
}

void UI_Store::OnCreated() {
    UIScreenPattern::OnCreated();
    // Each entry is a test and the action to run when it holds. The lambdas read whichCall and the
    // money display at the moment they run, so both may change after creation; while there is no
    // money display, a null button is passed.
    inputs = {
        {[this] { return ScreenButtons::TakeClick(bt_Back) || ScreenButtons::BackKeyWentDown(); },
         [] { ScreenButtons::Request(M::UMM_Hide_Store, BackShows(whichCall)); }},
        {[this] { return ScreenButtons::TakeClick(bt_Training); }, [this] { ShowWindow(StoreShowWhich::Training); }},
        {[this] { return ScreenButtons::TakeClick(bt_Gold); }, [this] { ShowWindow(StoreShowWhich::Gold); }},
        {[this] { return ScreenButtons::TakeClick(bt_Points); }, [this] { ShowWindow(StoreShowWhich::Points); }},
        {[] { return ScreenButtons::TakeClick(UI_GameMoneyShow::GetInstance() ? UI_GameMoneyShow::GetInstance()->bt_MoneyAdd : nullptr); },
         [this] { ShowWindow(StoreShowWhich::Gold); }},
        {[] { return ScreenButtons::TakeClick(UI_GameMoneyShow::GetInstance() ? UI_GameMoneyShow::GetInstance()->bt_PointAdd : nullptr); },
         [this] { ShowWindow(StoreShowWhich::Points); }},
    };
    // The last callback saves the flag that OnShow reads, which keeps the tutorial from starting
    // on later visits.
    tutorial = TutorialSteps{TutorialScript{
        {TutorialHint{{0.02f, 0.822f}, {0.56f, 0.89f}, 10, {0.04f, 0.42f}, {0.14f, 0.71f}, {0.33f, 0.72f}},
         TutorialHint{{0.02f, 0.472f}, {0.335f, 0.804f}, 11, {-0.07f, 0.07f}, {0.15f, 0.41f}, {0.0f, 0.0f}}},
        [this] { DisableButtons(); },
        [this] { EnableButtons(); },
        [] { GameData::SaveTutorialStoreHasShown(true); },
        {}}};
}

void UI_Store::OnShow(const UIShowArguments& arguments) {
    // The first visit overrides the tab the opener chose: with Training recorded, the Store still
    // opens on Gold, because currentWindow is replaced before ShowWindow reads it below.
    if (GameData::ReadSettingTutorials() && !GameData::ReadTutorialStoreHasShown()) {
        currentWindow = StoreShowWhich::Gold;
        tutorial.Start();
    } else {
        // OnFrame calls DealWithTutorial on every frame, tutorial or not, so the stage is put back
        // to the null one here.
        tutorial.currentTutorialStage = TutorialStage::TutorialStageNULL;
    }
    uiParent = arguments.creator;
    renderCamera = arguments.renderCamera;
    // The cards are made before the focus controller is shown, since its nodes are built from this
    // list's items.
    if (uiStoreTrainingList != nullptr) uiStoreTrainingList->CreatTrainingList(this, renderCamera);
    ShowWindow(currentWindow);
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->Show({});
    if (uiStoreIJC != nullptr) uiStoreIJC->ShowWithScreen();
}

void UI_Store::Hide() {
    UIScreenPattern::Hide();
    // The money display is an object of its own and has to be hidden along with the Store.
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->Hide();
}

void UI_Store::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates({bt_Back, bt_Training}, true);
    // Hidden tabs are switched too, so the tab opened next already has the right state. The pack
    // tabs turn their video button on only if the host has a video ready.
    if (uiStoreTrainingList != nullptr) uiStoreTrainingList->EnableButtons();
    if (uiStoreGold != nullptr) uiStoreGold->EnableButtons();
    if (uiStorePoints != nullptr) uiStorePoints->EnableButtons();
    SetMoneyButtons(true);
}

void UI_Store::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates({bt_Back, bt_Training}, false);
    if (uiStoreTrainingList != nullptr) uiStoreTrainingList->DisableButtons();
    if (uiStoreGold != nullptr) uiStoreGold->DisableButtons();
    if (uiStorePoints != nullptr) uiStorePoints->DisableButtons();
    SetMoneyButtons(false);
}

void UI_Store::SetMoneyButtons(bool enabled) const {
    UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance();
    if (money == nullptr) return;
    if (enabled)
        money->EnableButtons();
    else
        money->DisableButtons();
}

void UI_Store::ShowWindow(StoreShowWhich showWhitch) {
    // All three tabs are set on each call, whatever was open before, so the previous tab needn't
    // be known and showing the same tab twice is allowed.
    if (uiStoreTrainingList != nullptr) {
        if (showWhitch == StoreShowWhich::Training)
            uiStoreTrainingList->Show();
        else
            uiStoreTrainingList->Hide();
    }
    if (uiStoreGold != nullptr) {
        if (showWhitch == StoreShowWhich::Gold)
            uiStoreGold->Show();
        else
            uiStoreGold->Hide();
    }
    if (uiStorePoints != nullptr) {
        if (showWhitch == StoreShowWhich::Points)
            uiStorePoints->Show();
        else
            uiStorePoints->Hide();
    }
    ShowLook(guiTraining, showWhitch == StoreShowWhich::Training);
    ShowLook(guiGold, showWhitch == StoreShowWhich::Gold);
    ShowLook(guiPoints, showWhitch == StoreShowWhich::Points);
    currentWindow = showWhitch;
    // Only TV mode uses the focus lists. This call may also move the focus back to the start node.
    if (AndroidZandorInteract::IsTVModeGame && uiStoreIJC != nullptr) uiStoreIJC->EnableList(showWhitch);
}

void UI_Store::OnFrame() {
    // Comes before the bt_Enable check because the tutorial itself switches the buttons off; after
    // the check it would stall at its first hint.
    tutorial.DealWithTutorial();
    if (!bt_Enable) return;
    if (AndroidZandorInteract::IsTVModeGame && uiStoreIJC != nullptr) uiStoreIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}
