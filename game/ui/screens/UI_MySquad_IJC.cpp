/*
 * Makes the squad screen usable by a moving focus instead of touch. CreateButtonRelative gives
 * each starter slot, bench row and formation tile a focus node tied to its button, then opens the
 * main window. A press goes through pairs, which calls back into the screen's ChangePlayer with
 * the indices found by SearchButtonIndex. Starter nodes are regrouped into rows by screen position
 * whenever the formation moves the slots, so the slots, the bench and the tiles must be filled
 * before their nodes are made.
 */
#include "game/ui/screens/UI_MySquad_IJC.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/ScreenTexture.h"
#include "game/data/GameData.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/screens/ListFocusNodes.h"
#include "game/ui/screens/UI_MySquad.h"
#include "game/ui/screens/UI_MySquad_SquadItem.h"
#include "game/ui/screens/UI_MySquad_SquadList.h"
#include "game/ui/screens/UI_MySquad_StartingItem.h"
#include "game/ui/screens/UI_MySquad_StartingList.h"
#include "game/ui/screens/UI_MySquad_SubstuteList.h"
#include "game/ui/screens/UI_Mysquad_SubstuteItem.h"

namespace {

// Each starter or bench node carries one of these as buttonType, and the exchange casts it
// straight to ChooseWhitchButton, so both values must agree with that enum.
constexpr int kStarter = 0;
constexpr int kBench = 1;

// A node without a screen position counts as standing at the default vector, so sorting still
// gives it a place.
engine::Vector2 PlaceOf(const InputJoystickButtonNode& node) { return node.ScreenPosition().value_or(engine::Vector2{}); }

void PressedLook(InputJoystickButtonNode& node, engine::Object* marker) {
    node.PressedAniType = BeFocusedAniType::SetTextureEnable;
    node.PressedTexture = marker != nullptr ? marker->Get<engine::ScreenTexture>() : nullptr;
}

}  // namespace

// The callbacks hold this, so they are valid only for the object that was constructed here and as
// long as it lives.
UI_MySquad_IJC::UI_MySquad_IJC() {
    // Starters exchange with anyone; a bench pick only with a starter.
    pairs.exchanges = [](int first, int second) { return first == kStarter || second == kStarter; };
    pairs.exchange = [this](int firstType, int firstIndex, int secondType, int secondIndex) {
        if (uiMySquad != nullptr)
            uiMySquad->ChangePlayer(static_cast<ChooseWhitchButton>(firstType), firstIndex,
                                    static_cast<ChooseWhitchButton>(secondType), secondIndex);
    };
    pairs.indexOf = [this](const InputJoystickButtonNode& node) { return SearchButtonIndex(node); };
}

void UI_MySquad_IJC::CreateButtonRelative() {
    InputJoystickPool::ClearInputPool();
    if (uiMySquad != nullptr && uiMySquad->uiMySquadStartingList != nullptr && startingList != nullptr) {
        const auto& slots = uiMySquad->uiMySquadStartingList->UI_MySquadStartingList;
        // An earlier sort may have left the nodes in row lists. They return to startingList first,
        // because ClearNodes is given that list and not its rows.
        TakeStartingNodesOutOfRows();
        ListFocusNodes::ClearNodes(*startingList, static_cast<int>(slots.size()));
        for (size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] == nullptr) continue;
            InputJoystickButtonNode* node = ListFocusNodes::AddNode(*startingList, static_cast<int>(i), slots[i]->background,
                                                                    nullptr, {{128, 128, 128, 128}, {40, 40, 40, 80}});
            if (node == nullptr) continue;
            node->buttonType = kStarter;
            node->button = slots[i]->bt_Choose;
            PressedLook(*node, slots[i]->objectChoosed);
        }
        // Sorting waits until the loop is done, since it regroups only nodes that are already in
        // startingList.
        ResortStartingNodesList();
    }
    if (uiMySquadSubstuteList != nullptr && substituteList != nullptr) {
        const int rows = static_cast<int>(uiMySquadSubstuteList->items.size());
        ListFocusNodes::ClearNodes(*substituteList, rows);
        for (int i = 0; i < rows; ++i) {
            UI_Mysquad_SubstuteItem* row = uiMySquadSubstuteList->Row(i);
            if (row == nullptr) continue;
            InputJoystickButtonNode* node = ListFocusNodes::AddNode(*substituteList, i, row->guiBKForInputJoystick,
                                                                    row->renderCamera, {{128, 128, 128, 0}, {255, 255, 255, 255}});
            if (node == nullptr) continue;
            node->buttonType = kBench;
            node->button = row->bt_Choose;
            PressedLook(*node, row->objectButtonChoosed);
        }
    }
    if (uiMySquadSquadList != nullptr && SquadList != nullptr) {
        // Tiles fill two child lists: tile i goes to list i / kTilesPerRow at place i %
        // kTilesPerRow. With 6 per row, tile 7 would be the second tile of the second list.
        // SetCurrentSquadRunMode uses the same division to find a node again, so both must change
        // together.
        for (int line = 0; line < 2; ++line)
            if (InputJoystickButtonContainerList* tiles = ChildList(SquadList, line)) ListFocusNodes::ClearNodes(*tiles, kTilesPerRow);
        for (size_t i = 0; i < uiMySquadSquadList->items.size(); ++i) {
            auto* tile = dynamic_cast<UI_MySquad_SquadItem*>(uiMySquadSquadList->items[i]);
            InputJoystickButtonContainerList* tiles = ChildList(SquadList, static_cast<int>(i) / kTilesPerRow);
            if (tile == nullptr || tiles == nullptr) continue;
            InputJoystickButtonNode* node = ListFocusNodes::AddNode(*tiles, static_cast<int>(i) % kTilesPerRow, tile->guiTextureSquad,
                                                                    tile->renderCamera, {{128, 128, 128, 128}, {200, 200, 200, 200}});
            if (node == nullptr) continue;
            node->button = tile->bt_Choose;
            node->focusedAniType = BeFocusedAniType::ChangeScaleAndAniColor;
            node->activeScale = {0.01f, 0.01f, 0.0f};
            node->activeTime = 0.8f;
        }
    }
    const bool fromThePause = UI_MySquad::whichCallMe == WhichCallMe::UI_GamePase;
    // From the pause screen both the formation and the training node are switched off, along with
    // the child list for training. Quick play switches off the training node alone.
    if (fromThePause) {
        for (InputJoystickButtonNode* node : {SquadNode, TrainingNode})
            if (node != nullptr) node->SetButtonEnable(false);
        if (InputJoystickButtonContainerList* training = ChildList(StartingAndTrainingList, 1)) training->Enable = false;
    } else if (GameData::ReadCurrentSelectWhichGameMode() == GM_QuickPlay && TrainingNode != nullptr) {
        TrainingNode->SetButtonEnable(false);
    }
    SetCurrentShowWindow(false);
}

