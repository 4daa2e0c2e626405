/*
 * Ties focus nodes to the rows of the three player lists and turns presses on them into exchanges
 * and releases. CreateButtonRelative makes the nodes, and Bind stores the list's type in
 * buttonType, which SearchButtonIndex later uses to find a node's list. Node i stands for row i of
 * its list, so a removal has to bind the remaining nodes afresh. Picks are cleared whenever the
 * nodes are rebuilt or one is removed.
 */
#include "game/ui/club/UI_TeamManagement_IJC.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/club/UI_TeamManagement.h"
#include "game/ui/club/UI_TeamManagementRemainList.h"
#include "game/ui/club/UI_TeamManagementStarting11Item.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/ListFocusNodes.h"

namespace {

using W = ChooseWhitchButton;

constexpr ListFocusNodes::Look kRowLook{{128, 128, 128, 0}, {255, 255, 255, 100}};

// A node bound to a row: its button, its focus texture and its chosen mark as the pressed look.
void Bind(InputJoystickButtonNode& node, UI_TeamManagementStarting11Item& row, int type) {
    node.buttonType = type;
    node.button = row.bt_Choose;
    node.PressedAniType = BeFocusedAniType::SetTextureEnable;
    // The chosen mark's own texture serves as the pressed look; a row without a mark gets none.
    node.PressedTexture = row.objectChoosed != nullptr ? row.objectChoosed->Get<engine::ScreenTexture>() : nullptr;
}

}  // namespace

UI_TeamManagement_IJC::UI_TeamManagement_IJC() {
    pairs.rowKinds = 3;
    // Types 0 and 2 exchange; 0 and 0 do not.
    pairs.exchanges = [](int first, int second) { return first != second; };
    // The callbacks hold this object's address, and uiTeamManagement is read at the time of the
    // call, so it can be set after construction.
    pairs.exchange = [this](int firstType, int firstIndex, int secondType, int secondIndex) {
        if (uiTeamManagement != nullptr) uiTeamManagement->ChangePlayer(firstType, firstIndex, secondType, secondIndex);
    };
    pairs.indexOf = [this](const InputJoystickButtonNode& node) { return SearchButtonIndex(node); };
}

InputJoystickButtonContainerList* UI_TeamManagement_IJC::RowList(int type) const {
    InputJoystickButtonContainerList* lists = ChildList(IJBCL, 0);
    // The substitutes lie one level deeper than the others: child 0 of child 1, while types 0 and
    // 2 are children 0 and 2 directly.
    return type == 1 ? ChildList(ChildList(lists, 1), 0) : ChildList(lists, type == 0 ? 0 : 2);
}

void UI_TeamManagement_IJC::CreateButtonRelative() {
    if (uiTeamManagement != nullptr) {
        for (W type : {W::Starting, W::Substutates, W::otherTeamMates}) {
            InputJoystickButtonContainerList* list = RowList(static_cast<int>(type));
            if (list == nullptr) continue;
            // Counting stops at the first null row, which is why the loop below can dereference
            // RowOf for every i under count.
            int count = 0;
            while (uiTeamManagement->RowOf(type, count) != nullptr) ++count;
            ListFocusNodes::ClearNodes(*list, count);
            for (int i = 0; i < count; ++i) {
                UI_TeamManagementStarting11Item& row = *uiTeamManagement->RowOf(type, i);
                const bool remaining = type == W::otherTeamMates;
                InputJoystickButtonNode* node = ListFocusNodes::AddNode(
                    *list, i, row.guiForIJK, remaining && row.bt_Choose != nullptr ? row.bt_Choose->renderCam : nullptr,
                    kRowLook);
                if (node != nullptr) Bind(*node, row, static_cast<int>(type));
            }
        }
        // Runs once the nodes exist, and adds what only the remaining rows need: the B button and
        // the Double type.
        BindRemainingRows();
    }
    // A pick made on the former nodes must not carry over to the new ones.
    pairs.Reset();
    InputJoystickController::CreateButtonRelative();
}

