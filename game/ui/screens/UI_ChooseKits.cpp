/*
 * Prepares the coming match for the kit choice and stores the kits left in front. Fill reads the
 * mode, SettleMatch finds and saves the opponent and isMyTeamServe, and ShowPanels then draws both
 * sides. The user's team stands on the left exactly when isMyTeamServe is true, so that field must
 * stay unchanged until Next uses it to turn left and right back into own and opposing team. Back
 * and Next both reread the stored mode to choose the target screen or the place to save.
 */
#include "game/ui/screens/UI_ChooseKits.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/data/UserTeamRecord.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/TeamPictures.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_SelectTeams.h"

using M = UI_Manage_Message;

namespace {

// Decides isMyTeamServe for quick play and the country mode; the club mode takes it from its
// home-field array instead.
bool Draw() { return engine::Random::Platform().Value() < 0.5f; }

// The kit number of the switcher's front side: 1 for its left picture, 2 for its right one.
int FrontKit(const ChangeTextureGraduateDisapear* switcher) {
    // A missing switcher counts as kit 1, so Next has a valid number to save.
    return switcher != nullptr && switcher->currentShowWhichSide == ShowWhichSide::Right ? 2 : 1;
}

void ShowPicture(engine::ScreenTexture* picture, engine::TexturePtr texture) {
    if (picture != nullptr) picture->SetTexture(std::move(texture));
}

// The button is taken by reference, so the input reads the pointer the screen's field holds at the
// time of the check. The argument must therefore be a field that outlives the input; a temporary
// would leave a dangling reference.
ScreenInput Clicked(MyButton* const& button, std::function<void()> act) {
    return {[&button] { return ScreenButtons::TakeClick(button); }, std::move(act)};
}

// The input "the button clicked", doing `step` on the switcher.
ScreenInput Switches(MyButton* const& button, ChangeTextureGraduateDisapear* const& switcher,
                     ShowWhichSide (ChangeTextureGraduateDisapear::*step)()) {
    // The switcher's field is also read at click time. With a null switcher the click is still
    // taken, but nothing changes.
    return Clicked(button, [&switcher, step] {
        if (switcher != nullptr) (switcher->*step)();
    });
}

}  // namespace

void UI_ChooseKits::OnCreated() {
    CompetitionScreen::OnCreated();
    using S = ChangeTextureGraduateDisapear;
    // This assignment replaces the whole list, so entries the base class may have added do not
    // remain.
    inputs = {
        {[this] { return ScreenButtons::TakeClick(bt_Back) || ScreenButtons::BackKeyWentDown(); }, [this] { Back(); }},
        Clicked(bt_Next, [this] { Next(); }),
        Switches(bt_LeftLeft, uiLeftChangeClothes, &S::ClickedLeftButton),
        Switches(bt_LeftRight, uiLeftChangeClothes, &S::ClickedRightButton),
        Switches(bt_LeftMiddle, uiLeftChangeClothes, &S::ExchangeClothes),
        Switches(bt_RightLeft, uiRightChangeClothes, &S::ClickedLeftButton),
        Switches(bt_RightRight, uiRightChangeClothes, &S::ClickedRightButton),
        Switches(bt_RightMiddle, uiRightChangeClothes, &S::ExchangeClothes),
    };
}

std::vector<MyButton*> UI_ChooseKits::Buttons() const {
    return {bt_Back, bt_Next, bt_LeftLeft, bt_LeftMiddle, bt_LeftRight, bt_RightLeft, bt_RightMiddle, bt_RightRight};
}

InputJoystickController* UI_ChooseKits::Controller() const { return uiChooseKitsIJC; }

void UI_ChooseKits::Fill(const UIShowArguments&) {
    AndroidZandorInteract::showFeatureView(AndroidZandorInteract::FeatureViewPosType::MIDDLE);
    gameMode = GameData::ReadCurrentSelectWhichGameMode();
    // The team numbers must be settled, and swapped where needed, before the panels are drawn from
    // them.
    SettleMatch();
    ShowPanels();
}

void UI_ChooseKits::SettleMatch() {
    switch (gameMode) {
        case GM_QuickPlay:
            leftTeamNumber = GameData::ReadQuickPlayMyTeamNumber();
            rightTeamNumber = GameData::ReadQuickPlayOppsTeamNumber();
            // Each showing draws again, so returning to this screen can put the two teams the
            // other way round.
            GameData::SaveQuickPlayModeServe(Draw());
            isMyTeamServe = GameData::ReadQuickPlayModeServe();
            break;
        case GM_Country:
            leftTeamNumber = GameData::ReadMyCountryTeamNumber();
            // The opponent is looked up from the user's own country number, which is why that is
            // read first.
            rightTeamNumber = GameData::GetWorldCupNextTeamNumber(leftTeamNumber);
            GameData::SaveCountryOppsTeamNumber(rightTeamNumber);
            GameData::SaveCountryModeServe(Draw());
            UserTeamRecord::StoreOwnSquadWhenNone(GM_Country);
            isMyTeamServe = GameData::ReadCountryModeServe();
            break;
        case GM_Club:
            leftTeamNumber = GameData::ReadMyClubTeamNumber();
            rightTeamNumber = GameData::GetClubNextTeamNumber();
            GameData::SaveClubOppsTeamNumber(rightTeamNumber);
            // Called ahead of the lookup for the array it loads, which the next statement indexes.
            GameData::ReadClubWeIsHomeField();
            // The index runs from 1 to 31 and entry 0 is not used: no matches played gives 1, 30
            // played gives 31, and 31 played wraps round to 1.
            isMyTeamServe = GameData::Club_We_Is_Home_Field[static_cast<size_t>(GameData::ReadClubModePlayedSumNumber() % 31 + 1)];
            break;
    }
    GameData::SaveIsMyTeamServe(isMyTeamServe);
    // Up to here left means the user's team; afterwards it means the left side of the screen. With
    // the user as 4, the opponent as 9 and isMyTeamServe false, left becomes 9 and right 4. Saving
    // the opponent's number must therefore come before this swap.
    if (!isMyTeamServe) std::swap(leftTeamNumber, rightTeamNumber);
}

