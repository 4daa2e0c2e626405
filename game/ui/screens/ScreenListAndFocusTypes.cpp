/*
 * Ties the type names that screen templates use to the C++ components behind them, and each field
 * name to the member it fills. Four groups are registered in turn: controllers with a plain focus
 * graph, controllers that follow a scrolling list, vertical lists, and carousels with their items.
 * Field sets shared by several types are built once and joined to a type's own fields by With. The
 * quoted names are matched as text, so renaming a class or member in C++ must leave its string
 * alone unless the templates change too.
 */
#include "game/ui/screens/ScreenListAndFocusTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/ChangeThreeGUITexture.h"
#include "game/ui/framework/FieldSetterSets.h"
#include "game/ui/framework/FocusTypes.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll_IJC.h"
#include "game/ui/screens/UI_ChooseClubOrCountryItem.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryList_HighLevel.h"
#include "game/ui/screens/UI_FixtureItemList.h"
#include "game/ui/screens/UI_GamePause.h"
#include "game/ui/screens/UI_GameWindow.h"
#include "game/ui/screens/UI_Fixture_IJC.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_IJC.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"
#include "game/ui/screens/UI_SelectTeamsItem.h"
#include "game/ui/screens/UI_SelectTeamsList.h"
#include "game/ui/screens/UI_StandingItemList.h"
#include "game/ui/screens/UI_Standing_IJC.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetters;
using engine::TemplateFields::Field;
using FocusTypes::RegisterController;

// RegisterController takes the type as a template argument and its name as text, with an optional
// set of fields the type adds itself. Most controllers here pass the name alone, since their graph
// and start node are those of InputJoystickController. A new field on one of them stays unset by
// templates until it is listed in its entry.
void RegisterPlainControllers() {
    RegisterController<UI_Help_IJC>("UI_Help_IJC");
    RegisterController<UI_Options_InputJoystickController>("UI_Options_InputJoystickController");
    // The node that holds the focus start is this type's own addition, so it needs a field entry
    // besides the name.
    RegisterController<UI_ExitGame_IJC>("UI_ExitGame_IJC",
                                        {{"startNotFocusNode", Field(&UI_ExitGame_IJC::startNotFocusNode)}});
    RegisterController<UI_MainMenu_InputJoystickController>(
        "UI_MainMenu_InputJoystickController",
        {{"bt_LimitedTimeBuy", Field(&UI_MainMenu_InputJoystickController::bt_LimitedTimeBuy)}});
    RegisterController<UI_DailyReward_InputJoystickController>("UI_DailyReward_InputJoystickController");
    RegisterController<UI_LimitedTimeBuy_InputJoystickController>("UI_LimitedTimeBuy_InputJoystickController");
    RegisterController<UI_Career_IJC>("UI_Career_IJC");
    RegisterController<UI_ClubHintsShouldTraining_IJC>("UI_ClubHintsShouldTraining_IJC");
    RegisterController<UI_GroupStage_IJC>("UI_GroupStage_IJC");
    RegisterController<UI_GroupStageAll_IJC>("UI_GroupStageAll_IJC");
    RegisterController<UI_ChooseClubOrCountry_IJC>("UI_ChooseClubOrCountry_IJC");
    RegisterController<UI_ChooseClubOrCountry_HighLevel_IJC>("UI_ChooseClubOrCountry_HighLevel_IJC");
    RegisterController<UI_SelectTeams_IJC>("UI_SelectTeams_IJC");
    RegisterController<UI_ChooseKits_IJC>("UI_ChooseKits_IJC");
    // Two start nodes and two lists are filled separately, one pair for the normal pause and one
    // for the half, so a template has to name all four.
    RegisterController<UI_GamePause_IJC>("UI_GamePause_IJC", {
        {"startNormalFocusNode", Field(&UI_GamePause_IJC::startNormalFocusNode)},
        {"startHalfFocusNode", Field(&UI_GamePause_IJC::startHalfFocusNode)},
        {"normalList", Field(&UI_GamePause_IJC::normalList)},
        {"halfList", Field(&UI_GamePause_IJC::halfList)},
    });
    RegisterController<UI_GameOver_IJC>("UI_GameOver_IJC");
    RegisterController<UI_GameOverShowCoins_IJC>("UI_GameOverShowCoins_IJC");
    RegisterController<UI_GameWindow_InputJoystickController>("UI_GameWindow_InputJoystickController", {
        {"startFocusNodeMiddle", Field(&UI_GameWindow_InputJoystickController::startFocusNodeMiddle)},
        {"startFocusNodeLeft", Field(&UI_GameWindow_InputJoystickController::startFocusNodeLeft)},
    });
}

