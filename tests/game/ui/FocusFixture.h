#pragma once
// Focus graphs made in code for the focus tests: a node is an object with a screen texture at a
// viewport point (its MainTexture) and a touch button on it; lists hold nodes or lists.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/MyButton.h"
#include "tests/game/ui/WidgetFixture.h"

namespace focustest {

using ListType = InputJoystickButtonContainerListType;

inline InputJoystickButtonNode& NodeAt(const std::string& name, engine::Vector2 at, engine::Object* parent = nullptr) {
    engine::ScreenTexture& texture = widgettest::TextureAt(name, {at.x, at.y, 1.0f}, {-20.0f, -10.0f, 40.0f, 20.0f}, parent);
    InputJoystickButtonNode* node = texture.Owner().Add<InputJoystickButtonNode>();
    node->MainTexture = &texture;
    node->button = texture.Owner().Add<MyButton>();
    node->focusedAniType = BeFocusedAniType::ChangeColor;
    return *node;
}

inline InputJoystickButtonContainerList& NodeList(ListType type, std::vector<InputJoystickButtonNode*> nodes) {
    auto* list = engine::Scene::CreateObject("NodeList")->Add<InputJoystickButtonContainerList>();
    list->buttonType = type;
    list->buttonNodes = std::move(nodes);
    return *list;
}

inline InputJoystickButtonContainerList& ListOfLists(ListType type, std::vector<InputJoystickButtonContainerList*> lists) {
    auto* list = engine::Scene::CreateObject("ListOfLists")->Add<InputJoystickButtonContainerList>();
    list->buttonType = type;
    list->buttonLists = std::move(lists);
    return *list;
}

// A controller of the plain kind over the tree, focused on `start`.
template <class Controller>
Controller& ControllerOver(InputJoystickButtonContainerList& tree, InputJoystickButtonNode* start) {
    auto* controller = engine::Scene::CreateObject("Controller")->Add<Controller>();
    controller->IJBCL = &tree;
    controller->startFocusNode = start;
    controller->CreateButtonRelative();
    return *controller;
}

inline bool Focused(const InputJoystickButtonNode& node) {
    return node.CurrentButtonState() == InputJoystickButtonState::FocusState;
}

}  // namespace focustest
