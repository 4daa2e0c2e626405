/*
 * Runs the training screen, where cards raise a squad player's attributes. OnShow fixes
 * currentGameMode, which decides whose gains record is read and written, and ShowCurrentPlayerInfo
 * sets CurrentShowID, the player that ClickedAddCapcaity trains. A used card passes through a
 * fixed order: checks, new gain, saving, then redrawing from the saved data. OnFrame advances the
 * tutorial first and handles other input while bt_Enable is set.
 */
#include "game/ui/club/UI_Training.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/data/Amounts.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/TrainingCards.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Training_IJC.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Training_PlayerItem.h"
#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"

using M = UI_Manage_Message;

GameMode UI_Training::ModeForCaller() {
    // Opened from Team Management, the screen works on the club squad whatever mode is currently
    // selected.
    return whitchCallTrainning == WhichCallTrainning::UI_TeamManage ? GM_Club : GameData::ReadCurrentSelectWhichGameMode();
}

void UI_Training::OnCreated() {
    UIScreenPattern::OnCreated();
    // Each entry pairs a test with the action to run when it holds.
    inputs = {
        {[this] { return ScreenButtons::TakeClick(bt_Back) || ScreenButtons::BackKeyWentDown(); },
         [] {
             // Back returns to the screen named by the static caller value, so an opener has to
             // set it before showing this one.
             ScreenButtons::Request(M::UMM_Hide_Training, whitchCallTrainning == WhichCallTrainning::UI_MySquad
                                                              ? M::UMM_Show_MySquad
                                                              : M::UMM_Show_UITeamManagement);
         }},
        {[this] { return ScreenButtons::TakeClick(bt_Store); },
         [] {
             // The store's window and its caller are static too, and are set before the request to
             // show it.
             UI_Store::currentWindow = StoreShowWhich::Training;
             UI_Store::whichCall = WhichUIShowStore::UI_Tranning;
             ScreenButtons::Request(M::UMM_Hide_Training, M::UMM_Show_Store);
         }},
    };
    TutorialHint panel{{0.34f, 0.3f}, {0.605f, 0.855f}, 14, {0.2f, -0.07f}, {}};
    tutorial = TutorialSteps{TutorialScript{
        {TutorialHint{{0.614f, 0.705f}, {0.983f, 0.798f}, 12, {0.15f, 0.53f}, {0.85f, 0.63f}},
         TutorialHint{{0.024f, 0.67f}, {0.326f, 0.797f}, 13, {-0.1f, 0.27f}, {0.23f, 0.6f}},
         [panel](UI_Tutorial_Parameter& hint) {
             // The finger is switched off after the panel has filled the hint, so the panel cannot
             // switch it back on.
             panel(hint);
             hint.FingerShow = false;
             hint.FingerAnimationType = -1;
         }},
        [this] { DisableButtons(); },
        [this] { EnableButtons(); },
        [] { GameData::SaveTutorialTranningHasShown(true); },
        // The last hint moves on only for a touch that began while it was shown.
        [this](TutorialStage stage) {
            // Earlier stages are not held up here. In the third, TouchBeginInArea stays true once
            // a touch has begun, so a later frame without a touch still lets the tutorial go on;
            // in TV mode no touch is needed.
            if (stage != TutorialStage::TutorialStage3) return true;
            const engine::Input& input = engine::Input::Main();
            if (input.TouchCount() > 0 && input.Touches().front().phase == engine::TouchPhase::Began) TouchBeginInArea = true;
            return TouchBeginInArea || AndroidZandorInteract::IsTVModeGame;
        }}};
}

void UI_Training::OnShow(const UIShowArguments& arguments) {
    // The mode comes first because the player info and the squad list are given it below.
    currentGameMode = ModeForCaller();
    if (uiTrainingPlayerInfo != nullptr) uiTrainingPlayerInfo->gameMode = currentGameMode;
    if (uiTraningPlayerTrainingList != nullptr) uiTraningPlayerTrainingList->Show(this, arguments.renderCamera);
    if (uiTraningPlayerList != nullptr) uiTraningPlayerList->Show(this, currentGameMode);
    TouchBeginInArea = false;
    // State left from an earlier showing is cleared, so the tutorial starts from its beginning or
    // not at all.
    tutorial.currentTutorialStage = TutorialStage::TutorialStageNULL;
    if (GameData::ReadSettingTutorials() && !GameData::ReadTutorialTranningHasShown()) tutorial.Start();
    // Comes after both lists are shown, since the controller makes its nodes from their rows.
    if (uiTrainingIJC != nullptr) uiTrainingIJC->ShowWithScreen();
}