// The band and range of a member that follows one list along y.
template <class Controller>
FieldSetters Band() {
    // The members are reached through Controller, so a type without all four of these fields fails
    // to compile here instead of failing when a template is read. Types that use only part of the
    // band must list their fields themselves, as UI_MySquad_IJC does below.
    return {
        {"YAllMin", Field(&Controller::YAllMin)},
        {"YAllMax", Field(&Controller::YAllMax)},
        {"YSingleMin", Field(&Controller::YSingleMin)},
        {"YSingleMax", Field(&Controller::YSingleMax)},
    };
}

void RegisterFollowingControllers() {
    // Built once and joined to all four controllers below, so a field added to the shared set
    // reaches each of them without a change here.
    const FieldSetters following = FocusTypes::FollowingControllerFields();
    // The inner With joins the band to the type's own list field, and the outer one puts the
    // shared following fields with them. These types go straight to ComponentTypes::Register, so
    // the shared fields have to be passed explicitly.
    ComponentTypes::Register<UI_ChooseClubOrCountryAll_IJC>("UI_ChooseClubOrCountryAll_IJC", With(following, With(Band<UI_ChooseClubOrCountryAll_IJC>(), {
        {"uiChooseClubOrCountryAllList", Field(&UI_ChooseClubOrCountryAll_IJC::uiChooseClubOrCountryAllList)},
    })));
    ComponentTypes::Register<UI_Fixture_IJC>("UI_Fixture_IJC", With(following, With(Band<UI_Fixture_IJC>(), {
        {"uiFixtureItemList", Field(&UI_Fixture_IJC::uiFixtureItemList)},
        {"FixtureLists", Field(&UI_Fixture_IJC::FixtureLists)},
    })));
    ComponentTypes::Register<UI_Standing_IJC>("UI_Standing_IJC", With(following, With(Band<UI_Standing_IJC>(), {
        {"uiStandingItemList", Field(&UI_Standing_IJC::uiStandingItemList)},
    })));
    // Skips Band because it takes no YAllMin or YAllMax: it names only the single-row range along
    // y and adds one along x. The other entries link the controller to its screen, to the lists
    // and to single nodes.
    ComponentTypes::Register<UI_MySquad_IJC>("UI_MySquad_IJC", With(following, {
        {"uiMySquad", Field(&UI_MySquad_IJC::uiMySquad)},
        {"uiMySquadSubstuteList", Field(&UI_MySquad_IJC::uiMySquadSubstuteList)},
        {"startingList", Field(&UI_MySquad_IJC::startingList)},
        {"SquadCancel", Field(&UI_MySquad_IJC::SquadCancel)},
        {"SquadNode", Field(&UI_MySquad_IJC::SquadNode)},
        {"TrainingNode", Field(&UI_MySquad_IJC::TrainingNode)},
        {"StartingAndTrainingList", Field(&UI_MySquad_IJC::StartingAndTrainingList)},
        {"uiMySquadSquadList", Field(&UI_MySquad_IJC::uiMySquadSquadList)},
        {"substituteList", Field(&UI_MySquad_IJC::substituteList)},
        {"SquadList", Field(&UI_MySquad_IJC::SquadList)},
        {"YSingleMin", Field(&UI_MySquad_IJC::YSingleMin)},
        {"YSingleMax", Field(&UI_MySquad_IJC::YSingleMax)},
        {"XSingleMin", Field(&UI_MySquad_IJC::XSingleMin)},
        {"XSingleMax", Field(&UI_MySquad_IJC::XSingleMax)},
    }));
}

