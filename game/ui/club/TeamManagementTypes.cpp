/*
 * Binds the string names that the Team Management templates use to C++ member pointers. RowFields
 * builds the table the two row types have in common, and RegisterRows extends a copy of it for
 * each type; RegisterListsAndScreen gives the lists and the screen tables of their own. The
 * strings are matched against the templates, so one may only change together with the templates
 * that use it, while a member can be renamed freely as long as its string stays.
 */
#include "game/ui/club/TeamManagementTypes.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "game/ui/club/UI_TeamManagement.h"
#include "game/ui/club/UI_TeamManagementRemainList.h"
#include "game/ui/club/UI_TeamManagementStarting11Item.h"
#include "game/ui/club/UI_TeamManagementStarting11List.h"
#include "game/ui/club/UI_TeamManagement_IJC.h"
#include "game/ui/framework/FieldSetterSets.h"
#include "game/ui/framework/MyButton.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetters;
using engine::TemplateFields::Field;

// Takes any row type that has these twelve members under exactly these names. A type lacking one
// fails to compile at its RowFields call, so a shared field can't be dropped from one row type
// unnoticed.
template <class Row>
FieldSetters RowFields() {
    return {
        {"mainChildTexture", Field(&Row::mainChildTexture)},
        {"bt_Choose", Field(&Row::bt_Choose)},
        {"objectBlackBack", Field(&Row::objectBlackBack)},
        {"textureGradeBack", Field(&Row::textureGradeBack)},
        {"guiStandTag", Field(&Row::guiStandTag)},
        {"objectChoosed", Field(&Row::objectChoosed)},
        {"textNameWhite", Field(&Row::textNameWhite)},
        {"textScoreWhite", Field(&Row::textScoreWhite)},
        {"textStandWhite", Field(&Row::textStandWhite)},
        {"textNameBlack", Field(&Row::textNameBlack)},
        {"textScoreBlack", Field(&Row::textScoreBlack)},
        {"textStandBlack", Field(&Row::textStandBlack)},
    };
}

// A field that both row types gain belongs in RowFields; the braces passed to With hold what one
// type has beyond the shared twelve.
void RegisterRows() {
    ComponentTypes::Register<UI_TeamManagementStarting11Item>("UI_TeamManagementStarting11Item", With(
        RowFields<UI_TeamManagementStarting11Item>(), {{"guiForIJK", Field(&UI_TeamManagementStarting11Item::guiForIJK)}}));
    // Here the template's name guiForIJC fills the member guiForIJK, whereas the starting row uses
    // guiForIJK on both sides. The two delete fields exist on this row alone.
    ComponentTypes::Register<UI_TeamManagementRemain11Item>("UI_TeamManagementRemain11Item", With(
        RowFields<UI_TeamManagementRemain11Item>(), {
            {"guiForIJC", Field(&UI_TeamManagementRemain11Item::guiForIJK)},
            {"objectDelete", Field(&UI_TeamManagementRemain11Item::objectDelete)},
            {"bt_Delete", Field(&UI_TeamManagementRemain11Item::bt_Delete)},
        }));
}

// The keys repeat the members' spelling letter for letter, as in objectSubStuteItem and
// bt_Trainning; correcting the spelling of a key would cut it off from the templates.
void RegisterListsAndScreen() {
    ComponentTypes::Register<UI_TeamManagementStarting11List>("UI_TeamManagementStarting11List", {
        {"startPosition", Field(&UI_TeamManagementStarting11List::startPosition)},
        {"YSpacing", Field(&UI_TeamManagementStarting11List::YSpacing)},
        {"playerGrade", Field(&UI_TeamManagementStarting11List::playerGrade)},
    });
    // Same placing fields as the starting list, but no playerGrade.
    ComponentTypes::Register<UI_TeamManagementSubstitutesList>("UI_TeamManagementSubstitutesList", {
        {"startPosition", Field(&UI_TeamManagementSubstitutesList::startPosition)},
        {"YSpacing", Field(&UI_TeamManagementSubstitutesList::YSpacing)},
    });
    ComponentTypes::Register<UI_TeamManagement>("UI_TeamManagement", {
        {"uiTeamManagementStarting11List", Field(&UI_TeamManagement::uiTeamManagementStarting11List)},
        {"uiTeamManagementSubstitutesList", Field(&UI_TeamManagement::uiTeamManagementSubstitutesList)},
        {"uiTeamManagementRemainList", Field(&UI_TeamManagement::uiTeamManagementRemainList)},
        {"objectStartingItem", Field(&UI_TeamManagement::objectStartingItem)},
        {"objectSubStuteItem", Field(&UI_TeamManagement::objectSubStuteItem)},
        {"objectRemainItem", Field(&UI_TeamManagement::objectRemainItem)},
        {"uiTeamManagementIJC", Field(&UI_TeamManagement::uiTeamManagementIJC)},
        {"bt_Next", Field(&UI_TeamManagement::bt_Next)},
        {"bt_Back", Field(&UI_TeamManagement::bt_Back)},
        {"bt_Trainning", Field(&UI_TeamManagement::bt_Trainning)},
        {"bt_Store", Field(&UI_TeamManagement::bt_Store)},
        {"bt_Transfer", Field(&UI_TeamManagement::bt_Transfer)},
        {"playerTag", Field(&UI_TeamManagement::playerTag)},
        {"guiTextureGanTan", Field(&UI_TeamManagement::guiTextureGanTan)},
    });
}

}  // namespace

// The names mean something to a template only after this has run, so call it before the first Team
// Management template is built.
void RegisterTeamManagementTypes() {
    RegisterRows();
    RegisterListsAndScreen();
}
