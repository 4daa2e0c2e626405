/*
 * Registers the store, transfer and training screens, with their rows and cards, so that templates
 * can create them by name and fill their fields. Most fields use the plain Field setter; labels
 * and objects that sit inside a member struct go through NestedField, and TwoLooks produces the
 * white and black pair of such labels. Rows start from ListItemFields and add their own keys with
 * With, so the shared list item fields are defined in one place. RegisterClubScreens runs the
 * three groups.
 */
#include "game/ui/club/ClubScreens.h"

#include <string>
#include <utility>

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "game/ui/club/UI_Store.h"
#include "game/ui/club/UI_Store_IJC.h"
#include "game/ui/club/UI_Store_Packs.h"
#include "game/ui/club/UI_Store_TrainingItem.h"
#include "game/ui/club/UI_Store_TrainingList.h"
#include "game/ui/club/UI_Training.h"
#include "game/ui/club/UI_Training_IJC.h"
#include "game/ui/club/UI_Training_PlayerInfo.h"
#include "game/ui/club/UI_Training_PlayerItem.h"
#include "game/ui/club/UI_Traning_PlayerList.h"
#include "game/ui/club/UI_Traning_PlayerTrainingList.h"
#include "game/ui/club/UI_Traning_PlayerTraningItem.h"
#include "game/ui/club/UI_Transfer_IJC.h"
#include "game/ui/club/UI_Transfers.h"
#include "game/ui/club/UI_Transfers_PlayersItem.h"
#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/framework/FieldSetterSets.h"
#include "game/ui/framework/MyButton.h"

