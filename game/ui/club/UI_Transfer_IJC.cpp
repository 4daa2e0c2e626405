/*
 * Builds the focus nodes of the Transfers screen and scrolls the offer after the focus.
 * CreateButtonRelative gives the two money buttons a node each, has ReCreateCapacity fill
 * PlayerList, and then runs the base step on the filled lists. The row nodes hold pointers to the
 * rows' buttons, so they have to be made again whenever the offered rows change.
 */
#include "game/ui/club/UI_Transfer_IJC.h"

#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/club/UI_Transfers_PlayersItem.h"
#include "game/ui/club/UI_Transfers_PlayersList.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_GameMoneyShow.h"
#include "game/ui/screens/ListFocusNodes.h"

namespace {

// The list's one node, made anew, presses the money display's button, showing focus on its
// picture.
void PressesMoneyButton(InputJoystickButtonContainerList* list, MyButton* button) {
    if (list == nullptr || button == nullptr) return;
    ListFocusNodes::ClearNodes(*list, 1);
    // A button without a picture object still gets its node, just with no picture to show focus
    // on.
    engine::ScreenTexture* picture = button->MainGUITexture != nullptr ? button->MainGUITexture->Get<engine::ScreenTexture>() : nullptr;
    if (InputJoystickButtonNode* node = ListFocusNodes::AddNode(*list, 0, picture, nullptr, {{128, 128, 128, 128}, {255, 255, 255, 255}}))
        node->button = button;
}

}  // namespace

void UI_Transfer_IJC::CreateButtonRelative() {
    if (UI_GameMoneyShow* money = UI_GameMoneyShow::GetInstance()) {
        InputJoystickButtonContainerList* first = ChildList(IJBCL, 0);
        PressesMoneyButton(ChildList(first, 0), money->bt_MoneyAdd);
        PressesMoneyButton(ChildList(first, 1), money->bt_PointAdd);
    }
    ReCreateCapacity();
    InputJoystickController::CreateButtonRelative();
}

void UI_Transfer_IJC::ReCreateCapacity() {
    if (PlayerList == nullptr || uiTransfersPlayersList == nullptr) return;
    const int rows = uiTransfersPlayersList->currentShowNumber;
    ListFocusNodes::ClearNodes(*PlayerList, rows);
    for (int i = 0; i < rows; ++i) {
        const UI_Transfers_PlayersItem* row = uiTransfersPlayersList->Row(i);
        // A missing row is skipped without shifting the others, so node i still belongs to row i.
        if (row == nullptr) continue;
        InputJoystickButtonNode* node = ListFocusNodes::AddNode(*PlayerList, i, row->backgroundForIJC, uiTransfersPlayersList->listItemPara.renderCamera,
                                                                {{128, 128, 128, 0}, {255, 255, 255, 255}});
        if (node != nullptr) node->button = row->bt_Choose;
    }
}

void UI_Transfer_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    // Path {0, 2} leads to PlayerList; a move between the money buttons does not scroll the offer.
    if (FocusPathStartsWith({0, 2})) SetCapacityCurrentRunMode(next);
}

void UI_Transfer_IJC::SetCapacityCurrentRunMode(const InputJoystickButtonNode& node) {
    // Row i is matched to node i, the numbering ReCreateCapacity gives them.
    FollowItemOf(node, uiTransfersPlayersList, [this](int i) { return NodeIn(PlayerList, i); },
                 {.lower = YCapacitySingleMin, .upper = YCapacitySingleMax});
}
