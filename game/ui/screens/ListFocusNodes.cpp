/*
 * Makes and clears the focus nodes of a row list. ClearNodes comes first, as it sets the number of
 * slots, and AddNode then fills them one at a time without ever growing the list.
 */
#include "game/ui/screens/ListFocusNodes.h"

#include "engine/core/Scene.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"

namespace ListFocusNodes {

void ClearNodes(InputJoystickButtonContainerList& list, int slots) {
    // Slots not yet filled are null. The old nodes are destroyed before the assign below
    // overwrites the pointers to them.
    for (InputJoystickButtonNode* node : list.buttonNodes)
        if (node != nullptr) engine::Scene::Destroy(&node->Owner());
    list.buttonNodes.assign(static_cast<size_t>(slots), nullptr);
}

InputJoystickButtonNode* AddNode(InputJoystickButtonContainerList& list, int slot, engine::ScreenTexture* texture,
                                 engine::Camera* camera, const Look& look) {
    InputJoystickButtonNode* node = InputJoystickButtonNode::Create(list.Owner());
    if (node == nullptr) return nullptr;
    node->MainTexture = texture;
    node->RenderCamera = camera;
    node->focusedAniType = BeFocusedAniType::ChangeColor;
    node->normalColor = look.normalColor;
    node->activeColor = look.activeColor;
    // A slot outside the list is not stored, though the node is still made and returned.
    if (slot >= 0 && slot < static_cast<int>(list.buttonNodes.size())) list.buttonNodes[static_cast<size_t>(slot)] = node;
    return node;
}

}  // namespace ListFocusNodes
