#pragma once
// What the low and the high club and country choosers share: the purpose (club for the league,
// country for the World Cup), one title shown per purpose, the carousel opened at its class-wide
// start index, and the buttons. Each frame, in order: Back (or the back key) to the main menu;
// Next, which starts a new cup or season with the shown team; the arrows; the grid of all teams;
// the mouse wheel over the carousel, as the arrows.
// Next, the arrows and the grid button follow the screen's switch; Back stays as it is. The
// country choice offers the retain prompt once per setting of its flag.

#include "engine/core/Object.h"
#include "game/ui/screens/CompetitionScreen.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList.h"

namespace ClubOrCountryChoice {

// Next with the team n: stores the new cup or season and sends the screen request.
void Choose(ChooseClubOrConutry purpose, int n);
// The grid button's request.
void OpenGrid(ChooseClubOrConutry purpose);
// Whether the country choice is to offer the retain prompt (once per setting of its flag).
bool ShouldOfferRetainPrompt(ChooseClubOrConutry purpose);
// Opens the retain prompt over the chooser and clears the flag.
void OpenRetainPrompt();
// The title of the purpose shown, the other hidden.
void ShowTitle(ChooseClubOrConutry purpose, engine::Object* club, engine::Object* country);

}  // namespace ClubOrCountryChoice

template <class T, class List, class FocusController>
class ClubOrCountryChooser : public CompetitionScreen<T> {
public:
    // Set on the template.
    List* uiChooseClubOrCountryList = nullptr;
    FocusController* uiChooseClubOrCountry_IJC = nullptr;
    engine::Object* objectTitleClub = nullptr;
    engine::Object* objectTitleCountry = nullptr;
    MyButton* bt_Next = nullptr;
    MyButton* bt_Left = nullptr;
    MyButton* bt_Right = nullptr;
    MyButton* bt_ClubOrCountry = nullptr;
    MyButton* bt_Back = nullptr;
    ChooseClubOrConutry chooseWitch = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;

protected:
    using M = UI_Manage_Message;

    void OnCreated() override {
        CompetitionScreen<T>::OnCreated();
        this->inputs = {
            ScreenButtons::Leads(bt_Back, M::UMM_Hide_UIChooseClub, M::UMM_Show_UIMainMenu, true),
            {[this] { return ScreenButtons::TakeClick(bt_Next); },
             [this] { ClubOrCountryChoice::Choose(chooseWitch, Shown()); }},
            {[this] { return ScreenButtons::TakeClick(bt_Left); }, [this] { Carousel([](List& l) { l.MoveRight(); }); }},
            {[this] { return ScreenButtons::TakeClick(bt_Right); }, [this] { Carousel([](List& l) { l.MoveLeft(); }); }},
            {[this] { return ScreenButtons::TakeClick(bt_ClubOrCountry); },
             [this] { ClubOrCountryChoice::OpenGrid(chooseWitch); }},
        };
        for (ScreenInput& wheel :
             ScreenButtons::WheelSteps(bt_Left, bt_Right, [this] { Carousel([](List& l) { l.MoveRight(); }); },
                                       [this] { Carousel([](List& l) { l.MoveLeft(); }); }))
            this->inputs.push_back(std::move(wheel));
    }
    std::vector<MyButton*> Buttons() const override { return {bt_Next, bt_Left, bt_Right, bt_ClubOrCountry}; }
    InputJoystickController* Controller() const override { return uiChooseClubOrCountry_IJC; }
    void Fill(const UIShowArguments& arguments) override {
        chooseWitch = arguments.chooserKind;
        ClubOrCountryChoice::ShowTitle(chooseWitch, objectTitleClub, objectTitleCountry);
        if (uiChooseClubOrCountryList != nullptr)
            uiChooseClubOrCountryList->Show(UI_ChooseClubOrCountryList::Layout(chooseWitch, arguments.renderCamera));
        if (ClubOrCountryChoice::ShouldOfferRetainPrompt(chooseWitch)) {
            this->DisableButtons();
            ClubOrCountryChoice::OpenRetainPrompt();
        }
    }

    int Shown() const {
        return uiChooseClubOrCountryList != nullptr ? uiChooseClubOrCountryList->listItemPara.currentShowNumber : 0;
    }
    template <class Step>
    void Carousel(Step step) {
        if (uiChooseClubOrCountryList != nullptr) step(*uiChooseClubOrCountryList);
    }
};
