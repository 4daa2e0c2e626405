#pragma once
// The half-black overlay that fades in and out over a cut: every restart, the walk-in, the
// replay's end, penalties and the offside view flash it. It is a full-screen screen texture,
// black at half opacity, whose tint alpha (0 to 0.5, doubled when drawn) is the fade level. The
// fade runs on scaled frame time, so it stands still at time scale 0; every fade ends with the
// overlay hidden, `appear` included.

#include "engine/render/Color.h"
#include "game/match/framework/SolenInstance.h"

namespace engine {
class Object;
class ScreenTexture;
}

enum class ShowState : int { disappear = 0, appear = 1, appearToDisappear = 2, disappearToAppear = 3 };

class BlackBackground : public SolenInstance<BlackBackground> {
public:
    // The highest fade level: the overlay drawn as its texture is authored.
    static constexpr float MaxAlpha = 0.5f;

    // Starts a fade over `time` seconds, from the mode's start; a time of 0 or less, or one that
    // is not a number, changes nothing.
    void ShowBackground(ShowState showstate, float time);
    // Ends the fade at once and hides the overlay.
    void StopShowing();

    // Set in the scene: the overlay, an object with a screen texture.
    engine::Object* blackBackground = nullptr;
    ShowState state = ShowState::disappear;
    // The overlay colour being shown; its alpha is the fade level.
    engine::Color srcColor = engine::Color::Clear();
    bool isShowing = false;
    float currentTime = 0.0f;
    float showTime = 0.0f;
    // Alpha per second.
    float speed = 0.0f;

protected:
    void OnFrame() override;

private:
    engine::ScreenTexture* Texture() const;
};
