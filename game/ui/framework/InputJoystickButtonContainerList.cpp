/*
 * Finds where a direction moves the focus by walking the tree of lists along currentFocusIndex. A
 * request goes down to the deepest focused list first; when that list cannot answer, each list
 * above it may try its next enabled child. Entering a child is a nearest-node search over its
 * subtree and sets no index inside it. The whole path is therefore written by
 * SetCurrentListNodeIndex, and wiped by ClearListNodeIndex, which belongs before it when the focus
 * changes lists.
 */
#include "game/ui/framework/InputJoystickButtonContainerList.h"

#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "game/ui/framework/InputJoystickButtonNode.h"

namespace {

using ListType = InputJoystickButtonContainerListType;

constexpr const char* kNoTexture = "ChangeNextFocusButton:CurrentNode.MainTexture==null";

template <class T>
T* At(const std::vector<T*>& items, int index) {
    // An index of -1 or past the end gives null, so callers can pass currentFocusIndex unchecked.
    return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<size_t>(index)] : nullptr;
}

bool Enabled(const InputJoystickButtonNode* node) { return node != nullptr && node->buttonEnable; }
// Only the list's own flag counts: a list whose nodes are all disabled still passes, and the move
// into it then fails.
bool Enabled(const InputJoystickButtonContainerList* list) { return list != nullptr && list->Enable; }

// The first enabled entry after (forward) or before `from`, or -1.
template <class T>
int NextEnabled(const std::vector<T*>& items, int from, bool forward) {
    // With entries enabled, disabled, enabled, going forward from 0 gives 2 and going forward from
    // 2 gives -1. Null entries are passed over like disabled ones.
    const int step = forward ? 1 : -1;
    for (int i = from + step; i >= 0 && i < static_cast<int>(items.size()); i += step)
        if (Enabled(At(items, i))) return i;
    return -1;
}

// A node's position, or where it is taken without a texture.
engine::Vector2 PositionOf(const InputJoystickButtonNode& node, engine::Vector2 otherwise) {
    const std::optional<engine::Vector2> at = node.ScreenPosition();
    if (!at) engine::Log::Warning(kNoTexture);
    return at.value_or(otherwise);
}

}  // namespace

bool InputJoystickButtonContainerList::HoldsNodes() const {
    return buttonType == ListType::ButtonTopToDown || buttonType == ListType::ButtonLeftToRight;
}

RockTypeForUI InputJoystickButtonContainerList::Forward() const {
    const bool vertical = buttonType == ListType::ButtonTopToDown || buttonType == ListType::TopToDownList;
    return vertical ? RockTypeForUI::MoveDown : RockTypeForUI::MoveRight;
}

RockTypeForUI InputJoystickButtonContainerList::Backward() const {
    const bool vertical = buttonType == ListType::ButtonTopToDown || buttonType == ListType::TopToDownList;
    return vertical ? RockTypeForUI::MoveTop : RockTypeForUI::MoveLeft;
}

InputJoystickButtonNode* InputJoystickButtonContainerList::GetCurrentFocusButtonNode() const {
    if (HoldsNodes()) return At(buttonNodes, currentFocusIndex);
    const InputJoystickButtonContainerList* child = At(buttonLists, currentFocusIndex);
    // The path is followed down one list at a time, so an index of -1 at any level ends it with
    // null.
    return child != nullptr ? child->GetCurrentFocusButtonNode() : nullptr;
}

bool InputJoystickButtonContainerList::ChangeNextFocusButton(RockTypeForUI currentRock,
                                                             const InputJoystickButtonNode* CurrentNode,
                                                             InputJoystickButtonNode*& nextFocusButtonNode) {
    // A negative index means the focus is outside this list, so the call is an entry from
    // elsewhere: the direction no longer matters, only the distance from CurrentNode.
    if (currentFocusIndex < 0) {
        if (!Enable || CurrentNode == nullptr) return false;
        return Enter(*CurrentNode, nextFocusButtonNode);
    }
    return HoldsNodes() ? StepInNodes(currentRock, nextFocusButtonNode)
                        : StepInLists(currentRock, CurrentNode, nextFocusButtonNode);
}

bool InputJoystickButtonContainerList::StepInNodes(RockTypeForUI currentRock, InputJoystickButtonNode*& next) {
    // A direction across the list is refused, which lets a parent list of the other orientation
    // take it.
    if (currentRock != Forward() && currentRock != Backward()) return false;
    const int found = NextEnabled(buttonNodes, currentFocusIndex, currentRock == Forward());
    if (found < 0) return false;
    currentFocusIndex = found;
    next = At(buttonNodes, found);
    return true;
}