namespace {

using engine::ComponentTypes;
using engine::FieldSetters;
using engine::TemplateFields::Field;

// A setter of a member of a member.
template <class T, class Outer, class Inner, class V>
engine::FieldSetter NestedField(Outer T::*outer, V Inner::*inner) {
    // Builds a setter that reaches a value two steps deep: outer selects the struct within the
    // component, inner the value within that struct. Both member pointers are captured by value,
    // because the setter outlives this call.
    return [outer, inner](engine::Component& component, const nlohmann::json& j, const engine::TemplateContext& context) {
        // The setter receives the base Component, so the cast finds out whether it really is a T.
        // On a mismatch the result is null and the setter returns false.
        auto* target = dynamic_cast<T*>(&component);
        // The value is read into a local first, so a failed read leaves the component's member as
        // it was.
        V value{};
        if (target == nullptr || !engine::TemplateFields::Reader<V>::Read(j, value, context)) return false;
        (target->*outer).*inner = value;
        return true;
    };
}

// The white and the black label of a two-look text or price group, as "<name>_White" and
// "<name>_Black".
template <class Row, class Outer>
FieldSetters TwoLooks(const std::string& name, Outer Row::*member) {
    // For the name "textPlayerName" this gives the keys "textPlayerName_White" and
    // "textPlayerName_Black". Outer is a separate template parameter, so the same helper also
    // accepts PriceGroup members, which carry the two labels as inherited ones.
    return {{name + "_White", NestedField(member, &TwoLookLabel::white)},
            {name + "_Black", NestedField(member, &TwoLookLabel::black)}};
}

// The setters point at members of UI_Store_Packs, the part that the gold and points screens have
// in common. A key added here therefore becomes available to both.
FieldSetters PackFields() {
    return {
        {"bt_Button", Field(&UI_Store_Packs::bt_Button)},
        {"AddCoin", Field(&UI_Store_Packs::AddCoin)},
        {"guiForIJC", Field(&UI_Store_Packs::guiForIJC)},
        {"AddFree", Field(&UI_Store_Packs::AddFree)},
        {"btMovie", Field(&UI_Store_Packs::btMovie)},
        {"objectMovies", Field(&UI_Store_Packs::objectMovies)},
        {"MovieBack", Field(&UI_Store_Packs::MovieBack)},
        {"MovieGold", Field(&UI_Store_Packs::MovieGold)},
        {"MovieBackTextures", Field(&UI_Store_Packs::MovieBackTextures)},
        {"MovieGoldTextures", Field(&UI_Store_Packs::MovieGoldTextures)},
    };
}

// The store screen refers to its training list, its two pack screens and its focus controller
// through fields, so a template wires them together and no code here does.
void RegisterStore() {
    ComponentTypes::Register<UI_Store>("UI_Store", {
        {"bt_Back", Field(&UI_Store::bt_Back)},
        {"bt_Training", Field(&UI_Store::bt_Training)},
        {"bt_Gold", Field(&UI_Store::bt_Gold)},
        {"bt_Points", Field(&UI_Store::bt_Points)},
        {"guiTraining", Field(&UI_Store::guiTraining)},
        {"guiGold", Field(&UI_Store::guiGold)},
        {"guiPoints", Field(&UI_Store::guiPoints)},
        {"uiStoreTrainingList", Field(&UI_Store::uiStoreTrainingList)},
        {"uiStoreGold", Field(&UI_Store::uiStoreGold)},
        {"uiStorePoints", Field(&UI_Store::uiStorePoints)},
        {"uiStoreIJC", Field(&UI_Store::uiStoreIJC)},
    });
    // Gold and points are separate types with an identical key table; a template tells them apart
    // by the registered name alone.
    ComponentTypes::Register<UI_Store_Gold>("UI_Store_Gold", PackFields());
    ComponentTypes::Register<UI_Store_Points>("UI_Store_Points", PackFields());
    // Here the key "bt_Buy" fills bt_Choose, the same inherited button that the transfer and
    // training rows fill under "bt_Choose". Renaming the key to match the others would leave the
    // button unset in templates that say "bt_Buy".
    ComponentTypes::Register<UI_Store_TrainingItem>("UI_Store_TrainingItem", With(ListItemFields(), {
        {"bt_Buy", Field(&TopToDownListItem::bt_Choose)},
        {"guiTextCapacityName", Field(&UI_Store_TrainingItem::guiTextCapacityName)},
        {"guiTextCapacityADD", Field(&UI_Store_TrainingItem::guiTextCapacityADD)},
        {"guiTextCost", Field(&UI_Store_TrainingItem::guiTextCost)},
        {"capacityBackground", Field(&UI_Store_TrainingItem::capacityBackground)},
        {"capacityType", Field(&UI_Store_TrainingItem::capacityType)},
        {"guiBackForIJC", Field(&UI_Store_TrainingItem::guiBackForIJC)},
    }));
}

// Registers the player info panel, the transfer screen and its rows. The panel is also referred to
// by the training screen's fields, but it is registered just once, here.
void RegisterTransfers() {
    ComponentTypes::Register<UI_Training_PlayerInfo>("UI_Training_PlayerInfo", {
        {"playerName", Field(&UI_Training_PlayerInfo::playerName)},
        {"playerScore", Field(&UI_Training_PlayerInfo::playerScore)},
        {"CurrentProgress", Field(&UI_Training_PlayerInfo::CurrentProgress)},
        {"HighestGUI", Field(&UI_Training_PlayerInfo::HighestGUI)},
        {"CurrentScore", Field(&UI_Training_PlayerInfo::CurrentScore)},
        {"AddScore", Field(&UI_Training_PlayerInfo::AddScore)},
        {"FullBack", Field(&UI_Training_PlayerInfo::FullBack)},
    });
    // The refresh cost has two objects, one for the free case and one for the paid case, next to
    // the text that shows the cost.
    ComponentTypes::Register<UI_Transfers>("UI_Transfers", {
        {"uiTransfersPlayersList", Field(&UI_Transfers::uiTransfersPlayersList)},
        {"uiTransferIJC", Field(&UI_Transfers::uiTransferIJC)},
        {"bt_Back", Field(&UI_Transfers::bt_Back)},
        {"bt_BuyNow", Field(&UI_Transfers::bt_BuyNow)},
        {"bt_Refresh", Field(&UI_Transfers::bt_Refresh)},
        {"textNextRefreshNumber", Field(&UI_Transfers::textNextRefreshNumber)},
        {"textRefreshCost", Field(&UI_Transfers::textRefreshCost)},
        {"objectCostFree", Field(&UI_Transfers::objectCostFree)},
        {"objectCostNotFree", Field(&UI_Transfers::objectCostNotFree)},
    });
    using Row = UI_Transfers_PlayersItem;
    // Each price group is reached in two ways. The bare key, such as "objectLeftMoney", sets the
    // group's object through NestedField, while its two labels get longer keys in the loop below.
    // Both sets are needed for a complete group.
    FieldSetters row = With(ListItemFields(), {
        {"bt_Choose", Field(&TopToDownListItem::bt_Choose)},
        {"guiPlayerColor", Field(&Row::guiPlayerColor)},
        {"guiPlayerGradeBack", Field(&Row::guiPlayerGradeBack)},
        {"guiPLayerGrayBack", Field(&Row::guiPLayerGrayBack)},
        {"backgroundForIJC", Field(&Row::backgroundForIJC)},
        {"objectButtonChoosed", Field(&Row::objectButtonChoosed)},
        {"objectLeftMoney", NestedField(&Row::objectLeftMoney, &PriceGroup::object)},
        {"objectRightPoint", NestedField(&Row::objectRightPoint, &PriceGroup::object)},
        {"objectMiddleMoney", NestedField(&Row::objectMiddleMoney, &PriceGroup::object)},
        {"objectMiddlePoint", NestedField(&Row::objectMiddlePoint, &PriceGroup::object)},
    });
    // Adds seven label pairs, fourteen keys in all. For a price group the prefix also contains the
    // label's name, as in "objectLeftMoney_textPlayerMoney_White", which keeps the four groups'
    // labels apart. The loop variable is a copy because the elements of a braced list are const;
    // moving from a const reference would merely copy again.
    for (FieldSetters labels : {TwoLooks("textPlayerStand", &Row::textPlayerStand), TwoLooks("textPlayerName", &Row::textPlayerName),
                                TwoLooks("textPlayerScore", &Row::textPlayerScore),
                                TwoLooks("objectLeftMoney_textPlayerMoney", &Row::objectLeftMoney),
                                TwoLooks("objectRightPoint_textPlayerMoney", &Row::objectRightPoint),
                                TwoLooks("objectMiddleMoney_textPlayerMoney", &Row::objectMiddleMoney),
                                TwoLooks("objectMiddlePoint_textPlayerMoney", &Row::objectMiddlePoint)})
        row = With(std::move(row), std::move(labels));
    // Comes after the loop so that the table handed over already contains the label keys.
    ComponentTypes::Register<Row>("UI_Transfers_PlayersItem", row);
}

// Registers the training screen, its player rows and its training cards. The info panel that the
// screen points to is registered with the transfers, so the two groups belong together.
void RegisterTraining() {
    ComponentTypes::Register<UI_Training>("UI_Training", {
        {"uiTraningPlayerList", Field(&UI_Training::uiTraningPlayerList)},
        {"uiTraningPlayerTrainingList", Field(&UI_Training::uiTraningPlayerTrainingList)},
        {"uiTrainingPlayerInfo", Field(&UI_Training::uiTrainingPlayerInfo)},
        {"uiTrainingIJC", Field(&UI_Training::uiTrainingIJC)},
        {"bt_Back", Field(&UI_Training::bt_Back)},
        {"bt_Store", Field(&UI_Training::bt_Store)},
    });
    using Row = UI_Training_PlayerItem;
    // Resembles the transfer row but has its own keys, such as "guiPlayerGrade" and
    // "guiPlayerBlackForIJC" where that row uses "guiPlayerGradeBack" and "backgroundForIJC". A
    // template for one row cannot simply be renamed for the other.
    FieldSetters row = With(ListItemFields(), {
        {"bt_Choose", Field(&TopToDownListItem::bt_Choose)},
        {"guiPlayerColor", Field(&Row::guiPlayerColor)},
        {"guiPlayerGrade", Field(&Row::guiPlayerGrade)},
        {"guiPlayerBlackForIJC", Field(&Row::guiPlayerBlackForIJC)},
        {"objectBackground", Field(&Row::objectBackground)},
        {"objectButtonChoosed", Field(&Row::objectButtonChoosed)},
    });
    // Four label pairs are added the same way as for the transfer row. The price is a single pair
    // under "textPlayerMoney", with no group object to set.
    for (FieldSetters labels : {TwoLooks("textPlayerStand", &Row::textPlayerStand), TwoLooks("textPlayerName", &Row::textPlayerName),
                                TwoLooks("textPlayerScore", &Row::textPlayerScore), TwoLooks("textPlayerMoney", &Row::textPlayerMoney)})
        row = With(std::move(row), std::move(labels));
    ComponentTypes::Register<Row>("UI_Training_PlayerItem", row);
    using Card = UI_Traning_PlayerTraningItem;
    // A card's texts are plain fields with one key each, so no TwoLooks pairs are added and the
    // table can be passed on directly.
    ComponentTypes::Register<Card>("UI_Traning_PlayerTraningItem", With(ListItemFields(), {
        {"bt_Choose", Field(&TopToDownListItem::bt_Choose)},
        {"backgroundForIJC", Field(&Card::backgroundForIJC)},
        {"capacityName", Field(&Card::capacityName)},
        {"capacityAddStr", Field(&Card::capacityAddStr)},
        {"capacityRemainStr", Field(&Card::capacityRemainStr)},
        {"capacityRemainBack", Field(&Card::capacityRemainBack)},
        {"capacityBackGround", Field(&Card::capacityBackGround)},
    }));
}

}  // namespace

// Has to run before a template that uses these names is built. The list and controller types that
// the screens' fields refer to are registered separately, by RegisterClubListAndFocusTypes.
void RegisterClubScreens() {
    RegisterStore();
    RegisterTransfers();
    RegisterTraining();
}
