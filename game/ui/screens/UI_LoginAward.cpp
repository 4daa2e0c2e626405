/*
 * Works out which day of a seven-day streak today is, draws one tile for each day and pays today's
 * award on a click. OnShow derives the streak day from the last stored claim and keeps it in
 * ContinueLogin; Collect pays and stores that same day. Nothing is stored before Collect runs, so
 * closing the screen without a claim leaves the streak record as it was. A player award goes
 * through GetPlayerNumber, which picks an id, and GivePlayerOrHisPrice, which gives the player or
 * pays coins.
 */
#include "game/ui/screens/UI_LoginAward.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/data/ClubModePlayers.h"
#include "game/data/GameData.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_MainMenu_Creator.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_MainMenu.h"

namespace {

using M = UI_Manage_Message;
using Host = AndroidZandorInteract;

struct PlayerRange {
    int first, last, lastResort;
};

// The last resort lies one past the searched range. GetPlayerNumber returns it without testing
// whether the user has it, so the caller has to test that.
constexpr PlayerRange kSpecialRange{15, 49, 50};
constexpr PlayerRange kOrdinaryRange{123, 301, 302};

// The widget lists come from the template and may be shorter than Days. An index outside the list
// gives null, which SetShown and DrawTile skip.
template <class T>
T* At(const std::vector<T*>& items, int i) {
    return i >= 0 && i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)] : nullptr;
}

engine::TexturePtr TextureAt(const std::vector<engine::TexturePtr>& textures, int i) {
    return i >= 0 && i < static_cast<int>(textures.size()) ? textures[static_cast<std::size_t>(i)] : nullptr;
}

void SetShown(engine::TextLabel* label, bool shown) {
    if (label != nullptr) ScreenPattern::SetActiveWithChildren(label->Owner(), shown);
}

void SetShown(engine::ScreenTexture* picture, bool shown) {
    if (picture != nullptr) ScreenPattern::SetActiveWithChildren(picture->Owner(), shown);
}

// The players of the stored transfer offer, once one has been drawn.
std::vector<int> OfferedPlayers() {
    // Before an offer has been drawn nothing is held back, so the list is empty.
    if (!GameData::ReadClubModeHasRefreshedPlayer()) return {};
    GameData::ReadClubModeCurrentCanBuyPlayers();
    const auto& offer = GameData::Club_Mode_Current_Can_Buy_Players;
    // The stored number says how many leading entries count, so it must not exceed the array's
    // length.
    return {offer.begin(), offer.begin() + GameData::ReadClubModeCurrentCanBuyNumber()};
}

// The player, or his price in coins when the user has him already or the squad has no room for
// him.
void GivePlayerOrHisPrice(int id) {
    // Tested again here because GetPlayerNumber may return a last resort the user already has.
    const bool has = ClubModePlayers::UserHas(id);
    if (!has && ClubModePlayers::HasRoomFor(1)) {
        UI_LoginAward::AddPlayer(id);
        return;
    }
    if (!has) engine::Log::Info("UI_LoginAward: the squad is full; player " + std::to_string(id) + "'s price is paid instead");
    GameData::AddMySumCoins(ClubModePlayers::BuyMoney(id));
}

}  // namespace

int UI_LoginAward::GetPlayerNumber(int WhitchStatge) {
    const PlayerRange range = WhitchStatge == SpecialStage ? kSpecialRange : kOrdinaryRange;
    const std::vector<int> offered = OfferedPlayers();
    for (int id = range.first; id <= range.last; ++id) {
        // Without this skip the award could give away a player who still stands in the transfer
        // offer. With 15 owned and 16 on offer, the special search returns 17.
        if (std::find(offered.begin(), offered.end(), id) != offered.end()) continue;
        if (!ClubModePlayers::UserHas(id)) return id;
    }
    return range.lastResort;
}

void UI_LoginAward::AddPlayer(int ID) {
    const int ids[] = {ID};
    ClubModePlayers::Give(ids);
}

void UI_LoginAward::EnableButtons() {
    UIScreenPattern::EnableButtons();
    ScreenButtons::SetStates({bt_AwardCoins, btExit}, true);
}

void UI_LoginAward::DisableButtons() {
    UIScreenPattern::DisableButtons();
    ScreenButtons::SetStates({bt_AwardCoins, btExit}, false);
}

void UI_LoginAward::DrawTile(int i, bool collected) {
    // The index must lie in 0 to 6, since this array is read unchecked. The texture below is
    // chosen by award kind, not by day.
    const int kind = AwardType[static_cast<std::size_t>(i)];
    if (engine::ScreenTexture* back = At(guiBackTexture, i))
        back->SetTexture(TextureAt(collected ? guiAfterGet : guiBeforeGet, kind));
    SetShown(At(text7Days_White, i), !collected);
    SetShown(At(TextGetNumber_White, i), !collected);
    SetShown(At(text7Days_Black, i), collected);
    SetShown(At(TextGetNumber_Black, i), collected);
}

