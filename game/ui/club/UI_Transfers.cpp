/*
 * Runs the transfer market: it shows the offered players, takes payment in coins or points and
 * writes a bought player into the club record. OnCreated pairs each button with its action, and
 * OnFrame lets the base class handle input only while the buttons are enabled. The list holds the
 * offer and the chosen row; a purchase or a refresh changes it first and then, in TV mode, has the
 * focus nodes made again from it. Balances and the refresh counter live in GameData, so the labels
 * on screen have to be rewritten after a change there.
 */
#include "game/ui/club/UI_Transfers.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/data/CountryTeamProperties.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Transfer_IJC.h"
#include "game/ui/club/UI_Transfers_PlayersItem.h"
#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"

using M = UI_Manage_Message;
using Flurry = AndroidZandorInteract::FlurryType;

namespace {

// The display is looked up on every call and no pointer to it is kept; without a display the
// result is null.
MyButton* MoneyButton(bool points) {
    UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance();
    if (money == nullptr) return nullptr;
    return points ? money->bt_PointAdd : money->bt_MoneyAdd;
}

void UpdateMoney() {
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->UpdateCoins();
}

}  // namespace

void UI_Transfers::OnCreated() {
    UIScreenPattern::OnCreated();
    inputs = {
        {[this] { return ScreenButtons::TakeClick(bt_Back) || ScreenButtons::BackKeyWentDown(); }, [this] { Leave(); }},
        {[this] { return ScreenButtons::TakeClick(bt_BuyNow); }, [this] { ClickedBuy(); }},
        {[this] { return ScreenButtons::TakeClick(bt_Refresh); }, [this] { ClickedRefreshPlayer(); }},
        {[] { return ScreenButtons::TakeClick(MoneyButton(false)); }, [] { OpenStore(false); }},
        {[] { return ScreenButtons::TakeClick(MoneyButton(true)); }, [] { OpenStore(true); }},
    };
    // Unframed hints: the offer's top row; with Buy Now; the refresh line with Refresh.
    const engine::Vector2 rowLeftDown{0.489f, 0.706f}, rowRightTop{0.965f, 0.802f};
    // The last callback stores the flag that OnShow tests, after which the hints are not started
    // again.
    tutorial = TutorialSteps{TutorialScript{
        {TutorialHint{rowLeftDown, rowRightTop, 7, {0.45f, 0.3f}, {0.73f, 0.64f}, {}, false},
         TutorialHint{rowLeftDown, rowRightTop, 8, {-0.1f, 0.14f}, {0.12f, 0.04f}, {}, false,
                     UITurialShowMode::ShowTwoArea_LeftAndRight, {0.065f, 0.13f}, {0.261f, 0.23f}},
         TutorialHint{{0.06f, 0.24f}, {0.47f, 0.285f}, 9, {0.48f, 0.03f}, {0.4f, 0.04f}, {}, false,
                     UITurialShowMode::ShowTwoArea_TopAndDown, {0.275f, 0.13f}, {0.475f, 0.231f}}},
        [this] { DisableButtons(); },
        [this] { EnableButtons(); },
        [] { GameData::SaveTutorialTransferHasShown(true); },
        {}}};
}

void UI_Transfers::OnShow(const UIShowArguments& arguments) {
    renderCam = arguments.renderCamera;
    if (uiTransfersPlayersList != nullptr) uiTransfersPlayersList->Show(renderCam);
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->Show({});
    // Below 1 the next refresh is free: 0 or -1 shows "0" with the free sign, while 3 shows "3"
    // with the cost.
    const int left = GameData::ReadTransferFreeRefreshLeftClubNumber();
    ScreenPattern::Write(textNextRefreshNumber, left < 1 ? "0" : std::to_string(left));
    ShowRefreshCost(left < 1);
    ScreenPattern::Write(textRefreshCost, std::to_string(refreshCost));
    // Clears a stage left over from an earlier showing before deciding whether the hints start.
    tutorial.currentTutorialStage = TutorialStage::TutorialStageNULL;
    if (GameData::ReadSettingTutorials() && !GameData::ReadTutorialTransferHasShown()) tutorial.Start();
    // Comes after the list is shown, because the focus nodes refer to its rows.
    if (uiTransferIJC != nullptr) uiTransferIJC->ShowWithScreen();
}

void UI_Transfers::Hide() {
    UIScreenPattern::Hide();
    // The money display is a shared object outside this screen, so it has to be hidden separately.
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->Hide();
}

// DisableButtons must cover the same buttons, list and display as this method, or some would stay
// live during the tutorial.
void UI_Transfers::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates({bt_Back, bt_BuyNow, bt_Refresh}, true);
    if (uiTransfersPlayersList != nullptr) uiTransfersPlayersList->EnableButtons();
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->EnableButtons();
}

void UI_Transfers::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates({bt_Back, bt_BuyNow, bt_Refresh}, false);
    if (uiTransfersPlayersList != nullptr) uiTransfersPlayersList->DisableButtons();
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) money->DisableButtons();
}

void UI_Transfers::OnFrame() {
    // Runs before the check below, since the tutorial turns the buttons off and could not advance
    // if the early return came first.
    tutorial.DealWithTutorial();
    if (!bt_Enable) return;
    if (uiTransferIJC != nullptr) uiTransferIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}

void UI_Transfers::Leave() {
    if (uiTransfersPlayersList != nullptr) uiTransfersPlayersList->StoreShownOffer();
    // The opener is kept in a static that OpenStore leaves alone, so Back still leads to the right
    // screen after a visit to the Store.
    if (whitchCallMe == WhichCallTransfer::TeamManager)
        ScreenButtons::Request(M::UMM_Hide_Transfers, M::UMM_Show_UITeamManagement);
    else if (whitchCallMe == WhichCallTransfer::Career)
        ScreenButtons::Request(M::UMM_Hide_Transfers, M::UMM_Show_UICareer);
}

