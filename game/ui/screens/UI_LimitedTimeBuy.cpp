/*
 * Runs the limited offer: a countdown from the stored first show, and a purchase that trades
 * points for a pack of players and coins. OnShow loads the start date, and OnFrame refreshes the
 * time at intervals through UpdateTime, which withdraws the buy button once time has run out. A
 * buy click goes either to the store, when points are short, or to Buy, which makes its checks
 * before it gives or charges anything. Buy ends by opening the UI_GameWindow prompt, whose answer
 * hands control on.
 */
#include "game/ui/screens/UI_LimitedTimeBuy.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/ClubModePlayers.h"
#include "game/data/GameData.h"
#include "game/data/ReadTeamAndPlayerData.h"
#include "game/data/UserTeamRecord.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/LimitedBuyPlayerID.h"
#include "game/ui/screens/ReadAndSaveSystemTime.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_GameWindow.h"

namespace {

using M = UI_Manage_Message;
using ScreenButtons::Request;

// Where a replacement comes from: the keeper's slot, then the others.
constexpr int kKeeperFirst = 14, kKeeperLast = 49;
// Both ends of these ranges are included in the search.
constexpr int kFieldFirst = 50, kFieldLast = 121;

// Pads values below ten, so 7 gives "07"; longer numbers are kept whole.
std::string TwoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Builds the pack slot by slot from the formation's row. A player the user lacks goes in as he is;
// an owned one is replaced, or turned into his buying price in coins when no replacement is free.
// The pack can therefore hold fewer players than the row has slots.
UI_LimitedTimeBuy::Pack UI_LimitedTimeBuy::PackFor(int formation) {
    const LimitedBuyPlayerID::Pack& row = LimitedBuyPlayerID::PackOf(formation);
    const std::vector<int> rowIds(row.begin(), row.end());
    Pack pack;
    for (int slot = 0; slot < LimitedBuyPlayerID::SlotCount; ++slot) {
        const int id = row[static_cast<std::size_t>(slot)];
        if (!ClubModePlayers::UserHas(id)) {
            pack.players.push_back(id);
            continue;
        }
        const int first = slot == 0 ? kKeeperFirst : kFieldFirst;
        const int last = slot == 0 ? kKeeperLast : kFieldLast;
        int replacement = -1;
        // Takes the lowest free ID. IDs of the row are skipped because another slot may give them,
        // and IDs already in the pack so that no replacement comes twice. For slot 0, if 14 is
        // owned and 15 is free of all three, 15 is taken.
        for (int candidate = first; candidate <= last && replacement < 0; ++candidate)
            if (!Contains(rowIds, candidate) && !Contains(pack.players, candidate) && !ClubModePlayers::UserHas(candidate))
                replacement = candidate;
        if (replacement >= 0)
            pack.players.push_back(replacement);
        else
            pack.coins += ClubModePlayers::BuyMoney(id);
    }
    return pack;
}

std::string UI_LimitedTimeBuy::TimeLeftText(int64_t secondsLeft) {
    if (secondsLeft < 0) return "00:00:00";
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds: "01:02:05". Hours are not
    // wrapped at a day, so 90000 seconds read "25:00:00".
    return TwoDigits(secondsLeft / 3600) + ":" + TwoDigits(secondsLeft / 60 % 60) + ":" + TwoDigits(secondsLeft % 60);
}

void UI_LimitedTimeBuy::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates({btBuy, btExit}, true);
}

void UI_LimitedTimeBuy::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates({btBuy, btExit}, false);
}

void UI_LimitedTimeBuy::OnCreated() {
    UIScreenPattern::OnCreated();
    inputs = {
        {[this] {
             const bool clicked = ScreenButtons::TakeClick(btExit);
             return clicked || ScreenButtons::BackKeyWentDown();
         },
         [] {
             engine::Log::Info("UI_LimitedTimeBuy GameData.SaveLimitedTimeHasShown(true);");
             // Leaving the offer marks it as shown; the value is then read back for the log.
             GameData::SaveLimitedTimeHasShown(true);
             engine::Log::Info(std::string("UI_MainMenu GameData.ReadLimitedTimeHasShown;") +
                               (GameData::ReadLimitedTimeHasShown() ? "True" : "False"));
             Request(M::UMM_Hide_LimitedTimeBuy, M::UMM_NULL);
             // The menu stays under the offer, so its buttons are enabled again instead of the
             // menu being shown anew.
             if (UI_MainMenu_Creator* menu = UI_MainMenu_Creator::GetInstance()) menu->EnableButtons();
         }},
        {[this] { return ScreenButtons::TakeClick(btBuy) && !hasBuyedLimitedTimeBuy; }, [this] { ClickedBuyButton(); }},
    };
}

void UI_LimitedTimeBuy::OnShow(const UIShowArguments&) {
    // The normal picture is set before UpdateTime, which may replace it with the second one if the
    // time is already over.
    if (guiBuy != nullptr && !guiBuyedTexture.empty()) guiBuy->SetTexture(guiBuyedTexture[0]);
    UpdateTimeRegulator.ResetPeriodTime(UpdateSeconds);
    BeginShowDateTime = ReadAndSaveSystemTime::GetSavedSystemTime();
    UpdateTime();
    if (uiLimitedTimeBuyIJC != nullptr) uiLimitedTimeBuyIJC->ShowWithScreen();
}

