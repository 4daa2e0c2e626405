#pragma once
// What the screen creators share. A creator is a component under the screen manager's object
// that builds its screen from the screen's template when shown, hands it its arguments, forwards
// the UIBase calls to it while it exists, and destroys it when hidden, so that only the screens
// in use hold memory.
//
// - Show: activates the creator's own object, creates the screen under it when there is none,
//   and calls the screen's Show (a screen that exists is shown again, not made anew).
// - Hide: for some screens first closes the host's feature view; hides and destroys the screen;
//   then leaves the creator's own object active or not, as the screen's settings say.
// - EnableButtons, DisableButtons and IsShowing act on the screen while it exists; without it
//   they do nothing and IsShowing answers false.
// - A screen is laid out for the screen's size when it is made. One that stays shown for long (the
//   match's pad and HUD) is made again, at a frame, once the window has been resized.

#include <string_view>

#include "engine/render/Rect.h"

#include "game/match/framework/SolenInstance.h"
#include "game/ui/framework/UIBase.h"
#include "game/ui/framework/UICreator.h"
#include "game/ui/framework/UIScreen.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

// What a screen's Show receives from its creator.
enum class ScreenGets { Nothing, Creator, CreatorAndCamera };
// Whether a creator's own object stays active once its screen is hidden.
enum class AfterHide { Inactive, Active };

struct ScreenCreatorSettings {
    std::string_view templatePath;
    ScreenGets gets = ScreenGets::Creator;
    AfterHide afterHide = AfterHide::Active;
    // Hiding the screen first asks the host to close its feature view.
    bool hidesFeatureView = false;
    // A resized window makes the screen again at the new size while it shows.
    bool remadeOnResize = false;
};

class UI_ScreenCreator : public UIBase {
public:
    virtual void Show() { ShowScreen(); }
    // The show of the team choosers and the all-teams grid, with what they are to choose.
    void Show(ChooseClubOrConutry chooserKind) { ShowScreen(chooserKind); }
    // The show of a screen with what the show message carries to it.
    void Show(const ScreenMessageContent& content) {
        ShowScreen(ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub, content);
    }
    void Hide() override;
    void EnableButtons() override;
    void DisableButtons() override;
    bool IsShowing() const override;

    // The screen while it exists, else null.
    UIScreen* Screen() const;
    const ScreenCreatorSettings& Settings() const { return settings_; }

    // The camera handed to the screens that take one; set in the scene.
    engine::Camera* renderCamera = nullptr;

protected:
    explicit UI_ScreenCreator(const ScreenCreatorSettings& settings) : settings_(settings) {}
    ~UI_ScreenCreator() = default;

    void ShowScreen(ChooseClubOrConutry chooserKind = ChooseClubOrConutry::ChooseClubOrCountry_ChooseClub,
                    const ScreenMessageContent& content = {});
    // Each frame: a screen that is remade on a resize, showing, and laid out for another size than
    // the screen's, is made again (RemakeAtTheScreensSize).
    void FollowTheScreensSize();
    // Takes the resized screen's ratios (GlobalDefine), hides the screen and shows it anew.
    virtual void RemakeAtTheScreensSize();
    // The screen as one of the interfaces it offers its creator, or null.
    template <class Face>
    Face* ScreenAs() const {
        return dynamic_cast<Face*>(Screen());
    }
    virtual engine::Object& CreatorObject() const = 0;

    UICreator creator;

private:
    ScreenCreatorSettings settings_;
    // The screen's size when the screen was last shown.
    engine::ScreenSize laidOutFor_;
};

// A creator class T: a single instance (the match and the screens reach it by GetInstance).
template <class T>
class UI_CreatorOf : public SolenInstance<T>, public UI_ScreenCreator {
protected:
    explicit UI_CreatorOf(const ScreenCreatorSettings& settings) : UI_ScreenCreator(settings) {}
    engine::Object& CreatorObject() const override { return this->Owner(); }
    void OnFrame() override { FollowTheScreensSize(); }
};