void UI_ChooseKits::ShowPanels() {
    // Entry 0 labels the left side and entry 1 the right. A short list or an empty entry gives a
    // null texture instead of an access out of range.
    const auto label = [this](size_t i) { return i < HomeAway.size() && HomeAway[i] != nullptr ? HomeAway[i]->Texture() : nullptr; };
    ShowPicture(LeftTeamHomeAway, label(0));
    ShowPicture(RightTeamHomeAway, label(1));
    // Quick play shares the club flags, names and kits with the club mode.
    const bool country = gameMode == GM_Country;
    const auto panel = [country](int team, engine::ScreenTexture* flag, engine::TextLabel* name, engine::ScreenTexture* kit1,
                                 engine::ScreenTexture* kit2) {
        ShowPicture(flag, TeamPictures::Flag(country, team));
        ScreenPattern::Write(name, TeamPictures::Name(country, team));
        ShowPicture(kit1, TeamPictures::Kit(country, team, 1));
        ShowPicture(kit2, TeamPictures::Kit(country, team, 2));
    };
    panel(leftTeamNumber, guiLeftTeamFlag, textLeftTeamName, guiLeftTeamClothes1, guiLeftTeamClothes2);
    panel(rightTeamNumber, guiRightTeamFlag, textRightTeamName, guiRightTeamClothes1, guiRightTeamClothes2);
    // Both switchers start with their left picture in front, so pressing Next without switching
    // saves kit 1 for both teams.
    for (ChangeTextureGraduateDisapear* switcher : {uiLeftChangeClothes, uiRightChangeClothes})
        if (switcher != nullptr) switcher->Show(ShowWhichSide::Left);
}

void UI_ChooseKits::Back() {
    AndroidZandorInteract::hideFeatureView();
    switch (GameData::ReadCurrentSelectWhichGameMode()) {
        case GM_QuickPlay:
            // Set to true on this way back, whereas the all-teams grid clears it to keep the pair.
            UI_SelectTeams::shouldRangeNumber = true;
            ScreenButtons::Request(M::UMM_Hide_UIChooseKits, M::UMM_Show_SelectTeams);
            break;
        case GM_Country: {
            const WorldCupProgress stage = GameData::ReadWorldCupCountryCurrentProgress();
            // These three stages lead back to the group stage screen, and the remaining ones to
            // GroupStageAll.
            const bool groups = stage == Progress_GameOver || stage == Progress_32 || stage == Progress_1;
            ScreenButtons::Request(M::UMM_Hide_UIChooseKits, groups ? M::UMM_Show_GroupStage : M::UMM_Show_GroupStageAll);
            break;
        }
        case GM_Club:
            ScreenButtons::Request(M::UMM_Hide_UIChooseKits, M::UMM_Show_UICareer);
            break;
    }
}

void UI_ChooseKits::Next() {
    // Records the caller for the squad screen before the request that opens it.
    UI_MySquad::whichCallMe = WhichCallMe::UI_ChooseKits;
    const int left = FrontKit(uiLeftChangeClothes);
    const int right = FrontKit(uiRightChangeClothes);
    // Undoes the swap made in SettleMatch. With isMyTeamServe false, kit 2 in front on the left
    // and kit 1 on the right give mine = 1 and theirs = 2.
    const int mine = isMyTeamServe ? left : right;
    const int theirs = isMyTeamServe ? right : left;
    switch (GameData::ReadCurrentSelectWhichGameMode()) {
        case GM_QuickPlay:
            GameData::SaveQuick_PlayerMyTeamClothesNumber(mine);
            GameData::SaveQuick_PlayerOppsTeamClothesNumber(theirs);
            break;
        case GM_Country:
            GameData::SaveCountryMyTeamClothesNumber(mine);
            GameData::SaveCountryOppsTeamClothesNumber(theirs);
            break;
        case GM_Club:
            GameData::SaveClubMyTeamClothesNumber(mine);
            GameData::SaveClubOppsTeamClothesNumber(theirs);
            break;
    }
    ScreenButtons::Request(M::UMM_Hide_UIChooseKits, M::UMM_Show_MySquad);
}
