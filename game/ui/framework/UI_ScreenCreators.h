#pragma once
// The creators that only build, show, hide and destroy their screens, one line each: the class,
// the screen's template, what the screen's Show receives, and whether the creator's object stays
// active once the screen is hidden (the in-match screens leave it inactive), and whether hiding
// it first closes the host's feature view. The team choosers (a low and a high version, chosen by
// the screen level of the quality tier) and the all-teams grid are shown with what they are to
// choose. The creators with more to them have headers of their own.

#include "game/ui/framework/UI_ScreenCreator.h"

#define UI_SCREEN_CREATOR(Name, ...)                                          \
    class Name : public UI_CreatorOf<Name> {                                  \
    public:                                                                   \
        Name() : UI_CreatorOf(ScreenCreatorSettings{__VA_ARGS__}) {}          \
    };

UI_SCREEN_CREATOR(UI_Career_Creator, "UIPrefab/UI_Career")
UI_SCREEN_CREATOR(UI_ChooseClubOrCountry_Creator, "UIPrefab/UI_ChooseClubOrCountry", ScreenGets::CreatorAndCamera)
UI_SCREEN_CREATOR(UI_ChooseClubOrCountry_HighLevel_Creator, "UIPrefab/UI_ChooseClubOrCountry_HighLevel",
                  ScreenGets::CreatorAndCamera)
UI_SCREEN_CREATOR(UI_ChooseClubOrCountryAll_Creator, "UIPrefab/UI_ChooseClubOrCountryAll")
UI_SCREEN_CREATOR(UI_ChooseKits_Creator, "UIPrefab/UI_ChooseKits", ScreenGets::Creator, AfterHide::Active, true)
UI_SCREEN_CREATOR(UI_Club_HintsShouldTraning_Creator, "UIPrefab/UI_Club_HintsShouldTraning", ScreenGets::Nothing)
UI_SCREEN_CREATOR(UI_Fixture_Creator, "UIPrefab/UI_Fixture")
UI_SCREEN_CREATOR(UI_GameOver_Creator, "UIPrefab/UI_GameOver", ScreenGets::Nothing, AfterHide::Inactive, true)
UI_SCREEN_CREATOR(UI_GameOver_ShowCoins_Creator, "UIPrefab/UI_GameOver_ShowCoins", ScreenGets::Nothing,
                  AfterHide::Inactive, true)
UI_SCREEN_CREATOR(UI_GameStart_Creator, "UIPrefab/UI_GameStart", ScreenGets::Creator, AfterHide::Inactive)
UI_SCREEN_CREATOR(UI_GroupStage_Creator, "UIPrefab/UI_GroupStage")
UI_SCREEN_CREATOR(UI_GroupStageAll_Creator, "UIPrefab/UI_GroupStageAll")
UI_SCREEN_CREATOR(UI_Help_Creator, "UIPrefab/UI_Help")
UI_SCREEN_CREATOR(UI_LoginAward_Creator, "UIPrefab/UI_LoginAward", ScreenGets::Nothing)
UI_SCREEN_CREATOR(UI_MySquad_Creator, "UIPrefab/UI_MySquad", ScreenGets::CreatorAndCamera)
UI_SCREEN_CREATOR(UI_Options_Creator, "UIPrefab/UI_Options")
UI_SCREEN_CREATOR(UI_PlayingBack_Creator, "UIPrefab/UI_PlayingBack", ScreenGets::Creator, AfterHide::Inactive)
UI_SCREEN_CREATOR(UI_SelectTeams_Creator, "UIPrefab/UI_SelectTeams")
UI_SCREEN_CREATOR(UI_Standing_Creator, "UIPrefab/UI_Standing", ScreenGets::CreatorAndCamera)
UI_SCREEN_CREATOR(UI_Store_Creator, "UIPrefab/UI_Store", ScreenGets::CreatorAndCamera)
UI_SCREEN_CREATOR(UI_Training_Creator, "UIPrefab/UI_Tranning", ScreenGets::CreatorAndCamera)
UI_SCREEN_CREATOR(UI_Transfers_Creator, "UIPrefab/UI_Transfers", ScreenGets::CreatorAndCamera)
UI_SCREEN_CREATOR(UI_Tutorial_Creator, "UIPrefab/UI_Tutorial", ScreenGets::Nothing)

#undef UI_SCREEN_CREATOR

// The limited-time offer's creator logs each show.
class UI_LimitedTimeBuy_Creator : public UI_CreatorOf<UI_LimitedTimeBuy_Creator> {
public:
    UI_LimitedTimeBuy_Creator() : UI_CreatorOf({"UIPrefab/UI_LimitedTimeBuy", ScreenGets::Nothing}) {}
    void Show() override;
};
