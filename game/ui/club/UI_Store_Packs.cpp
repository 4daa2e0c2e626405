/*
 * Serves both pack tabs with the same code; currency_ alone decides the billing pack, the amount's
 * wording and what the video pays in. Show fills in the amounts and starts the timer, and OnFrame
 * passes clicks to the host and rereads the video's state each time the timer ends.
 */
#include "game/ui/club/UI_Store_Packs.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/host/BillingManager.h"
#include "game/ui/screens/CompetitionScreen.h"

namespace {

bool IsPoints(AndroidZandorInteract::MoneyType currency) { return currency == AndroidZandorInteract::MoneyType::Points; }

}  // namespace

// On the points tab pack 2 becomes 2 + 6 = 8; on the coin tab it stays 2.
int UI_Store_Packs::BillingId(int pack) const { return IsPoints(currency_) ? pack + BillingManager::FIRST_POINTS_PACK : pack; }

void UI_Store_Packs::Show() {
    ScreenPattern::SetActiveWithChildren(Owner(), true);
    for (int i = 0; i < kPacks && i < static_cast<int>(AddCoin.size()); ++i) {
        // COINS_ADD is indexed by billing pack, so despite its name it holds the point amounts
        // too.
        const std::string amount = std::to_string(BillingManager::COINS_ADD[static_cast<size_t>(BillingId(i))]);
        ScreenPattern::Write(AddCoin[static_cast<size_t>(i)], IsPoints(currency_) ? amount + " Points" : amount);
    }
    // Must follow the activation above, which switches on all children, these included.
    if (AndroidZandorInteract::IsTVModeGame)
        for (engine::Object* decoration : AddFree)
            if (decoration != nullptr) ScreenPattern::SetActiveWithChildren(*decoration, false);
    SetMovieState();
    if (AndroidZandorInteract::IsTVModeGame && objectMovies != nullptr) ScreenPattern::SetActiveWithChildren(*objectMovies, false);
    m_TimeRegulator.ResetPeriodTime(kMovieRefreshSeconds);
}

void UI_Store_Packs::Hide() { ScreenPattern::SetActiveWithChildren(Owner(), false); }

void UI_Store_Packs::EnableButtons() {
    bt_Enable = true;
    ScreenButtons::SetStates(bt_Button, true);
    // Decides the video button separately, since it may only come on when a video is ready.
    SetMovieState();
}

void UI_Store_Packs::DisableButtons() {
    bt_Enable = false;
    ScreenButtons::SetStates(bt_Button, false);
    ScreenButtons::SetStates({btMovie}, false);
}

// Entry 0 is the look with a video ready, entry 1 the one without; a missing texture leaves the
// picture as it was.
void UI_Store_Packs::ShowMovieLook(size_t entry) const {
    if (MovieBack != nullptr && entry < MovieBackTextures.size()) MovieBack->SetTexture(MovieBackTextures[entry]);
    if (MovieGold != nullptr && entry < MovieGoldTextures.size()) MovieGold->SetTexture(MovieGoldTextures[entry]);
}

void UI_Store_Packs::SetMovieState() {
    if (!AndroidZandorInteract::CanShowAdsVersion()) {
        if (objectMovies != nullptr) ScreenPattern::SetActiveWithChildren(*objectMovies, false);
        m_TimeRegulator.DisableRegulator();
        return;
    }
    const bool ready = AndroidZandorInteract::IsZandorAdsReady();
    ScreenButtons::SetStates({btMovie}, ready);
    ShowMovieLook(ready ? 0 : 1);
}

void UI_Store_Packs::OnFrame() {
    if (!bt_Enable) return;
    // A button's position in bt_Button is its pack number, so the template must list the buttons
    // in pack order.
    for (size_t i = 0; i < bt_Button.size(); ++i)
        if (ScreenButtons::TakeClick(bt_Button[i])) BillingManager::callBilling(BillingId(static_cast<int>(i)));
    if (ScreenButtons::TakeClick(btMovie)) {
        AndroidZandorInteract::PlayZandorAds(currency_);
        return;
    }
    if (m_TimeRegulator.IsTimeEnd()) {
        // Restarted before the refresh, because SetMovieState may disable the timer and a later
        // restart would undo that.
        m_TimeRegulator.ReEnableRegulator();
        SetMovieState();
    }
}