// The number is both the count of tiles drawn as collected and the index of today's tile. On
// streak day 3 it is 2: tiles 0 and 1 are collected and tile 2 reads "Today".
void UI_LoginAward::ShowHasAwardNumber(int number) {
    for (int i = 0; i < Days; ++i) {
        DrawTile(i, i < number);
        SetShown(At(guiRight, i), false);
        const std::string day = std::to_string(i + 1) + " Day";
        const std::string amount = "+" + std::to_string(AwardNumbers[static_cast<std::size_t>(i)]);
        ScreenPattern::Write(At(text7Days_White, i), day);
        ScreenPattern::Write(At(text7Days_Black, i), day);
        ScreenPattern::Write(At(TextGetNumber_White, i), amount);
        ScreenPattern::Write(At(TextGetNumber_Black, i), amount);
    }
    // Written after the loop because it replaces the "N Day" text the loop gave this tile.
    ScreenPattern::Write(At(text7Days_White, number), "Today");
    ScreenPattern::Write(At(text7Days_Black, number), "Today");
}

void UI_LoginAward::OnCreated() {
    UIScreenPattern::OnCreated();
    inputs = {
        {[this] { return ScreenButtons::TakeClick(bt_AwardCoins); }, [this] { Collect(); }},
        {[this] {
             const bool clicked = ScreenButtons::TakeClick(btExit);
             return clicked || ScreenButtons::BackKeyWentDown();
         },
         [] {
             ScreenButtons::Request(M::UMM_Hide_LoginAward, M::UMM_NULL);
             // The main menu switched its buttons off before it opened this screen, so they must
             // be switched on again here.
             if (UI_MainMenu_Creator* menu = UI_MainMenu_Creator::GetInstance()) menu->EnableButtons();
         }},
    };
}

// Consecutive days walk the streak on (7 is followed by 1); any other gap starts it at 1.
void UI_LoginAward::OnShow(const UIShowArguments&) {
    const int64_t last = GameData::ReadAwardLastLoginTime();
    const int64_t today = UI_MainMenu::GetCurrentDayTime();
    int s = 1;
    if (last == today - 1) {
        s = (GameData::ReadAwardHasContinuedLogin() + 1) % Days;
        // A stored 6 gives 7 % 7 = 0, which stands for day 7; a stored 7 gives 8 % 7 = 1.
        if (s == 0) s = Days;
    }
    ContinueLogin = s;
    ShowHasAwardNumber(s - 1);
    if (buttonAchieve != nullptr) buttonAchieve->SetTexture(TextureAt(buyedTextures, 0));
    if (uiDailyRewardIJC != nullptr) uiDailyRewardIJC->ShowWithScreen();
}

void UI_LoginAward::OnFrame() {
    // While the host's small full-screen view is up, the back key closes that view, and the return
    // keeps the same press from closing the award too.
    if (Host::isFullScreenSmallShowing()) {
        if (ScreenButtons::BackKeyWentDown()) Host::hideFullScreenSmall();
        return;
    }
    if (bt_Enable && uiDailyRewardIJC != nullptr) uiDailyRewardIJC->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}

void UI_LoginAward::Collect() {
    if (HasGetAward) return;
    // The day and the streak are stored before the award is paid, so the claim already counts when
    // the payment is made. OnShow reads both to work out the next streak day.
    GameData::SaveAwardLastLoginTime(UI_MainMenu::GetCurrentDayTime());
    GameData::SaveAwardHasContinuedLogin(ContinueLogin);
    HasGetAward = true;
    const int today = ContinueLogin - 1;
    DrawTile(today, true);
    SetShown(At(guiRight, today), true);
    if (buttonAchieve != nullptr) buttonAchieve->SetTexture(TextureAt(buyedTextures, 1));
    const int amount = AwardNumbers[static_cast<std::size_t>(today)];
    // The amount matters for coins and points; the two player kinds give one player whatever the
    // number says.
    switch (AwardType[static_cast<std::size_t>(today)]) {
        case Coins:
            GameData::AddMySumCoins(amount);
            break;
        case Points:
            GameData::AddMySumPoints(amount);
            break;
        case OrdinaryPlayer:
            GivePlayerOrHisPrice(GetPlayerNumber(OrdinaryStage));
            break;
        case SpecialPlayer:
            GivePlayerOrHisPrice(GetPlayerNumber(SpecialStage));
            break;
        default:
            break;
    }
}
