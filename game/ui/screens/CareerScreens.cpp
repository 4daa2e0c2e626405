/*
 * Tells the component registry which classes the career and World Cup templates may name, and
 * which of their fields a template may set. Each registration ties a class to a name string and
 * hands over a table from field names to setters, which Field makes from member pointers. Nothing
 * here runs per frame: RegisterCareerScreens is the one way in, and it goes through four local
 * steps that pass nothing to each other. The strings are the contract with the templates, so they
 * have to stay as they are when a C++ member is renamed.
 */
#include "game/ui/screens/CareerScreens.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/FieldSetterSets.h"
#include "game/ui/screens/ScreenFocusControllers.h"
#include "game/ui/screens/UI_Career.h"
#include "game/ui/screens/UI_CareerStandingList.h"
#include "game/ui/screens/UI_Club_HintsShouldTraning.h"
#include "game/ui/screens/UI_Fixture.h"
#include "game/ui/screens/UI_FixtureItem.h"
#include "game/ui/screens/UI_FixtureItemList.h"
#include "game/ui/screens/UI_Fixture_IJC.h"
#include "game/ui/screens/UI_GroupStage.h"
#include "game/ui/screens/UI_GroupStageAll.h"
#include "game/ui/screens/UI_Standing.h"
#include "game/ui/screens/UI_StandingItem.h"
#include "game/ui/screens/UI_StandingItemList.h"
#include "game/ui/screens/UI_Standing_IJC.h"
#include "game/ui/screens/UI_TeamManagementEffectManage.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetters;
using engine::TemplateFields::Field;

// Registers the two row types that start from the common ListItemFields() set and add their own
// entries through With. The tables here hold only what is particular to one kind of row.
void RegisterRows() {
    // The compiler checks the member pointers but not the strings: with "textW" and "textD"
    // swapped this would still build, and the mistake would show only on the screen.
    ComponentTypes::Register<UI_StandingItem>("UI_StandingItem", With(ListItemFields(), {
        {"guiTeamFlag", Field(&UI_StandingItem::guiTeamFlag)},
        {"objectBackground", Field(&UI_StandingItem::objectBackground)},
        {"guiBKForInputJoystick", Field(&UI_StandingItem::guiBKForInputJoystick)},
        {"objectMyTeamBack", Field(&UI_StandingItem::objectMyTeamBack)},
        {"objectGUIDown", Field(&UI_StandingItem::objectGUIDown)},
        {"objectGUIUp", Field(&UI_StandingItem::objectGUIUp)},
        {"textRanking", Field(&UI_StandingItem::textRanking)},
        {"textRankingLittle", Field(&UI_StandingItem::textRankingLittle)},
        {"textTeamName", Field(&UI_StandingItem::textTeamName)},
        {"textW", Field(&UI_StandingItem::textW)},
        {"textD", Field(&UI_StandingItem::textD)},
        {"textL", Field(&UI_StandingItem::textL)},
        {"textGD", Field(&UI_StandingItem::textGD)},
        {"textPoints", Field(&UI_StandingItem::textPoints)},
    }));
    // Names, flags and scores come in pairs numbered 1 and 2, one for each side of the match;
    // guiRoundNumber stands once for the whole cell.
    ComponentTypes::Register<UI_FixtureItem>("UI_FixtureItem", With(ListItemFields(), {
        {"guiRoundNumber", Field(&UI_FixtureItem::guiRoundNumber)},
        {"guiTextName1", Field(&UI_FixtureItem::guiTextName1)},
        {"guiTeamFlag1", Field(&UI_FixtureItem::guiTeamFlag1)},
        {"guiTextName2", Field(&UI_FixtureItem::guiTextName2)},
        {"guiTeamFlag2", Field(&UI_FixtureItem::guiTeamFlag2)},
        {"guiTextScore1", Field(&UI_FixtureItem::guiTextScore1)},
        {"guiTextScore2", Field(&UI_FixtureItem::guiTextScore2)},
    }));
}

