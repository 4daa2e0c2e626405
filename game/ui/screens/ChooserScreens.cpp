/*
 * Makes the team-choice screens available to templates by registering each class under a name,
 * with a table of the fields a template may set. RegisterChooserScreens runs three local steps,
 * for the choosers, the grid of all teams, and the selection and kit screens. The low and high
 * choosers take their common entries from ChooserFields and add their own through With; the other
 * classes list theirs in full. Templates find both classes and fields by these strings, which need
 * not equal the C++ member names.
 */
#include "game/ui/screens/ChooserScreens.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/FieldSetterSets.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/UI_ChooseClubOrCountry.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllItem.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAllList.h"
#include "game/ui/screens/UI_ChooseClubOrCountryAll_IJC.h"
#include "game/ui/screens/UI_ChooseKits.h"
#include "game/ui/screens/UI_SelectTeams.h"
#include "game/ui/screens/UI_SelectTeamsList.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetters;
using engine::TemplateFields::Field;

// Builds the entries both choosers have. It is a template because ClubOrCountryChooser becomes a
// different class for each set of type arguments, so one table of member pointers could not serve
// both looks. chooseWitch has no entry, as Fill sets it from the show arguments at every showing.
// A list or button left unset stays null, which the chooser allows for: a null button is never
// clicked, and without a list the shown number is 0.
template <class Chooser>
FieldSetters ChooserFields() {
    return {
        {"uiChooseClubOrCountryList", Field(&Chooser::uiChooseClubOrCountryList)},
        {"objectTitleClub", Field(&Chooser::objectTitleClub)},
        {"objectTitleCountry", Field(&Chooser::objectTitleCountry)},
        {"bt_Next", Field(&Chooser::bt_Next)},
        {"bt_Left", Field(&Chooser::bt_Left)},
        {"bt_Right", Field(&Chooser::bt_Right)},
        {"bt_ClubOrCountry", Field(&Chooser::bt_ClubOrCountry)},
        {"bt_Back", Field(&Chooser::bt_Back)},
    };
}

// Registers both looks under separate names, so a template picks the look by the component it
// names.
void RegisterChoosers() {
    using Low = UI_ChooseClubOrCountry;
    using High = UI_ChooseClubOrCountry_HighLevel;
    // A shared field belongs in ChooserFields, where both looks get it; only what differs is added
    // here.
    ComponentTypes::Register<Low>("UI_ChooseClubOrCountry", With(ChooserFields<Low>(), {
        {"uiChooseClubOrCountry_IJC", Field(&Low::uiChooseClubOrCountry_IJC)},
    }));
    // The controller's string has HighLevel in it, but the member behind it is
    // uiChooseClubOrCountry_IJC, the same name as in the low look. The string is what the template
    // has to use, so the two are not to be made alike.
    ComponentTypes::Register<High>("UI_ChooseClubOrCountry_HighLevel", With(ChooserFields<High>(), {
        {"uiChooseClubOrCountry_HighLevel_IJC", Field(&High::uiChooseClubOrCountry_IJC)},
        {"bt_ChangeClothes", Field(&High::bt_ChangeClothes)},
    }));
}

// Registers the grid's cell and the screen around it as two components, so that the cell's fields
// are set on each cell and not on the screen.
void RegisterGrid() {
    using Cell = UI_ChooseClubOrCountryAllItem;
    // Unlike the league table's rows, the cell does not start from ListItemFields(); every field
    // it takes from a template is listed here.
    ComponentTypes::Register<Cell>("UI_ChooseClubOrCountryAllItem", {
        {"mainChildTexture", Field(&Cell::mainChildTexture)},
        {"objectBackGround", Field(&Cell::objectBackGround)},
        {"objectFrontCountryFlag", Field(&Cell::objectFrontCountryFlag)},
        {"objectFrontTeamFlag", Field(&Cell::objectFrontTeamFlag)},
        {"objectName", Field(&Cell::objectName)},
        {"objectEmptyObject", Field(&Cell::objectEmptyObject)},
        {"guiTextName", Field(&Cell::guiTextName)},
        {"guiTextureCountryFlag", Field(&Cell::guiTextureCountryFlag)},
        {"guiTextureTeamFlag", Field(&Cell::guiTextureTeamFlag)},
        {"bt_Choose", Field(&Cell::bt_Choose)},
    });
    using All = UI_ChooseClubOrCountryAll;
    // The controller's field is uiChooseClubOrCountryIJC, without the underscore the low chooser
    // has before IJC. No Next button is listed: the button for choosing, bt_Choose, belongs to the
    // cell.
    ComponentTypes::Register<All>("UI_ChooseClubOrCountryAll", {
        {"uiClubOrCountryItemList", Field(&All::uiClubOrCountryItemList)},
        {"uiChooseClubOrCountryIJC", Field(&All::uiChooseClubOrCountryIJC)},
        {"objectTitleClub", Field(&All::objectTitleClub)},
        {"objectTitleCountry", Field(&All::objectTitleCountry)},
        {"bt_Back", Field(&All::bt_Back)},
    });
}