void UI_Training::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates({bt_Back}, true);
    if (uiTraningPlayerList != nullptr) uiTraningPlayerList->EnableButtons();
    if (uiTraningPlayerTrainingList != nullptr) uiTraningPlayerTrainingList->EnableButtons();
}

void UI_Training::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates({bt_Back}, false);
    if (uiTraningPlayerList != nullptr) uiTraningPlayerList->DisableButtons();
    if (uiTraningPlayerTrainingList != nullptr) uiTraningPlayerTrainingList->DisableButtons();
}

void UI_Training::OnFrame() {
    // Runs even while the buttons are off: the tutorial itself turns them off, and has to keep
    // advancing to turn them on again.
    tutorial.DealWithTutorial();
    if (!bt_Enable) return;
    if (uiTrainingIJC != nullptr) uiTrainingIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}

void UI_Training::ShowCurrentPlayerInfo(int ID) {
    CurrentShowID = ID;
    if (uiTrainingPlayerInfo != nullptr) uiTrainingPlayerInfo->Show(ID);
}

void UI_Training::ClickedAddCapcaity(int index) {
    // Other modes have no gains record to save to, so the click ends here before a card is
    // touched.
    if (currentGameMode != GM_Club && currentGameMode != GM_Country) {
        engine::Log::Warning("UI_Training: a quick-play squad is not trained");
        return;
    }
    if (index < 0 || index >= GameData::CapacityCardCount) return;
    const std::optional<PlayerProperties> base = ReadTeamAndPlayerData::GetPlayerInitialData(CurrentShowID);
    if (!base) return;
    // No value here means that a record exists but cannot be read. Going on with blank gains would
    // overwrite it, so the click is refused.
    std::optional<PlayerAddProperties> stored = UI_Training_PlayerInfo::GainsToTrain(CurrentShowID, currentGameMode);
    if (!stored) {
        engine::Log::Warning("UI_Training: the training gains of player " + std::to_string(CurrentShowID) +
                             " cannot be read; no card is used and the record is kept as it is");
        return;
    }
    GameData::ReadMyBuyedCapicityCard();
    // A reference into the shared counts, taken after they are read again; lowering it changes
    // what SaveMyBuyedCapicityCard stores.
    int& cards = GameData::My_Buyed_Capicity_Card[static_cast<size_t>(index)];
    if (cards <= 0) {
        engine::Log::Warning("UI_Training: no training card " + std::to_string(index) + " is left");
        return;
    }
    PlayerAddProperties& gains = *stored;
    // The same attribute index serves the base, gain and highest tables and addScore.
    const size_t a = static_cast<size_t>(TrainingCards::Attribute(index));
    const int value = (*base).*TrainingCards::kBase[a] + gains.*TrainingCards::kGain[a];
    const int highest = (*base).*TrainingCards::kHighest[a];
    // An attribute already at its highest uses no card.
    if (value >= highest) return;
    // The gain is cut at the ceiling: with value 78, highest 80 and a card worth 5, min(5, 2) adds
    // 2, and the card is still used up.
    const int g = std::min(TrainingCards::Gain(index), highest - value);
    gains.*TrainingCards::kGain[a] += g;
    // Adds to the points gained since the player was shown; ShowCurrentCapacity prints them, so
    // this must come before it.
    if (uiTrainingPlayerInfo != nullptr) uiTrainingPlayerInfo->addScore[a] += g;
    cards = Amounts::Sum(cards, -1);
    GameData::SaveMyBuyedCapicityCard();
    // Saved before the redraw, because ShowCurrentCapacity reads the gains from storage and would
    // otherwise show the old values.
    UI_Training_PlayerInfo::SaveGains(gains, currentGameMode);
    if (uiTrainingPlayerInfo != nullptr) uiTrainingPlayerInfo->ShowCurrentCapacity(CurrentShowID);
    if (uiTraningPlayerTrainingList != nullptr) uiTraningPlayerTrainingList->DeleteOneCardCapacity();
    // The card list has changed by now, so the nodes are made from the cards that are left.
    if (AndroidZandorInteract::IsTVModeGame && uiTrainingIJC != nullptr) uiTrainingIJC->ReCreateCards();
    if (uiTraningPlayerList != nullptr) {
        // Just the touched row gets the new rating, without building the squad list again.
        if (UI_Training_PlayerItem* row = uiTraningPlayerList->Row(uiTraningPlayerList->touchedIndex)) {
            row->score = gains.GetPlayerScore(*base);
            row->textPlayerScore.Write(std::to_string(row->score));
        }
    }
    // Placed after all the early returns, so a refused click is not reported as a used card.
    AndroidZandorInteract::FlurryTouched(TrainingCards::Event(AndroidZandorInteract::FlurryType::useItem_pace, index),
                                         TrainingCards::AnalyticsValue(index));
}