// Registers the career hub, the parts it refers to, and the training hint. The parts have
// registrations of their own because each is a separate component; the hub's table only holds its
// references to them.
void RegisterCareer() {
    // An empty table still registers the class, so a template can name it; there is just no field
    // to set.
    ComponentTypes::Register<UI_TeamManagementEffect>("UI_TeamManagementEffect", {});
    // Field takes the type from the member pointer, so one table can mix members of different
    // types without spelling the types out.
    ComponentTypes::Register<UI_TeamManagementEffectManage>("UI_TeamManagementEffectManage", {
        {"topLineEffect", Field(&UI_TeamManagementEffectManage::topLineEffect)},
        {"downLineEffect", Field(&UI_TeamManagementEffectManage::downLineEffect)},
        {"leftLineEffect", Field(&UI_TeamManagementEffectManage::leftLineEffect)},
        {"rightLineEffect", Field(&UI_TeamManagementEffectManage::rightLineEffect)},
        {"Xspeed", Field(&UI_TeamManagementEffectManage::Xspeed)},
    });
    ComponentTypes::Register<UI_CareerStandingList>("UI_CareerStandingList", {
        {"uiStandingItems", Field(&UI_CareerStandingList::uiStandingItems)},
    });
    // A new member of the hub that the template is to fill needs an entry here as well; without
    // one it keeps its C++ default.
    ComponentTypes::Register<UI_Career>("UI_Career", {
        {"guiTextureGanTan", Field(&UI_Career::guiTextureGanTan)},
        {"RoundNumber", Field(&UI_Career::RoundNumber)},
        {"TeamName1", Field(&UI_Career::TeamName1)},
        {"TeamName2", Field(&UI_Career::TeamName2)},
        {"TeamFlag1", Field(&UI_Career::TeamFlag1)},
        {"TeamFlag2", Field(&UI_Career::TeamFlag2)},
        {"bt_TeamManagement", Field(&UI_Career::bt_TeamManagement)},
        {"bt_Fixtures", Field(&UI_Career::bt_Fixtures)},
        {"bt_Standing", Field(&UI_Career::bt_Standing)},
        {"bt_Back", Field(&UI_Career::bt_Back)},
        {"bt_Next", Field(&UI_Career::bt_Next)},
        {"uiCareerStandingList", Field(&UI_Career::uiCareerStandingList)},
        {"uiTeamManagementEffectManage", Field(&UI_Career::uiTeamManagementEffectManage)},
        {"uiCareer_IJC", Field(&UI_Career::uiCareer_IJC)},
    });
    // The registered name is spelt with Traning, the controller's field with Training. Both are
    // matched as text, so changing either one here alone would cut it off from templates that use
    // the present spelling.
    ComponentTypes::Register<UI_Club_HintsShouldTraning>("UI_Club_HintsShouldTraning", {
        {"bt_Cancel", Field(&UI_Club_HintsShouldTraning::bt_Cancel)},
        {"bt_Store", Field(&UI_Club_HintsShouldTraning::bt_Store)},
        {"bt_Transfer", Field(&UI_Club_HintsShouldTraning::bt_Transfer)},
        {"uiClubHintsShouldTrainingIJC", Field(&UI_Club_HintsShouldTraning::uiClubHintsShouldTrainingIJC)},
    });
}

// Registers the league table and the fixture screen. Each gets only its list, its Back button and
// its controller; the texts and flags of the rows are set through the tables in RegisterRows.
void RegisterLists() {
    ComponentTypes::Register<UI_Standing>("UI_Standing", {
        {"uiStandingItemList", Field(&UI_Standing::uiStandingItemList)},
        {"bt_Back", Field(&UI_Standing::bt_Back)},
        {"uiStandingIJC", Field(&UI_Standing::uiStandingIJC)},
    });
    // The list's field is uiFixtureList, without the Item that uiStandingItemList has, so this
    // table is not the one above with another prefix.
    ComponentTypes::Register<UI_Fixture>("UI_Fixture", {
        {"uiFixtureList", Field(&UI_Fixture::uiFixtureList)},
        {"bt_Back", Field(&UI_Fixture::bt_Back)},
        {"uiFixtureIJC", Field(&UI_Fixture::uiFixtureIJC)},
    });
}

// Registers the group table and the bracket. Their tables have only bt_Back and bt_Next in common,
// so each is written out in full.
void RegisterWorldCup() {
    // The Item entries are members of the screen itself, with no row component in between, unlike
    // the league table, whose texts belong to UI_StandingItem.
    ComponentTypes::Register<UI_GroupStage>("UI_GroupStage", {
        {"uiGroupStage", Field(&UI_GroupStage::uiGroupStage)},
        {"groupA_H", Field(&UI_GroupStage::groupA_H)},
        {"guiGroup", Field(&UI_GroupStage::guiGroup)},
        {"bt_Back", Field(&UI_GroupStage::bt_Back)},
        {"bt_Next", Field(&UI_GroupStage::bt_Next)},
        {"ItemBackGround", Field(&UI_GroupStage::ItemBackGround)},
        {"ItemRankingText", Field(&UI_GroupStage::ItemRankingText)},
        {"ItemCountryFlag", Field(&UI_GroupStage::ItemCountryFlag)},
        {"ItemCountryName", Field(&UI_GroupStage::ItemCountryName)},
        {"ItemCountryCoins", Field(&UI_GroupStage::ItemCountryCoins)},
    });
    using All = UI_GroupStageAll;
    // Flags and lines are split by round: 16, 8 and 4 each have a Flag and a BordLine entry, while
    // 2 has a Flag entry only. Code that goes over the rounds cannot count on a line for the last
    // one.
    ComponentTypes::Register<All>("UI_GroupStageAll", {
        {"uiGroupStageAllIJC", Field(&All::uiGroupStageAllIJC)},
        {"bt_Back", Field(&All::bt_Back)},
        {"bt_Next", Field(&All::bt_Next)},
        {"groupstage16Flag", Field(&All::groupstage16Flag)},
        {"groupstage16BordLine", Field(&All::groupstage16BordLine)},
        {"groupstage8Flag", Field(&All::groupstage8Flag)},
        {"groupstage8BordLine", Field(&All::groupstage8BordLine)},
        {"groupstage4Flag", Field(&All::groupstage4Flag)},
        {"groupstage4BordLine", Field(&All::groupstage4BordLine)},
        {"groupstage2Flag", Field(&All::groupstage2Flag)},
        {"UpLeftTeamFlag", Field(&All::UpLeftTeamFlag)},
        {"UpRightTeamFlag", Field(&All::UpRightTeamFlag)},
        {"UpLeftTeamName", Field(&All::UpLeftTeamName)},
        {"UpRightTeamName", Field(&All::UpRightTeamName)},
        {"guiVS", Field(&All::guiVS)},
    });
}

}  // namespace

// The order of the steps carries no meaning, but a new step must be called here, since the steps
// are local to this file. All of this has to run before a template that names one of these
// components is made.
void RegisterCareerScreens() {
    RegisterRows();
    RegisterCareer();
    RegisterLists();
    RegisterWorldCup();
}
