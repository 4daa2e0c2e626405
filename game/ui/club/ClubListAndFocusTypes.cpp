/*
 * Makes the club screens' focus controllers and lists available to templates by registering each
 * type under a string name with a table of field setters. RegisterClubListAndFocusTypes is the
 * entry point; it runs the two local groups and then the team management types, which are
 * registered by their own function. Each table pairs a template key with a member pointer. The
 * compiler checks the pointer but not the key, so a key may change only together with the
 * templates that use it.
 */
#include "game/ui/club/ClubListAndFocusTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/TemplateFields.h"
#include "game/ui/club/TeamManagementTypes.h"
#include "game/ui/club/UI_TeamManagement.h"
#include "game/ui/club/UI_Store_IJC.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/club/UI_TeamManagementRemainList.h"
#include "game/ui/club/UI_TeamManagement_IJC.h"
#include "game/ui/club/UI_Training_IJC.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Transfer_IJC.h"
#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/framework/FocusTypes.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"

namespace {

using engine::ComponentTypes;
using engine::TemplateFields::Field;

// The controllers share the fields of FollowingControllerFields, and With joins each one's own
// fields to that set. A field common to them belongs in the shared set, not in the separate
// tables.
void RegisterControllers() {
    // Built once and reused for the three controllers that take the default set.
    const engine::FieldSetters following = FocusTypes::FollowingControllerFields();
    ComponentTypes::Register<UI_Store_IJC>("UI_Store_IJC", With(following, {
        {"uiStoreTrainingList", Field(&UI_Store_IJC::uiStoreTrainingList)},
        {"storeTrainingList", Field(&UI_Store_IJC::storeTrainingList)},
        {"storeGoldList", Field(&UI_Store_IJC::storeGoldList)},
        {"storePointsList", Field(&UI_Store_IJC::storePointsList)},
        {"YSingleMin", Field(&UI_Store_IJC::YSingleMin)},
        {"YSingleMax", Field(&UI_Store_IJC::YSingleMax)},
    }));
    // Carries two pairs of vertical limits, YAll and YSingle, where the store controller above has
    // just the single pair.
    ComponentTypes::Register<UI_TeamManagement_IJC>("UI_TeamManagement_IJC", With(following, {
        {"uiTeamManagement", Field(&UI_TeamManagement_IJC::uiTeamManagement)},
        {"uiRemain", Field(&UI_TeamManagement_IJC::uiRemain)},
        {"YAllMin", Field(&UI_TeamManagement_IJC::YAllMin)},
        {"YAllMax", Field(&UI_TeamManagement_IJC::YAllMax)},
        {"YSingleMin", Field(&UI_TeamManagement_IJC::YSingleMin)},
        {"YSingleMax", Field(&UI_TeamManagement_IJC::YSingleMax)},
    }));
    // Does not reuse the common set: it asks for one made with "CapacityMoveSpeed". Its limits
    // carry Capacity in their keys too, so a template written for another controller does not fit
    // this one unchanged.
    ComponentTypes::Register<UI_Transfer_IJC>("UI_Transfer_IJC", With(FocusTypes::FollowingControllerFields("CapacityMoveSpeed"), {
        {"uiTransfersPlayersList", Field(&UI_Transfer_IJC::uiTransfersPlayersList)},
        {"PlayerList", Field(&UI_Transfer_IJC::PlayerList)},
        {"YCapacitySingleMin", Field(&UI_Transfer_IJC::YCapacitySingleMin)},
        {"YCapacitySingleMax", Field(&UI_Transfer_IJC::YCapacitySingleMax)},
    }));
    // Refers to two lists, players and training, and has a separate pair of limits for each naming
    // scheme: YSingle and YCapacitySingle.
    ComponentTypes::Register<UI_Training_IJC>("UI_Training_IJC", With(following, {
        {"uiTraningPlayerList", Field(&UI_Training_IJC::uiTraningPlayerList)},
        {"uiTraningPlayerTrainingList", Field(&UI_Training_IJC::uiTraningPlayerTrainingList)},
        {"PlayerList", Field(&UI_Training_IJC::PlayerList)},
        {"TraningCapacityList", Field(&UI_Training_IJC::TraningCapacityList)},
        {"YSingleMin", Field(&UI_Training_IJC::YSingleMin)},
        {"YSingleMax", Field(&UI_Training_IJC::YSingleMax)},
        {"YCapacitySingleMin", Field(&UI_Training_IJC::YCapacitySingleMin)},
        {"YCapacitySingleMax", Field(&UI_Training_IJC::YCapacitySingleMax)},
    }));
}

// These lists register just the fields named here, with no shared set joined in. A setting that a
// template should reach on one of them has to be added to its table.
void RegisterVerticalLists() {
    ComponentTypes::Register<UI_Store_TrainingList>("UI_Store_TrainingList", {
        {"CapacityTypeTexture", Field(&UI_Store_TrainingList::CapacityTypeTexture)},
        {"CapacityBackground", Field(&UI_Store_TrainingList::CapacityBackground)},
    });
    ComponentTypes::Register<UI_TeamManagementRemainList>("UI_TeamManagementRemainList", {
        {"playerGrade", Field(&UI_TeamManagementRemainList::playerGrade)},
    });
    ComponentTypes::Register<UI_Transfers_PlayersList>("UI_Transfers_PlayersList", {
        {"uiTrainingPlayerInfo", Field(&UI_Transfers_PlayersList::uiTrainingPlayerInfo)},
        {"guiStandTag", Field(&UI_Transfers_PlayersList::guiStandTag)},
        {"guiStandGrade", Field(&UI_Transfers_PlayersList::guiStandGrade)},
    });
    // The spelling "Traning" is part of the registered name and of some field keys. Lookup goes by
    // string, so correcting it here alone would break the match with the templates.
    ComponentTypes::Register<UI_Traning_PlayerTrainingList>("UI_Traning_PlayerTrainingList", {
        {"background", Field(&UI_Traning_PlayerTrainingList::background)},
    });
    // Besides its label fields it takes a camera, which a template supplies through renderCam.
    ComponentTypes::Register<UI_Traning_PlayerList>("UI_Traning_PlayerList", {
        {"renderCam", Field(&UI_Traning_PlayerList::renderCam)},
        {"guiStandTag", Field(&UI_Traning_PlayerList::guiStandTag)},
        {"guiPlayerGrade", Field(&UI_Traning_PlayerList::guiPlayerGrade)},
    });
}

}  // namespace

// Has to run before a template that names one of these types is built, since the types are found
// through their registered names.
void RegisterClubListAndFocusTypes() {
    RegisterControllers();
    RegisterVerticalLists();
    RegisterTeamManagementTypes();
}