void RegisterVerticalLists() {
    // An empty set still makes the type known by name; it just offers no fields of its own for a
    // template to fill.
    ComponentTypes::Register<UI_ChooseClubOrCountryAllList>("UI_ChooseClubOrCountryAllList", {});
    ComponentTypes::Register<UI_FixtureItemList>("UI_FixtureItemList", {});
    ComponentTypes::Register<UI_StandingItemList>("UI_StandingItemList", {});
    ComponentTypes::Register<UI_MySquad_SubstuteList>("UI_MySquad_SubstuteList", {
        {"guiStandTag", Field(&UI_MySquad_SubstuteList::guiStandTag)},
        {"guiPlayerGrade", Field(&UI_MySquad_SubstuteList::guiPlayerGrade)},
    });
    // The template's name differs from the member's: uiMySquadSquadList fills items here, while
    // the same name on UI_MySquad_IJC fills a member of that controller. Renaming either one in
    // C++ leaves the other untouched.
    ComponentTypes::Register<UI_MySquad_SquadList>("UI_MySquad_SquadList", {{"uiMySquadSquadList", Field(&UI_MySquad_SquadList::items)}});
}

void RegisterCarousels() {
    // These setters point at members of SlidingStripList, so the set fits only lists that derive
    // from it. Both types that take it below get the same two fields.
    const FieldSetters strip = {
        {"guiTextureGradualChange", Field(&SlidingStripList::guiTextureGradualChange)},
        {"textCountryOrClubName", Field(&SlidingStripList::textCountryOrClubName)},
    };
    ComponentTypes::Register<UI_ChooseClubOrCountryList>("UI_ChooseClubOrCountryList", strip);
    // Adds a camera and a layer to the strip's two fields, so this list ends up with four.
    ComponentTypes::Register<UI_SelectTeamsList>("UI_SelectTeamsList", With(strip, {
        {"renderCamera", Field(&UI_SelectTeamsList::renderCamera)},
        {"CurrentLayer", Field(&UI_SelectTeamsList::CurrentLayer)},
    }));
    // Does not take the strip set: its picture field is a different one, and textCountryOrClubName
    // is named again through this type. A field added to strip will not reach this list.
    ComponentTypes::Register<UI_ChooseClubOrCountryList_HighLevel>("UI_ChooseClubOrCountryList_HighLevel", {
        {"guiChangeThreeGUITexture", Field(&UI_ChooseClubOrCountryList_HighLevel::guiChangeThreeGUITexture)},
        {"textCountryOrClubName", Field(&UI_ChooseClubOrCountryList_HighLevel::textCountryOrClubName)},
        {"teamClothes", Field(&UI_ChooseClubOrCountryList_HighLevel::teamClothes)},
    });
    // The same arrangement for the rows of the carousels: members of ScrollingListItem, joined
    // below to each item type's flag fields.
    const FieldSetters item = {
        {"mainChildTexture", Field(&ScrollingListItem::mainChildTexture)},
        {"objectEmptyObject", Field(&ScrollingListItem::objectEmptyObject)},
    };
    // Has a country and a team variant of both the front object and the flag picture, where
    // UI_SelectTeamsItem has the team variant alone.
    ComponentTypes::Register<UI_ChooseClubOrCountryItem>("UI_ChooseClubOrCountryItem", With(item, {
        {"objectFrontCountryFlag", Field(&UI_ChooseClubOrCountryItem::objectFrontCountryFlag)},
        {"objectFrontTeamFlag", Field(&UI_ChooseClubOrCountryItem::objectFrontTeamFlag)},
        {"guiTextureCountryFlag", Field(&UI_ChooseClubOrCountryItem::guiTextureCountryFlag)},
        {"guiTextureTeamFlag", Field(&UI_ChooseClubOrCountryItem::guiTextureTeamFlag)},
    }));
    ComponentTypes::Register<UI_SelectTeamsItem>("UI_SelectTeamsItem", With(item, {
        {"objectFrontTeamFlag", Field(&UI_SelectTeamsItem::objectFrontTeamFlag)},
        {"guiTextureTeamFlag", Field(&UI_SelectTeamsItem::guiTextureTeamFlag)},
    }));
}

}  // namespace

// Must run before a template that names one of these types is built. The four steps share nothing
// but the registry, so their order does not matter among themselves.
void RegisterScreenListAndFocusTypes() {
    RegisterPlainControllers();
    RegisterFollowingControllers();
    RegisterVerticalLists();
    RegisterCarousels();
}
