/*
 * Carries out what the club and country choosers do for their purpose: start a competition with
 * the chosen team, open the grid of all teams, switch the title and offer the retain prompt. A
 * screen change is a request naming what to hide and what to show. The country purpose is tested
 * for by name, and another value takes the club branch. The high chooser adds one input, for
 * swapping the displayed kits.
 */
#include "game/ui/screens/UI_ChooseClubOrCountry.h"

#include "game/data/GameData.h"
#include "game/ui/screens/TeamChoice.h"
#include "game/ui/screens/UI_GameWindow.h"

namespace ClubOrCountryChoice {

using M = UI_Manage_Message;
using Purpose = ChooseClubOrConutry;

void Choose(Purpose purpose, int n) {
    if (purpose == Purpose::ChooseClubOrCountry_ChooseCountry) {
        TeamChoice::StartWorldCup(n);
        ScreenButtons::Request(M::UMM_Hide_UIChooseCountry, M::UMM_Show_GroupStage);
    } else {
        TeamChoice::StartSeason(n);
        ScreenButtons::Request(M::UMM_Hide_UIChooseClub, M::UMM_Show_UICareer);
    }
}

void OpenGrid(Purpose purpose) {
    if (purpose == Purpose::ChooseClubOrCountry_ChooseCountry)
        ScreenButtons::Request(M::UMM_Hide_UIChooseCountry, M::UMM_Show_UIChooseCountryAll);
    else
        ScreenButtons::Request(M::UMM_Hide_UIChooseClub, M::UMM_Show_UIChooseClubAll);
}

bool ShouldOfferRetainPrompt(Purpose purpose) {
    return purpose == Purpose::ChooseClubOrCountry_ChooseCountry && GameData::ReadShouldShowHintsAtChooseChountry();
}

void OpenRetainPrompt() {
    // The window's kind is set before the request, so it is in place when the window gets shown.
    UI_GameWindow::gameWindowType = GameWindowType::RetainWorldCupDatas;
    ScreenButtons::Request(M::UMM_NULL, M::UMM_Show_GameWindow);
    GameData::SaveShouldShowHintsAtChooseChountry(false);
}

void ShowTitle(Purpose purpose, engine::Object* club, engine::Object* country) {
    const bool countries = purpose == Purpose::ChooseClubOrCountry_ChooseCountry;
    if (club != nullptr) club->SetActive(!countries);
    if (country != nullptr) country->SetActive(countries);
}

}  // namespace ClubOrCountryChoice

void UI_ChooseClubOrCountry_HighLevel::OnCreated() {
    // The kit input is appended after the base class has run, so an assignment to inputs there
    // cannot discard it.
    ClubOrCountryChooser::OnCreated();
    inputs.push_back({[this] { return ScreenButtons::TakeClick(bt_ChangeClothes); },
                      [this] { Carousel([](UI_ChooseClubOrCountryList_HighLevel& l) { l.ChangeCurrentShowingClothes(); }); }});
}
