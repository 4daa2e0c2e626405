#pragma once
// The shape every screen follows. A screen is the component on the root of its template's
// instance, a single instance of its class (SolenInstance) that its creator shows, hides and
// switches on and off (UIBase).
//
// - Show activates the screen's object and everything below it, then fills the screen from the
//   arguments its creator hands on (OnShow); Hide deactivates them all again.
// - EnableButtons and DisableButtons switch bt_Enable, and so the screen's input.
// - IsShowing answers whether the screen's object is active.
// - Each rendered frame, while bt_Enable holds, the screen's inputs are polled in their order.
//   Before each one the screen checks again that it still takes input (buttons on, showing), so
//   an input whose request disabled or hid the screen is the last one it handles that frame.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/ChooseClubOrConutry.h"
#include "game/ui/framework/ScreenMessageContent.h"
#include "game/ui/framework/UIBase.h"

namespace engine {
class Camera;
class TextLabel;
}  // namespace engine

// What a creator hands its screen when it shows it.
struct UIShowArguments {
    // The creator, for the screens whose Show receives it; null for the others.
    UIBase* creator = nullptr;
    // What a team chooser or the all-teams grid is choosing.
    ChooseClubOrConutry chooserKind = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub;
    // The camera that draws the screen's pictures, for the screens that take one.
    engine::Camera* renderCamera = nullptr;
    // What the show message carries to the screen, if anything.
    ScreenMessageContent content;
};

// A screen as its creator and the screen manager see it.
class UIScreen : public UIBase {
public:
    virtual void Show(const UIShowArguments& arguments) = 0;

    // False while the screen must not react to input.
    bool bt_Enable = true;

protected:
    ~UIScreen() = default;
};

// One input of a screen: whether it was given this frame, and what it does then.
struct ScreenInput {
    std::function<bool()> given;
    std::function<void()> act;
};

namespace ScreenPattern {

// Activates or deactivates the object and every object below it.
void SetActiveWithChildren(engine::Object& object, bool active);
// Writes the text on the label, when the template gave one.
void Write(engine::TextLabel* label, const std::string& text);
// Runs each input that was given, in order, while the screen still takes input.
void PollInputs(const UIScreen& screen, const std::vector<ScreenInput>& inputs);

}  // namespace ScreenPattern

// The screen pattern for the screen class T, which offers its creator the interface Face (a
// UIScreen with the screen's own extra calls, or UIScreen itself).
template <class T, class Face = UIScreen>
class UIScreenPattern : public SolenInstance<T>, public Face {
public:
    void Show(const UIShowArguments& arguments) override {
        ScreenPattern::SetActiveWithChildren(this->Owner(), true);
        OnShow(arguments);
    }
    void Hide() override { ScreenPattern::SetActiveWithChildren(this->Owner(), false); }
    void EnableButtons() override { this->bt_Enable = true; }
    void DisableButtons() override { this->bt_Enable = false; }
    bool IsShowing() const override { return !this->IsDestroyed() && this->Owner().ActiveSelf(); }

protected:
    // Fills the screen when it is shown.
    virtual void OnShow(const UIShowArguments&) {}
    void OnFrame() override {
        if (this->bt_Enable) ScreenPattern::PollInputs(*this, inputs);
    }

    // The screen's inputs in the order it tests them.
    std::vector<ScreenInput> inputs;
};
