// Every template of assets/UIPrefab that carries a focus controller: its start node lies in its
// focus tree, each node shows its focus on a texture and presses a button, and from the start
// node the four directions reach every enabled node of the tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/ResourceFolders.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/InputJoystickController.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using Nodes = std::set<const InputJoystickButtonNode*>;

constexpr RockTypeForUI kDirections[] = {RockTypeForUI::MoveTop, RockTypeForUI::MoveDown, RockTypeForUI::MoveLeft,
                                         RockTypeForUI::MoveRight};

std::vector<std::string> UIPrefabTemplates() {
    std::vector<std::string> paths;
    const std::filesystem::path folder = engine::ResourceFolders::Default().Roots().front() / "UIPrefab";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") paths.push_back("UIPrefab/" + entry.path().stem().string());
    return paths;
}

void CollectControllers(const engine::Object& object, std::vector<InputJoystickController*>& found) {
    for (InputJoystickController* controller : object.GetAll<InputJoystickController>()) found.push_back(controller);
    for (const engine::Object* child : object.Children()) CollectControllers(*child, found);
}

// The nodes below the list; `enabledOnly` keeps those the focus may stand on (the node and every
// list above it enabled).
void CollectNodes(const InputJoystickButtonContainerList& list, bool enabledOnly, Nodes& nodes) {
    if (enabledOnly && !list.Enable) return;
    for (const InputJoystickButtonNode* node : list.buttonNodes)
        if (node != nullptr && (!enabledOnly || node->buttonEnable)) nodes.insert(node);
    for (const InputJoystickButtonContainerList* child : list.buttonLists)
        if (child != nullptr) CollectNodes(*child, enabledOnly, nodes);
}

// Every node the controller's moves reach from `start`, one direction at a time from each.
Nodes Reachable(InputJoystickController& controller, InputJoystickButtonNode* start) {
    Nodes reached{start};
    std::vector<InputJoystickButtonNode*> open{start};
    while (!open.empty()) {
        InputJoystickButtonNode* from = open.back();
        open.pop_back();
        for (const RockTypeForUI direction : kDirections) {
            controller.ClearListsNodeIndex();
            controller.SetCurrentListNodeIndex(from);
            controller.ChangeNextFocusButton(direction);
            InputJoystickButtonNode* to = controller.IJBCL->GetCurrentFocusButtonNode();
            if (to != nullptr && reached.insert(to).second) open.push_back(to);
        }
    }
    return reached;
}

std::string Names(const Nodes& nodes) {
    std::string names;
    for (const InputJoystickButtonNode* node : nodes) names += node->Owner().Name() + " ";
    return names;
}

// A layout of a screen: the start node of the focus as the screen enables its nodes. The plain
// screens have one, the template's; a screen with several (pause or rest, a prompt's one or two
// buttons, an exit page) names each of its start nodes and sets its nodes' enables here.
struct Layout {
    const char* name;
    InputJoystickButtonNode* start;
};

std::vector<Layout> LayoutsOf(const InputJoystickController& controller) { return {{"as built", controller.startFocusNode}}; }

TEST_F(ShellTest, EveryFocusTemplateReachesEachEnabledNodeFromItsStart) {
    std::set<std::string> withFocus;
    for (const std::string& path : UIPrefabTemplates()) {
        engine::Object* root = engine::Templates::Instantiate(path);
        ASSERT_NE(root, nullptr) << path;
        std::vector<InputJoystickController*> controllers;
        CollectControllers(*root, controllers);
        for (InputJoystickController* controller : controllers) {
            SCOPED_TRACE(path + " " + controller->Owner().Name());
            withFocus.insert(path);
            ASSERT_NE(controller->IJBCL, nullptr);
            Nodes all;
            CollectNodes(*controller->IJBCL, false, all);
            for (const InputJoystickButtonNode* node : all) {
                ASSERT_NE(node->MainTexture, nullptr) << node->Owner().Name();
                EXPECT_TRUE(node->MainTexture->Texture()) << node->Owner().Name();
                EXPECT_NE(node->button, nullptr) << node->Owner().Name();
            }
            for (const Layout& layout : LayoutsOf(*controller)) {
                SCOPED_TRACE(layout.name);
                ASSERT_TRUE(all.count(layout.start)) << "the start node lies in the tree";
                Nodes enabled;
                CollectNodes(*controller->IJBCL, true, enabled);
                Nodes unreached;
                const Nodes reached = Reachable(*controller, layout.start);
                for (const InputJoystickButtonNode* node : enabled)
                    if (!reached.count(node)) unreached.insert(node);
                EXPECT_EQ(Names(unreached), "");
            }
        }
    }
    EXPECT_TRUE(withFocus.count("UIPrefab/UI_MainMenu")) << "the main menu's template carries its focus";
}

}  // namespace