void UI_LimitedTimeBuy::OnFrame() {
    if (bt_Enable && uiLimitedTimeBuyIJC != nullptr) uiLimitedTimeBuyIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
    // Tested after the base frame, whose input handling may just have hidden the screen.
    if (!IsShowing() || !UpdateTimeRegulator.IsTimeEnd()) return;
    UpdateTimeRegulator.ResetPeriodTime(UpdateSeconds);
    UpdateTime();
}

// Whole seconds of the local clock against the stored first show; a clock before that show, or
// a date that does not read, leaves no time.
void UI_LimitedTimeBuy::UpdateTime() {
    const engine::DateTime now = engine::Clock::Now();
    // -1 stands for a start date that does not read, so it takes the same path as a clock set
    // back.
    const int64_t elapsed =
        BeginShowDateTime ? (now.ToTicks() - BeginShowDateTime->ToTicks()) / engine::Clock::kTicksPerSecond : -1;
    // The time left falls below zero one second after the whole span has passed; at exactly zero
    // the offer can still be bought.
    BetweenTime = elapsed >= 0 ? SumBetweenTime - elapsed : -1;
    // The flag limits the warning to one for each spell of bad clock; a good reading clears it
    // again.
    if (elapsed < 0 && !clockWarned)
        engine::Log::Warning("UI_LimitedTimeBuy: the local clock stands before the offer's first show, or that date "
                             "does not read; no time is left");
    clockWarned = elapsed < 0;
    ScreenPattern::Write(LimitedTimeLeft, TimeLeftText(BetweenTime));
    if (BetweenTime < 0) DisableBuyButton();
}

void UI_LimitedTimeBuy::ClickedBuyButton() {
    // Points equal to the price are enough to buy.
    if (GameData::ReadMySumPoints() < buyPoints) {
        OpenTheStoresPoints();
        return;
    }
    Buy();
}

void UI_LimitedTimeBuy::OpenTheStoresPoints() {
    Request(M::UMM_Hide_LimitedTimeBuy, M::UMM_NULL);
    Request(M::UMM_Hide_UIMainMenu, M::UMM_NULL);
    // Both statics are set before the show message, so the store opens on its points window with
    // the main menu named as the caller.
    UI_Store::whichCall = WhichUIShowStore::UI_MainMenu;
    UI_Store::currentWindow = StoreShowWhich::Points;
    Request(M::UMM_NULL, M::UMM_Show_Store);
}

void UI_LimitedTimeBuy::Buy() {
    // The pack suits the club's formation and joins its squad: a squad that cannot be read, or
    // has no room for the pack, buys nothing and pays nothing.
    const std::optional<CountryTeamProperties> club = ReadTeamAndPlayerData::GetTeamClubCurrentData();
    // A stored record that does not read stops the purchase, whereas no record at all goes on with
    // formation 0.
    if (!club && UserTeamRecord::IsStored(GM_Club)) {
        engine::Log::Warning("UI_LimitedTimeBuy: the club record cannot be read; the offer is not bought");
        return;
    }
    const Pack pack = PackFor(club ? club->teamSquad : 0);
    // Checked on the finished pack, because players turned into coins take no room.
    if (!ClubModePlayers::HasRoomFor(static_cast<int>(pack.players.size()))) {
        engine::Log::Warning("UI_LimitedTimeBuy: the squad has no room for the offer's " +
                             std::to_string(pack.players.size()) + " players; the offer is not bought");
        return;
    }
    // From here on the purchase goes through: players first, then the price, then the fixed gold
    // plus the coins for slots without a replacement.
    ClubModePlayers::Give(pack.players);
    GameData::AddMySumPoints(-buyPoints);
    GameData::AddMySumCoins(AddGold + pack.coins);
    // Blocks a second purchase through the buy input's test.
    hasBuyedLimitedTimeBuy = true;
    if (btBuy != nullptr) btBuy->buttonState = ButtonState::Disable;
    AndroidZandorInteract::FlurryTouched(AndroidZandorInteract::FlurryType::LTO_success, 0);
    GameData::SaveLimitedTimeHasCancel(true);
    DisableBuyButton();
    Request(M::UMM_Hide_LimitedTimeBuy, M::UMM_NULL);
    // The request carries no kind, so the prompt's static must be set before it is sent.
    UI_GameWindow::gameWindowType = GameWindowType::LimitedBuySuccess;
    Request(M::UMM_NULL, M::UMM_Show_GameWindow);
}

// Serves both the end of the time and a finished purchase. The main menu's entry to the offer is
// disabled along with the button here, and the second picture is used only if the template has
// one.
void UI_LimitedTimeBuy::DisableBuyButton() {
    if (UI_MainMenu_Creator* menu = UI_MainMenu_Creator::GetInstance()) menu->DisableLimitedBuyButton();
    if (btBuy != nullptr) {
        btBuy->buttonState = ButtonState::Disable;
        ScreenPattern::SetActiveWithChildren(btBuy->Owner(), false);
    }
    if (guiBuy != nullptr && guiBuyedTexture.size() > 1) guiBuy->SetTexture(guiBuyedTexture[1]);
}