void UI_MySquad_IJC::SetListEnabled(int topLevel, bool enabled) {
    if (InputJoystickButtonContainerList* list = ChildList(IJBCL, topLevel)) list->Enable = enabled;
}

// Top-level lists 0 and 1 belong to the main window and list 2 to the formation window, so just
// one window can take the focus. The node focused until now gets its normal look before the focus
// jumps, or it would stay highlighted in the window being left. Half-made picks are dropped on
// every switch.
void UI_MySquad_IJC::SetCurrentShowWindow(bool IsShowingSquad) {
    SetListEnabled(0, !IsShowingSquad);
    SetListEnabled(1, !IsShowingSquad);
    SetListEnabled(2, IsShowingSquad);
    if (InputJoystickButtonNode* focused = FocusedNode()) focused->SetNormal();
    FocusFromStart(IsShowingSquad ? SquadCancel : startFocusNode);
    ResetAllChoosed();
}

// Clears the remembered pick and the pressed looks together, so that no player looks picked while
// pairs holds none.
void UI_MySquad_IJC::ResetAllChoosed() {
    pairs.Reset();
    for (InputJoystickButtonContainerList* list : {startingList, substituteList})
        if (list != nullptr) list->ForEachNode([](InputJoystickButtonNode& node) { node.RecoverPress(); });
}

void UI_MySquad_IJC::SetCurrentButtonPressed(InputJoystickButtonNode* node) { pairs.Press(node); }

// Matches by button rather than by the node's place in its list, because sorting into rows breaks
// the link between that place and the slot number. Without a match the result is 0.
int UI_MySquad_IJC::SearchButtonIndex(const InputJoystickButtonNode& node) const {
    if (uiMySquad == nullptr || node.button == nullptr) return 0;
    if (node.buttonType == kStarter && uiMySquad->uiMySquadStartingList != nullptr) {
        const auto& slots = uiMySquad->uiMySquadStartingList->UI_MySquadStartingList;
        for (size_t i = 0; i < slots.size(); ++i)
            if (slots[i] != nullptr && slots[i]->bt_Choose == node.button) return static_cast<int>(i);
    }
    if (node.buttonType == kBench && uiMySquadSubstuteList != nullptr) {
        // The loop has no count and stops at the first null, so it relies on Row returning null
        // past the last item.
        for (int i = 0; uiMySquadSubstuteList->Row(i) != nullptr; ++i)
            if (uiMySquadSubstuteList->Row(i)->bt_Choose == node.button) return i;
    }
    return 0;
}

// The paths follow the top-level numbering of SetCurrentShowWindow: {0, 1} is the bench, {2, 0}
// the formation tiles. Focus moves elsewhere scroll nothing.
void UI_MySquad_IJC::OnFocusMoved(InputJoystickButtonNode& next) {
    if (FocusPathStartsWith({0, 1}))
        SetCurrentSubstituteRunMode(next);
    else if (FocusPathStartsWith({2, 0}))
        SetCurrentSquadRunMode(next);
}