bool InputJoystickButtonContainerList::StepInLists(RockTypeForUI currentRock, const InputJoystickButtonNode* CurrentNode,
                                                   InputJoystickButtonNode*& next) {
    InputJoystickButtonContainerList* focused = At(buttonLists, currentFocusIndex);
    if (focused == nullptr) return false;
    // The focused child is asked even for this list's own directions, so a nested list uses up its
    // nodes before the focus leaves it.
    if (focused->ChangeNextFocusButton(currentRock, CurrentNode, next)) return true;
    if (currentRock != Forward() && currentRock != Backward()) return false;
    const int found = NextEnabled(buttonLists, currentFocusIndex, currentRock == Forward());
    if (found < 0) return false;
    // Only this one child is tried. If it has no enabled node the move fails, and
    // currentFocusIndex, written after the call, still points at the old child.
    if (!At(buttonLists, found)->ChangeNextFocusButton(currentRock, CurrentNode, next)) return false;
    currentFocusIndex = found;
    return true;
}

bool InputJoystickButtonContainerList::Enter(const InputJoystickButtonNode& CurrentNode,
                                             InputJoystickButtonNode*& next) const {
    // The distance is needed only when lists are compared, so it is dropped here. A current node
    // without a texture is measured from (0, 0).
    float Dsqr = 0.0f;
    return FindBestNextNode(PositionOf(CurrentNode, {}), Dsqr, next);
}

bool InputJoystickButtonContainerList::FindBestNextNode(engine::Vector2 currentNodePos, float& Dsqr,
                                                        InputJoystickButtonNode*& node) const {
    engine::Vector2 lastMeasured;
    return FindBest(currentNodePos, lastMeasured, Dsqr, node);
}

// lastMeasured is passed through the whole recursion, so a node without a texture is taken to
// stand where the enabled node measured before it stands, even if that one is in another list.
bool InputJoystickButtonContainerList::FindBest(engine::Vector2 from, engine::Vector2& lastMeasured, float& Dsqr,
                                                InputJoystickButtonNode*& node) const {
    Dsqr = std::numeric_limits<float>::infinity();
    bool found = false;
    if (HoldsNodes()) {
        for (InputJoystickButtonNode* candidate : buttonNodes) {
            if (!Enabled(candidate)) continue;
            lastMeasured = PositionOf(*candidate, lastMeasured);
            // From (0.5, 0.5), a node at (0.5, 0.7) measures 0.04 and one at (0.6, 0.5) measures
            // 0.01, so the second wins. The root is not needed for comparing.
            const float distance = (lastMeasured - from).SqrMagnitude();
            if (distance < Dsqr) {
                Dsqr = distance;
                node = candidate;
                found = true;
            }
        }
        return found;
    }
    for (const InputJoystickButtonContainerList* child : buttonLists) {
        if (!Enabled(child)) continue;
        // The child gets variables of its own because FindBest starts by setting its distance to
        // infinity, which would wipe out the best found so far.
        float childDsqr = 0.0f;
        InputJoystickButtonNode* childBest = nullptr;
        if (child->FindBest(from, lastMeasured, childDsqr, childBest) && childDsqr < Dsqr) {
            Dsqr = childDsqr;
            node = childBest;
            found = true;
        }
    }
    return found;
}

void InputJoystickButtonContainerList::ClearListNodeIndex() {
    currentFocusIndex = -1;
    for (InputJoystickButtonContainerList* child : buttonLists)
        if (child != nullptr) child->ClearListNodeIndex();
}

// Both vectors are searched whatever buttonType says, and the first match wins. Indexes are
// written from the node's list upwards as the calls return; lists off the path are left as they
// were, so an older path stays in them unless it was cleared.
bool InputJoystickButtonContainerList::SetCurrentListNodeIndex(const InputJoystickButtonNode* CurrentNode) {
    if (CurrentNode == nullptr) return false;
    for (size_t i = 0; i < buttonNodes.size(); ++i) {
        if (buttonNodes[i] == CurrentNode) {
            currentFocusIndex = static_cast<int>(i);
            return true;
        }
    }
    for (size_t i = 0; i < buttonLists.size(); ++i) {
        if (buttonLists[i] != nullptr && buttonLists[i]->SetCurrentListNodeIndex(CurrentNode)) {
            currentFocusIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

// True enables and false disables. Only the nodes change: the Enable flag of each list stays, so a
// disabled subtree can still be picked as the next child and then refuses the focus.
void InputJoystickButtonContainerList::DisEnableListNode(bool enable) {
    ForEachNode([enable](InputJoystickButtonNode& node) { node.SetButtonEnable(enable); });
}

void InputJoystickButtonContainerList::SetAllNodesNormal() {
    ForEachNode([](InputJoystickButtonNode& node) { node.SetNormal(); });
}

// Nodes come before child lists at each level, disabled ones included. A node listed twice is
// visited twice.
void InputJoystickButtonContainerList::ForEachNode(const std::function<void(InputJoystickButtonNode&)>& visit) const {
    for (InputJoystickButtonNode* node : buttonNodes)
        if (node != nullptr) visit(*node);
    for (const InputJoystickButtonContainerList* child : buttonLists)
        if (child != nullptr) child->ForEachNode(visit);
}