// Registers the quick-play selection and the kit screen, whose tables share only bt_Back and
// bt_Next.
void RegisterSelection() {
    using S = UI_SelectTeams;
    // Many of these names differ only in where Left and Right stand, as bt_ChooseLeftTeamRight and
    // bt_ChooseRightTeamLeft do. A string paired with the wrong member still compiles, so check
    // both halves of a line when changing one.
    ComponentTypes::Register<S>("UI_SelectTeams", {
        {"uiSelectTeamsIJC", Field(&S::uiSelectTeamsIJC)},
        {"ChooseTimeGUITexture", Field(&S::ChooseTimeGUITexture)},
        {"uiLeftTeamList", Field(&S::uiLeftTeamList)},
        {"uiRightTeamList", Field(&S::uiRightTeamList)},
        {"bt_Next", Field(&S::bt_Next)},
        {"bt_Back", Field(&S::bt_Back)},
        {"bt_ChooseLeftTeamLeft", Field(&S::bt_ChooseLeftTeamLeft)},
        {"bt_ChooseLeftTeamRight", Field(&S::bt_ChooseLeftTeamRight)},
        {"bt_ChooseRightTeamLeft", Field(&S::bt_ChooseRightTeamLeft)},
        {"bt_ChooseRightTeamRight", Field(&S::bt_ChooseRightTeamRight)},
        {"bt_ChooseTimeLeft", Field(&S::bt_ChooseTimeLeft)},
        {"bt_ChooseTimeRight", Field(&S::bt_ChooseTimeRight)},
        {"bt_ChooseLeftTeam", Field(&S::bt_ChooseLeftTeam)},
        {"bt_ChooseRightTeam", Field(&S::bt_ChooseRightTeam)},
    });
    using K = UI_ChooseKits;
    // HomeAway, LeftTeamHomeAway and RightTeamHomeAway are three separate fields. Most other
    // entries come as a left and a right one, so an addition for one side usually needs its
    // counterpart.
    ComponentTypes::Register<K>("UI_ChooseKits", {
        {"uiChooseKitsIJC", Field(&K::uiChooseKitsIJC)},
        {"uiLeftChangeClothes", Field(&K::uiLeftChangeClothes)},
        {"uiRightChangeClothes", Field(&K::uiRightChangeClothes)},
        {"HomeAway", Field(&K::HomeAway)},
        {"bt_Back", Field(&K::bt_Back)},
        {"bt_Next", Field(&K::bt_Next)},
        {"bt_LeftLeft", Field(&K::bt_LeftLeft)},
        {"bt_LeftMiddle", Field(&K::bt_LeftMiddle)},
        {"bt_LeftRight", Field(&K::bt_LeftRight)},
        {"bt_RightLeft", Field(&K::bt_RightLeft)},
        {"bt_RightMiddle", Field(&K::bt_RightMiddle)},
        {"bt_RightRight", Field(&K::bt_RightRight)},
        {"guiLeftTeamFlag", Field(&K::guiLeftTeamFlag)},
        {"guiRightTeamFlag", Field(&K::guiRightTeamFlag)},
        {"textLeftTeamName", Field(&K::textLeftTeamName)},
        {"textRightTeamName", Field(&K::textRightTeamName)},
        {"guiLeftTeamClothes1", Field(&K::guiLeftTeamClothes1)},
        {"guiLeftTeamClothes2", Field(&K::guiLeftTeamClothes2)},
        {"guiRightTeamClothes1", Field(&K::guiRightTeamClothes1)},
        {"guiRightTeamClothes2", Field(&K::guiRightTeamClothes2)},
        {"LeftTeamHomeAway", Field(&K::LeftTeamHomeAway)},
        {"RightTeamHomeAway", Field(&K::RightTeamHomeAway)},
    });
}

}  // namespace

// The three steps do not depend on each other; a new one takes effect only once it is called from
// here.
void RegisterChooserScreens() {
    RegisterChoosers();
    RegisterGrid();
    RegisterSelection();
}