void UI_MySquad_IJC::SetCurrentSubstituteRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiMySquadSubstuteList, [this](int i) { return NodeIn(substituteList, i); },
                 {.lower = YSingleMin, .upper = YSingleMax});
}

void UI_MySquad_IJC::SetCurrentSquadRunMode(const InputJoystickButtonNode& node) {
    FollowItemOf(node, uiMySquadSquadList, [this](int i) { return NodeIn(ChildList(SquadList, i / kTilesPerRow), i % kTilesPerRow); },
                 {.lower = XSingleMin, .upper = XSingleMax, .alongX = true});
}

// Flattens startingList and returns its nodes, whether or not they were in rows. Rows are read in
// list order, so the result runs from the top row down, left to right. Calling it on a flat list
// changes nothing.
std::vector<InputJoystickButtonNode*> UI_MySquad_IJC::TakeStartingNodesOutOfRows() {
    std::vector<InputJoystickButtonNode*> nodes;
    if (startingList == nullptr) return nodes;
    if (startingList->buttonLists.empty()) {
        for (InputJoystickButtonNode* node : startingList->buttonNodes)
            if (node != nullptr) nodes.push_back(node);
        return nodes;
    }
    for (InputJoystickButtonContainerList* row : startingList->buttonLists) {
        if (row == nullptr) continue;
        for (InputJoystickButtonNode* node : row->buttonNodes) {
            if (node == nullptr) continue;
            // The node moves back under startingList before the row's object is destroyed, so it
            // is no longer a child of what goes away.
            node->Owner().SetParent(&startingList->Owner());
            nodes.push_back(node);
        }
        row->buttonNodes.clear();
        engine::Scene::Destroy(&row->Owner());
    }
    startingList->buttonLists.clear();
    startingList->buttonNodes = nodes;
    return nodes;
}

// Rebuilds the rows from where the nodes stand now, in two insertion sorts: by height, then by x
// within a row. Equal values go in front: heights 0.3, 0.1, 0.3 for A, B, C give B, C, A.
void UI_MySquad_IJC::ResortStartingNodesList() {
    if (startingList == nullptr) return;
    // Lowest first; a node goes before the first that does not stand lower.
    std::vector<InputJoystickButtonNode*> byHeight;
    for (InputJoystickButtonNode* node : TakeStartingNodesOutOfRows()) {
        const float y = PlaceOf(*node).y;
        byHeight.insert(std::find_if(byHeight.begin(), byHeight.end(),
                                     [y](const InputJoystickButtonNode* other) { return PlaceOf(*other).y >= y; }),
                        node);
    }
    // Rows from the bottom up, each left to right: a node goes before the first not left of it.
    std::vector<std::vector<InputJoystickButtonNode*>> rows;
    float rowFloor = 0.0f;
    for (InputJoystickButtonNode* node : byHeight) {
        const engine::Vector2 at = PlaceOf(*node);
        // rowFloor is the height of the row's lowest node and does not rise as others join. With
        // nodes at 0, 0.6 and 1.2 row heights, the first two share a row and the third opens a new
        // one, though it is only 0.6 above its neighbour. The empty test makes the first node open
        // a row at any height, so rows.back() below is valid.
        if (rows.empty() || at.y >= rowFloor + kRowHeight) {
            rows.emplace_back();
            rowFloor = at.y;
        }
        std::vector<InputJoystickButtonNode*>& row = rows.back();
        row.insert(std::find_if(row.begin(), row.end(),
                                [x = at.x](const InputJoystickButtonNode* other) { return PlaceOf(*other).x >= x; }),
                   node);
    }
    startingList->buttonNodes.clear();
    // The old focus index counted places in the former layout and means nothing in the new one.
    startingList->currentFocusIndex = -1;
    startingList->buttonType = InputJoystickButtonContainerListType::TopToDownList;
    // The rows were collected from the bottom up, so they are walked backwards to put the top row
    // first, as TopToDownList expects.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        engine::Object* object = engine::Templates::Instantiate(InputJoystickButtonContainerList::kTemplate, &startingList->Owner());
        auto* list = object != nullptr ? object->Get<InputJoystickButtonContainerList>() : nullptr;
        if (list == nullptr) {
            engine::Log::Error("UI_MySquad_IJC: no focus list template; the starters stay in one list");
            // Rows built before the failure are taken apart again. The nodes then come from
            // byHeight, which holds all of them, while the flattened list has just those whose
            // rows were finished.
            TakeStartingNodesOutOfRows();
            startingList->buttonNodes = byHeight;
            startingList->buttonType = InputJoystickButtonContainerListType::ButtonTopToDown;
            return;
        }
        list->buttonType = InputJoystickButtonContainerListType::ButtonLeftToRight;
        list->buttonNodes = *row;
        for (InputJoystickButtonNode* node : *row) node->Owner().SetParent(object);
        startingList->buttonLists.push_back(list);
    }
}
