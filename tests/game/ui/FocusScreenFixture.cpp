/*
 * Supplies the screen, templates and scripted input that the focus tests share.
 * RegisterFocusFixtures makes the component type and two JSON-built templates known, so it has to
 * run before UIFocus/FocusWalk is instantiated. Showing the screen rebuilds its poll entries, and
 * each frame the controller acts before the base class does. WalkFrames and WalkClicks belong
 * together: the names in the second follow from the presses in the first, so a change to one means
 * checking the other.
 */
#include "tests/game/ui/FocusScreenFixture.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TemplateFiles.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextureRegistry.h"
#include "game/ui/framework/InputJoystickButtonContainerList.h"
#include "game/ui/framework/InputJoystickButtonNode.h"
#include "game/ui/framework/InputJoystickController.h"
#include "game/ui/framework/MyButton.h"
#include "game/data/ResourcesName.h"
#include "game/ui/screens/MatchScreens.h"
#include "game/ui/screens/UI_StandingItemList.h"

void FocusFixtureScreen::OnShow(const UIShowArguments&) {
    // Emptied first, so that showing the screen a second time does not add a second entry for a
    // button.
    inputs.clear();
    for (MyButton* button : buttons) {
        inputs.push_back({[button] { return button->isClick; },
                          [this, button] {
                              // The flag is reset before the name is recorded, so one press gives
                              // one entry in clicks.
                              button->isClick = false;
                              clicks.push_back(button->Owner().Name());
                          }});
    }
    if (standings != nullptr) {
        standings->Show(listCamera);
        NameRows();
    }
    if (controller != nullptr) controller->ShowWithScreen();
}

void FocusFixtureScreen::NameRows() {
    // The row index is also the club index: row 6 reads "7", two spaces and ClubFlagString[6]. The
    // list must therefore have no more rows than there are club names.
    for (size_t i = 0; i < standings->items.size(); ++i) {
        TopToDownListItem* row = standings->items[i];
        if (row == nullptr) continue;
        if (engine::Object* label = row->Owner().FindChild("Content/Label"))
            label->Get<engine::TextLabel>()->SetText(std::to_string(i + 1) + "  " + ResourcesName::ClubFlagString[i]);
    }
}

void FocusFixtureScreen::OnFrame() {
    if (bt_Enable && controller != nullptr) controller->UpdateWithScreen();
    UIScreenPattern::OnFrame();
}

namespace focustest {

namespace {

using engine::TemplateFields::Field;

void RegisterFixtureTemplate(const std::string& path, const std::string& file) {
    // The element file is opened when the builder runs, not at registration, so the lambda keeps
    // its own copy of the name.
    engine::Templates::Register(path, [file](engine::Object& root) {
        std::ifstream in(kFixtures / (file + ".json"));
        // With exceptions off, a missing or malformed file both give a discarded value, and the
        // root is left unbuilt after the log line.
        const nlohmann::json element = nlohmann::json::parse(in, nullptr, false);
        if (element.is_discarded()) {
            engine::Log::Error("focus fixture not readable: " + file);
            return;
        }
        engine::TemplateFiles::Build(root, element, engine::TextureRegistry::Shared(), engine::MaterialRegistry::Shared(), file);
    });
}

}  // namespace

void RegisterFocusFixtures() {
    RegisterScreens();
    engine::ComponentTypes::Register<FocusFixtureScreen>("FocusFixtureScreen", {
        {"controller", Field(&FocusFixtureScreen::controller)},
        {"buttons", Field(&FocusFixtureScreen::buttons)},
        {"standings", Field(&FocusFixtureScreen::standings)},
        {"listCamera", Field(&FocusFixtureScreen::listCamera)},
        {"rowNodes", Field(&FocusFixtureScreen::rowNodes)},
    });
    RegisterFixtureTemplate("UIFocus/FocusWalk", "FocusWalk");
    RegisterFixtureTemplate(UI_StandingItemList::kItemTemplate, "StandingRow");
}

std::vector<engine::InputFrame> WalkFrames() {
    using engine::InputFrame;
    using engine::KeyCode;
    // Takes up as positive and stores it negated: stick(-0.9f, 0.2f) gives horizontal -0.9 and
    // vertical -0.2.
    const auto stick = [](float horizontal, float up) {
        InputFrame frame;
        frame.horizontal = horizontal;
        frame.vertical = -up;
        return frame;
    };
    const InputFrame none;
    const InputFrame a = InputFrame().HoldKey(KeyCode::K);
    std::vector<InputFrame> frames = {none, a, none, InputFrame().HoldKey(KeyCode::D), none, InputFrame().HoldJoystickButton(0),
                                      none, stick(1, 0), stick(1, 0), stick(1, 0).HoldKey(KeyCode::K), none, stick(-0.9f, 0.2f),
                                      stick(-1, 0), a, none, InputFrame().HoldKey(KeyCode::W)};
    frames.insert(frames.end(), 40, none);
    frames.push_back(InputFrame().HoldKey(KeyCode::S));
    frames.insert(frames.end(), 40, none);
    frames.push_back(InputFrame().HoldKey(KeyCode::W));
    frames.insert(frames.end(), 10, none);
    // This fifth press lands on a table row, which is why WalkClicks has only four names.
    frames.push_back(InputFrame().HoldJoystickButton(0));
    frames.insert(frames.end(), 5, none);
    return frames;
}

std::vector<std::string> WalkClicks() { return {"bt_Play", "bt_Options", "bt_Back", "bt_Options"}; }

}  // namespace focustest