void UI_Transfers::OpenStore(bool pointsTab) {
    // The return screen and the tab are set before the Store is requested, so they are in place
    // when it opens.
    UI_Store::whichCall = WhichUIShowStore::UI_Transfers;
    UI_Store::currentWindow = pointsTab ? StoreShowWhich::Points : StoreShowWhich::Gold;
    ScreenButtons::Request(M::UMM_Hide_Transfers, M::UMM_Show_Store);
}

void UI_Transfers::ShowRefreshCost(bool free) const {
    if (objectCostFree != nullptr) ScreenPattern::SetActiveWithChildren(*objectCostFree, free);
    if (objectCostNotFree != nullptr) ScreenPattern::SetActiveWithChildren(*objectCostNotFree, !free);
}

// Type 0 takes coins, type 1 points, and type 2 coins if they suffice, otherwise points; another
// type pays nothing and returns false. For type 2 at 500 coins or 20 points, balances of 300 and
// 25 fail on coins, so 20 points are taken and 5 remain.
bool UI_Transfers::Pay(int buyType, int coinPrice, int pointPrice) {
    const int coins = GameData::ReadMySumCoins();
    const int points = GameData::ReadMySumPoints();
    const bool coinsSuffice = (buyType == 0 || buyType == 2) && coins >= coinPrice;
    // Requiring that coins fell short keeps type 2 from being charged in both currencies.
    const bool pointsSuffice = (buyType == 1 || (buyType == 2 && !coinsSuffice)) && points >= pointPrice;
    if (coinsSuffice) GameData::AddMySumCoins(-coinPrice);
    if (pointsSuffice) GameData::AddMySumPoints(-pointPrice);
    return coinsSuffice || pointsSuffice;
}

void UI_Transfers::ClickedBuy() {
    UI_Transfers_PlayersList* list = uiTransfersPlayersList;
    UI_Transfers_PlayersItem* row = list != nullptr ? list->ChosenRow() : nullptr;
    if (row != nullptr) Buy(*list, *row);
    // Runs whether or not the purchase succeeded, so after a sale the offer is stored without the
    // bought row.
    if (list != nullptr) list->StoreShownOffer();
}

void UI_Transfers::Buy(UI_Transfers_PlayersList& list, const UI_Transfers_PlayersItem& row) {
    // Copied now because the row is deleted from the list further down, while both values are
    // still needed after that.
    const int id = row.ID;
    const int grade = row.grade;
    // The player joins the squad as it is stored; without a squad read whole nothing is bought.
    std::optional<CountryTeamProperties> record = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    if (!record) {
        engine::Log::Warning("UI_Transfers: the club record cannot be read; player " + std::to_string(id) +
                             " is not bought and nothing is paid");
        return;
    }
    // Room matters only for a player the record does not hold yet. This check and the one above
    // come before Pay, so a refusal leaves the balances unchanged.
    if (!record->Holds(id) && record->OtherTeammatesRoom() == 0) {
        engine::Log::Warning("UI_Transfers: the squad is full (" + std::to_string(record->OtherTeammatesLimit()) +
                             " further players); player " + std::to_string(id) + " is not bought and nothing is paid");
        return;
    }
    if (!Pay(row.buyType, row.money, row.points)) {
        UpdateMoney();
        // A shortfall opens the points tab, whichever currency the price is in.
        OpenStore(true);
        return;
    }
    UpdateMoney();
    AndroidZandorInteract::BuyPlayerSuccess();
    GameData::AddClubModeBuyPlayer(id);
    // The row goes before the focus nodes are made again, so that no new node points to its
    // button.
    list.DeleteCurrentShowItem(list.touchedIndex);
    if (AndroidZandorInteract::IsTVModeGame && uiTransferIJC != nullptr) uiTransferIJC->ReCreateCapacity();
    record->AddOtherTeammate(id);
    // Writes back the record read before the payment, so a change stored in between would be
    // overwritten here.
    ReadTeamAndPlayerData::SetTeamClubCurrentData(*record);
    GameData::SetClubBuyedPlayerGrades(grade);
    AndroidZandorInteract::FlurryTouched(Flurry::player_buy, grade);
}

void UI_Transfers::ClickedRefreshPlayer() {
    // A free refresh restarts the counter at 4, so a second click straight after it takes the paid
    // branch, which leaves the counter alone.
    if (GameData::ReadTransferFreeRefreshLeftClubNumber() <= 0) {
        AndroidZandorInteract::FlurryTouched(Flurry::refresh_free, 0);
        ScreenPattern::Write(textNextRefreshNumber, std::to_string(kFreeRefreshMatches));
        GameData::SaveTransferFreeRefreshLeftClubNumber(kFreeRefreshMatches);
        ShowRefreshCost(false);
    } else {
        const int points = GameData::ReadMySumPoints();
        // Exactly 5 points are enough and leave 0; with 4 the Store opens and the present offer
        // stays.
        if (points < refreshCost) {
            OpenStore(true);
            return;
        }
        AndroidZandorInteract::FlurryTouched(Flurry::refresh_pay, 0);
        GameData::AddMySumPoints(-refreshCost);
        UpdateMoney();
        ScreenPattern::Write(textRefreshCost, std::to_string(refreshCost));
    }
    // Reached after a free or a paid refresh alike; the offer is drawn first because the nodes are
    // built from its rows.
    if (uiTransfersPlayersList != nullptr) uiTransfersPlayersList->DrawNewOffer(renderCam);
    if (AndroidZandorInteract::IsTVModeGame && uiTransferIJC != nullptr) uiTransferIJC->ReCreateCapacity();
}
