/*
 * Pairs each control with an action in one list of inputs, built once when the screen is created.
 * While the screen is open the carousels hold the chosen clubs; the class-wide pair carries the
 * choice between screens. Fill hands that pair to the carousels, and KeepShownPair reads it back
 * before Next or the all-teams grid takes over. The match length takes no part in this and is
 * stored at each step.
 */
#include "game/ui/screens/UI_SelectTeams.h"

#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/TeamChoice.h"
#include "game/ui/screens/UI_SelectTeamsList.h"

using M = UI_Manage_Message;

namespace {

constexpr int kTeams = 32;

// A missing carousel yields the caller's value, so KeepShownPair leaves that side unchanged.
int Shown(const UI_SelectTeamsList* list, int otherwise) {
    return list != nullptr ? list->listItemPara.currentShowNumber : otherwise;
}

// The input "the button clicked", doing `act`.
ScreenInput Clicked(MyButton* const& button, std::function<void()> act) {
    // The button is captured as a reference to the pointer member and read at each test, so
    // callers must pass a member that outlives the input, not a temporary.
    return {[&button] { return ScreenButtons::TakeClick(button); }, std::move(act)};
}

}  // namespace

void UI_SelectTeams::OnCreated() {
    CompetitionScreen::OnCreated();
    // This assignment replaces the whole list, so the wheel inputs have to be appended after it.
    inputs = {
        Clicked(bt_Next,
                [this] {
                    // The carousels may have moved since Fill, so the pair is read back before it
                    // is stored; otherwise the friendly would get the clubs the screen opened
                    // with.
                    KeepShownPair();
                    TeamChoice::StoreFriendly(leftTeamShowNumber, rightTeamShowNumber);
                    ScreenButtons::Request(M::UMM_Hide_SelectTeams, M::UMM_Show_UIChooseKits);
                }),
        ScreenButtons::Leads(bt_Back, M::UMM_Hide_SelectTeams, M::UMM_Show_UIMainMenu, true),
        Clicked(bt_ChooseTimeLeft, [this] { StepLength(false); }),
        Clicked(bt_ChooseTimeRight, [this] { StepLength(true); }),
        Clicked(bt_ChooseLeftTeamLeft, [this] { Step(uiLeftTeamList, false); }),
        Clicked(bt_ChooseLeftTeamRight, [this] { Step(uiLeftTeamList, true); }),
        Clicked(bt_ChooseRightTeamLeft, [this] { Step(uiRightTeamList, false); }),
        Clicked(bt_ChooseRightTeamRight, [this] { Step(uiRightTeamList, true); }),
        Clicked(bt_ChooseLeftTeam,
                [this] {
                    ScreenButtons::Request(M::UMM_Hide_SelectTeams, M::UMM_Show_UIChooseSelectLeftTeamAll);
                    // The grid changes one side only, so both are kept here and the other club is
                    // still there on return.
                    KeepShownPair();
                }),
        Clicked(bt_ChooseRightTeam,
                [this] {
                    ScreenButtons::Request(M::UMM_Hide_SelectTeams, M::UMM_Show_UIChooseSelectRightTeamAll);
                    KeepShownPair();
                }),
    };
    // The mouse wheel over a carousel steps it as its arrows do.
    const auto wheelOver = [this](MyButton* const& previous, MyButton* const& next, UI_SelectTeamsList* const& list) {
        // The parameter list is itself a reference to the member, so capturing it by reference
        // stays valid after this lambda has returned.
        for (ScreenInput& wheel :
             ScreenButtons::WheelSteps(previous, next, [this, &list] { Step(list, false); }, [this, &list] { Step(list, true); }))
            inputs.push_back(std::move(wheel));
    };
    wheelOver(bt_ChooseLeftTeamLeft, bt_ChooseLeftTeamRight, uiLeftTeamList);
    wheelOver(bt_ChooseRightTeamLeft, bt_ChooseRightTeamRight, uiRightTeamList);
}

std::vector<MyButton*> UI_SelectTeams::Buttons() const {
    return {bt_Next,           bt_Back,           bt_ChooseLeftTeamLeft, bt_ChooseLeftTeamRight, bt_ChooseRightTeamLeft,
            bt_ChooseRightTeamRight, bt_ChooseTimeLeft, bt_ChooseTimeRight,    bt_ChooseLeftTeam,      bt_ChooseRightTeam};
}

InputJoystickController* UI_SelectTeams::Controller() const { return uiSelectTeamsIJC; }

void UI_SelectTeams::Fill(const UIShowArguments&) {
    // Drawn before the carousels are shown, because they start at these values. The flag is not
    // cleared here, so while it stays set each Fill draws a new pair.
    if (shouldRangeNumber) {
        leftTeamShowNumber = engine::Random::Platform().Range(0, kTeams);
        rightTeamShowNumber = engine::Random::Platform().Range(0, kTeams);
    }
    if (ChooseTimeGUITexture != nullptr) ChooseTimeGUITexture->Show(GameData::ReadQuickPlayHalfLength());
    if (uiLeftTeamList != nullptr) uiLeftTeamList->Show(true);
    if (uiRightTeamList != nullptr) uiRightTeamList->Show(false);
}

void UI_SelectTeams::StepLength(bool forward) {
    if (ChooseTimeGUITexture == nullptr) return;
    // The chooser moves first and returns its new index, which is what gets stored.
    GameData::SaveQuickPlayGameTime(forward ? ChooseTimeGUITexture->ChangeRight() : ChooseTimeGUITexture->ChangeLeft());
}

void UI_SelectTeams::Step(UI_SelectTeamsList* list, bool toNextClub) {
    if (list == nullptr) return;
    if (toNextClub)
        list->MoveLeft();
    else
        list->MoveRight();
}

void UI_SelectTeams::KeepShownPair() {
    leftTeamShowNumber = Shown(uiLeftTeamList, leftTeamShowNumber);
    rightTeamShowNumber = Shown(uiRightTeamList, rightTeamShowNumber);
}
