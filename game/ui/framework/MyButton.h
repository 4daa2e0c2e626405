#pragma once
// The touch button of the menu and club screens: a screen texture that watches the touches (in
// TV mode the mouse) by itself each rendered frame, shows its pressed look while held and
// latches a click in isClick, which its screen reads and clears. Nothing happens while its state
// is Disable.
//
// - One finger: a press must begin on the button; sliding off shows the released look but keeps
//   the press, which clicks if it ends back on the button. The press plays the button's sound
//   through the sounds of the current scene.
// - Two fingers: only with isTwoTouch (the two-finger rules of ButtonBase); without it such a
//   frame is skipped, and a release made in it is lost.
// - TV mode: the left mouse button presses and clicks, with neither a message nor a sound.
// - The hit test counts the edges as inside; with renderCam a point outside that camera's
//   viewport misses.

#include "game/ui/framework/ButtonBase.h"

namespace engine {
class Camera;
}

class MyButton : public ButtonBase {
public:
    MyButton() : ButtonBase(Variant{}) {}

    bool IsPosIn(engine::Vector2 screenPoint) const { return IsPosIn(screenPoint, Owner()); }
    // Against the texture of another object.
    bool IsPosIn(engine::Vector2 screenPoint, const engine::Object& area) const;
    // The press sound.
    void PlayAudio() const;

    // Set on the templates.
    ButtonSound buttonSound = ButtonSound::Button_Null;
    engine::Camera* renderCam = nullptr;

protected:
    void OnFrame() override;
    bool Hits(engine::Vector2 screenPoint) const override { return IsPosIn(screenPoint); }
    int TakeId() override { return idCount++; }
    void OnPressedBySingleTouch() override { PlayAudio(); }

private:
    void MouseRules();

    static inline int idCount = 0;
};