// Every remaining node stands for the row of its place, a Double node whose B releases; every
// remaining row shows its release button.
void UI_TeamManagement_IJC::BindRemainingRows() {
    InputJoystickButtonContainerList* list = RowList(2);
    if (list == nullptr || uiRemain == nullptr) return;
    for (size_t i = 0; i < list->buttonNodes.size(); ++i) {
        InputJoystickButtonNode* node = list->buttonNodes[i];
        UI_TeamManagementRemain11Item* row = uiRemain->Row(static_cast<int>(i));
        // Nodes and rows are matched by place; where either is absent, the pair is left alone.
        if (node == nullptr || row == nullptr) continue;
        Bind(*node, *row, 2);
        // SetCurrentBButtonPressed and OnFocusMoved both test for Double, so this is what lets a
        // node release its player and scroll its list.
        node->currentButtonType = ButtonType::Double;
        node->B_button = row->bt_Delete;
        node->MainTexture = row->guiForIJK;
        // The flags go first because Redraw turns them into what is seen.
        row->showObjectChoosed = false;
        row->showDelete = true;
        row->Redraw();
    }
}

void UI_TeamManagement_IJC::MyUpdate() {
    ListFollowingController::MyUpdate();
    if (!InputJoystickPool::ButtonJoystickBClicked) return;
    // The click is used up before it is handled, so one press of B acts once. The base step has
    // already run, so B goes to the node focused after it.
    InputJoystickPool::ButtonJoystickBClicked = false;
    SetCurrentBButtonPressed(FocusedNode());
}

void UI_TeamManagement_IJC::SetCurrentButtonPressed(InputJoystickButtonNode* node) { pairs.Press(node); }

void UI_TeamManagement_IJC::SetCurrentBButtonPressed(InputJoystickButtonNode* node) {
    if (node != nullptr && node->currentButtonType == ButtonType::Double) node->SetBPress();
}

int UI_TeamManagement_IJC::SearchButtonIndex(const InputJoystickButtonNode& node) const {
    // The list is chosen by buttonType, so the answer is right only for a node that Bind has set
    // up.
    const InputJoystickButtonContainerList* list = RowList(node.buttonType);
    if (list == nullptr) return 0;
    for (size_t i = 0; i < list->buttonNodes.size(); ++i)
        if (list->buttonNodes[i] == &node) return static_cast<int>(i);
    return 0;
}

void UI_TeamManagement_IJC::DeleteCurrentRemainPlayer(int index) {
    InputJoystickButtonContainerList* list = RowList(2);
    // With three nodes, indexes 0 to 2 pass; anything else is logged and changes nothing.
    if (list == nullptr || index < 0 || index >= static_cast<int>(list->buttonNodes.size())) {
        engine::Log::Error("DeleteCurrentRemainPlayer index is invalid");
        return;
    }
    if (InputJoystickButtonNode* node = list->buttonNodes[static_cast<size_t>(index)]) engine::Scene::Destroy(&node->Owner());
    // Later nodes move up a place: with four nodes and index 1 removed, nodes 2 and 3 become 1 and
    // 2 and are bound to rows 1 and 2. uiRemain must therefore have dropped its own row before
    // this method is called.
    list->buttonNodes.erase(list->buttonNodes.begin() + index);
    BindRemainingRows();
    ResetAllData();
}

void UI_TeamManagement_IJC::ResetAllData() {
    pairs.Reset();
    for (int type = 0; type < 3; ++type) {
        if (InputJoystickButtonContainerList* list = RowList(type)) {
            for (InputJoystickButtonNode* node : list->buttonNodes) {
                if (node == nullptr) continue;
                node->SetNormal();
                node->RecoverPress();
            }
        }
    }
    // The focused node may be the one just destroyed, so focus starts again from the start node.
    FocusFromStart(startFocusNode);
}

void UI_TeamManagement_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    // Nodes of the starting and substitute lists are not Double, and a move onto them scrolls
    // nothing.
    if (next.currentButtonType == ButtonType::Double) SetCurrentRunMode(next);
}

void UI_TeamManagement_IJC::SetCurrentRunMode(const InputJoystickButtonNode& node) {
    // The first pair of limits is for the row, the second for the whole list.
    FollowItemOf(node, uiRemain, [this](int i) { return NodeIn(RowList(2), i); },
                 {YSingleMin, YSingleMax, YAllMin, YAllMax});
}
