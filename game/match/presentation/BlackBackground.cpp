/*
 * ShowBackground turns a mode and a duration into a start alpha and a constant speed, and OnFrame
 * adds or subtracts that speed until the time is up. The colour is kept in srcColor and written to
 * the texture after each change. A new call during a fade starts over from its own mode's first
 * alpha.
 */
#include "game/match/presentation/BlackBackground.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"

namespace {

// Each mode's start alpha and the whole change of alpha over the fade.
struct FadeShape {
    float startAlpha;
    float totalChange;
};

FadeShape ShapeOf(ShowState mode) {
    constexpr float kMax = BlackBackground::MaxAlpha;
    switch (mode) {
        case ShowState::disappear:
            return {kMax, kMax};
        case ShowState::appear:
            return {0.0f, kMax};
        case ShowState::appearToDisappear:
            // Twice the range, because alpha climbs and falls within the same time: over 1 s the
            // speed is 1 per second, so each half second covers 0.5.
            return {0.0f, 2.0f * kMax};
        case ShowState::disappearToAppear:
            return {kMax, 2.0f * kMax};
    }
    return {0.0f, 0.0f};
}

}  // namespace

engine::ScreenTexture* BlackBackground::Texture() const {
    return blackBackground ? blackBackground->Get<engine::ScreenTexture>() : nullptr;
}

void BlackBackground::ShowBackground(ShowState showstate, float time) {
    // NaN would pass the test for zero or less, since comparing it yields false, and would then
    // spoil the speed.
    if (!std::isfinite(time)) {
        engine::Log::Warning("BlackBackground: a fade of " + std::to_string(time) + " s is ignored");
        return;
    }
    // Also keeps the division for the speed away from zero.
    if (time <= 0.0f) return;
    isShowing = true;
    state = showstate;
    showTime = time;
    currentTime = 0.0f;
    if (blackBackground) blackBackground->SetActive(true);
    engine::ScreenTexture* texture = Texture();
    if (texture) srcColor = texture->Tint();
    const FadeShape shape = ShapeOf(showstate);
    srcColor.a = shape.startAlpha;
    if (texture) texture->SetTint(srcColor);
    speed = shape.totalChange / time;
}

void BlackBackground::StopShowing() {
    isShowing = false;
    if (blackBackground) blackBackground->SetActive(false);
}

void BlackBackground::OnFrame() {
    if (!isShowing) return;
    const float dt = engine::Time::Delta();
    currentTime += dt;
    // Checked before the colour changes, so the last frame hides the overlay without drawing a
    // final alpha.
    if (currentTime >= showTime) {
        StopShowing();
        return;
    }
    const bool firstHalf = currentTime < showTime * 0.5f;
    const float change = dt * speed;
    switch (state) {
        case ShowState::disappear:
            srcColor.a -= change;
            break;
        case ShowState::appear:
            srcColor.a += change;
            break;
        case ShowState::appearToDisappear:
            srcColor.a += firstHalf ? change : -change;
            break;
        case ShowState::disappearToAppear:
            srcColor.a += firstHalf ? -change : change;
            break;
    }
    // Uneven frames can overshoot at the turn or near the end; the clamp keeps alpha within 0 to
    // 0.5.
    srcColor.a = engine::Mathf::Clamp(srcColor.a, 0.0f, MaxAlpha);
    if (engine::ScreenTexture* texture = Texture()) texture->SetTint(srcColor);
}
