/*
 * Registers the line-up screen's components so that templates can place them and fill their
 * members by name. The work is split by level: the items of the lists, then the parts that make up
 * the screen, then the screen itself, whose fields point to several of those parts. Registering
 * only records names and member pointers, so the split is for reading and no step uses the result
 * of an earlier one. What matters is that RegisterMySquadScreens has run before a template naming
 * these components is built.
 */
#include "game/ui/screens/MySquadScreens.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/FieldSetterSets.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_ChooseSquad.h"
#include "game/ui/screens/UI_MySquad_IJC.h"
#include "game/ui/screens/UI_MySquad_ShowPlayerVS.h"
#include "game/ui/screens/UI_MySquad_SquadItem.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"
#include "game/ui/screens/UI_MySquad_StartingItem.h"
#include "game/ui/screens/UI_MySquad_StartingList.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"
#include "game/ui/screens/UI_Mysquad_SubstuteItem.h"

namespace {

using engine::ComponentTypes;
using engine::TemplateFields::Field;

// The three item components are registered separately even where their fields have the same names,
// because a member pointer belongs to one class and cannot be reused for another.
void RegisterItems() {
    // "objectChoosed" is an object apart from the "bt_Choose" button, so the mark for a chosen
    // player can be switched without touching the button.
    ComponentTypes::Register<UI_MySquad_StartingItem>("UI_MySquad_StartingItem", {
        {"bt_Choose", Field(&UI_MySquad_StartingItem::bt_Choose)},
        {"textScore", Field(&UI_MySquad_StartingItem::textScore)},
        {"textName", Field(&UI_MySquad_StartingItem::textName)},
        {"textStand", Field(&UI_MySquad_StartingItem::textStand)},
        {"objectChoosed", Field(&UI_MySquad_StartingItem::objectChoosed)},
        {"background", Field(&UI_MySquad_StartingItem::background)},
    });
    // "mainChildTexture" and "objectEmptyObject" appear in the substitute item's table as well. A
    // change to these keys in one class does not carry over to the other.
    ComponentTypes::Register<UI_MySquad_SquadItem>("UI_MySquad_SquadItem", {
        {"mainChildTexture", Field(&UI_MySquad_SquadItem::mainChildTexture)},
        {"objectEmptyObject", Field(&UI_MySquad_SquadItem::objectEmptyObject)},
        {"bt_Choose", Field(&UI_MySquad_SquadItem::bt_Choose)},
        {"guiTextureSquad", Field(&UI_MySquad_SquadItem::guiTextureSquad)},
        {"guiTextureSquadName", Field(&UI_MySquad_SquadItem::guiTextureSquadName)},
    });
    // This class is written with a small s in "Mysquad", unlike its neighbours. The registered
    // string follows the class, so templates have to use the same letter case.
    ComponentTypes::Register<UI_Mysquad_SubstuteItem>("UI_Mysquad_SubstuteItem", {
        {"mainChildTexture", Field(&UI_Mysquad_SubstuteItem::mainChildTexture)},
        {"objectEmptyObject", Field(&UI_Mysquad_SubstuteItem::objectEmptyObject)},
        {"bt_Choose", Field(&UI_Mysquad_SubstuteItem::bt_Choose)},
        {"guiPlayerColor", Field(&UI_Mysquad_SubstuteItem::guiPlayerColor)},
        {"guiPlayerBlackBack", Field(&UI_Mysquad_SubstuteItem::guiPlayerBlackBack)},
        {"guiBKForInputJoystick", Field(&UI_Mysquad_SubstuteItem::guiBKForInputJoystick)},
        {"guiPlayerGrade", Field(&UI_Mysquad_SubstuteItem::guiPlayerGrade)},
        {"textPlayerStand", Field(&UI_Mysquad_SubstuteItem::textPlayerStand)},
        {"textPlayerName", Field(&UI_Mysquad_SubstuteItem::textPlayerName)},
        {"textPlayerScore", Field(&UI_Mysquad_SubstuteItem::textPlayerScore)},
        {"objectBackground", Field(&UI_Mysquad_SubstuteItem::objectBackground)},
        {"objectButtonChoosed", Field(&UI_Mysquad_SubstuteItem::objectButtonChoosed)},
    });
}

// Covers the starting list, the comparison of two players and the squad chooser, which the screen
// reaches through fields of its own.
void RegisterParts() {
    // The key "UI_MySquadStartingList" is a field inside the component and differs from the
    // component's registered name by one underscore; mixing the two up would leave one of them
    // unmatched.
    ComponentTypes::Register<UI_MySquad_StartingList>("UI_MySquad_StartingList", {
        {"UI_MySquadStartingList", Field(&UI_MySquad_StartingList::UI_MySquadStartingList)},
        {"squadNameList", Field(&UI_MySquad_StartingList::squadNameList)},
        {"guiCurrentSquadName", Field(&UI_MySquad_StartingList::guiCurrentSquadName)},
        {"PlayerGrade", Field(&UI_MySquad_StartingList::PlayerGrade)},
    });
    // The two players' values are bound in pairs, so a new line in the comparison needs a key for
    // each player. "XSpace" and "YSpace" are set from the template too, which lets the layout be
    // tuned in the data without a rebuild.
    ComponentTypes::Register<UI_MySquad_ShowPlayerVS>("UI_MySquad_ShowPlayerVS", {
        {"Player1Name", Field(&UI_MySquad_ShowPlayerVS::Player1Name)},
        {"Player2Name", Field(&UI_MySquad_ShowPlayerVS::Player2Name)},
        {"Player1Capacity", Field(&UI_MySquad_ShowPlayerVS::Player1Capacity)},
        {"Player2Capacity", Field(&UI_MySquad_ShowPlayerVS::Player2Capacity)},
        {"LeftTop", Field(&UI_MySquad_ShowPlayerVS::LeftTop)},
        {"LeftDown", Field(&UI_MySquad_ShowPlayerVS::LeftDown)},
        {"RightTop", Field(&UI_MySquad_ShowPlayerVS::RightTop)},
        {"RightDown", Field(&UI_MySquad_ShowPlayerVS::RightDown)},
        {"Substatutes", Field(&UI_MySquad_ShowPlayerVS::Substatutes)},
        {"XSpace", Field(&UI_MySquad_ShowPlayerVS::XSpace)},
        {"YSpace", Field(&UI_MySquad_ShowPlayerVS::YSpace)},
    });
    // The camera is bound like a widget, through its member, so the template decides which camera
    // the chooser gets.
    ComponentTypes::Register<UI_MySquad_ChooseSquad>("UI_MySquad_ChooseSquad", {
        {"RendCamera", Field(&UI_MySquad_ChooseSquad::RendCamera)},
        {"uiMySquadList", Field(&UI_MySquad_ChooseSquad::uiMySquadList)},
        {"bt_Cancel", Field(&UI_MySquad_ChooseSquad::bt_Cancel)},
    });
}

// Kept to one table because the screen has no array members that would need numbered names.
void RegisterScreen() {
    // The "uiMySquad..." fields link the screen to its parts, while the remaining keys bind its
    // own buttons, texts and objects. The team name has three labels with separate keys, and the
    // two ChooseSquad pictures, back and front, are likewise set one by one.
    ComponentTypes::Register<UI_MySquad>("UI_MySquad", {
        {"uiMySquadIJC", Field(&UI_MySquad::uiMySquadIJC)},
        {"objectSubStuteItem", Field(&UI_MySquad::objectSubStuteItem)},
        {"objectStartingItem", Field(&UI_MySquad::objectStartingItem)},
        {"uiMySquadShowPlayerVS", Field(&UI_MySquad::uiMySquadShowPlayerVS)},
        {"uiMySquadChooseSquad", Field(&UI_MySquad::uiMySquadChooseSquad)},
        {"uiMySquadStartingList", Field(&UI_MySquad::uiMySquadStartingList)},
        {"uiMySquadSubstuteList", Field(&UI_MySquad::uiMySquadSubstuteList)},
        {"renderCameraLayer2Rect", Field(&UI_MySquad::renderCameraLayer2Rect)},
        {"ChooseSquad", Field(&UI_MySquad::ChooseSquad)},
        {"bt_Back", Field(&UI_MySquad::bt_Back)},
        {"bt_Next", Field(&UI_MySquad::bt_Next)},
        {"bt_ChooseSquad", Field(&UI_MySquad::bt_ChooseSquad)},
        {"btChooseSquadBack", Field(&UI_MySquad::btChooseSquadBack)},
        {"btChooseSquadFront", Field(&UI_MySquad::btChooseSquadFront)},
        {"guiTeamFlag", Field(&UI_MySquad::guiTeamFlag)},
        {"textTeamName1", Field(&UI_MySquad::textTeamName1)},
        {"textTeamName2", Field(&UI_MySquad::textTeamName2)},
        {"textTeamNameMiddle", Field(&UI_MySquad::textTeamNameMiddle)},
        {"bt_Tranning", Field(&UI_MySquad::bt_Tranning)},
        {"objectTranning", Field(&UI_MySquad::objectTranning)},
    });
}

}  // namespace

// A new component of this screen belongs in one of the three helpers; registering it elsewhere
// would leave it out for callers that rely on this function.
void RegisterMySquadScreens() {
    RegisterItems();
    RegisterParts();
    RegisterScreen();
}
