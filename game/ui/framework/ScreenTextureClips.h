#pragma once
// Plays animation clips on the screen texture of its object, on real time, so that a fade also
// runs while the match is paused or the time scale is 0. A clip's "tint" property (r, g, b, a)
// sets the texture's tint and its "alpha" property the tint's alpha; while no clip plays the
// tint is left as it is.

#include <string_view>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Component.h"

class ScreenTextureClips : public engine::Component {
public:
    // The clip set the screens' fades come from ("UI_TextureAppear", "UI_TextureDisappear").
    static constexpr std::string_view kScreenClips = "Animations/UI";

    // Adds every clip of the set at the resource path; returns how many were added.
    int AddClipSet(std::string_view path);
    engine::animation::ClipPlayer& Clips() { return clips_; }
    const engine::animation::ClipPlayer& Clips() const { return clips_; }

protected:
    void OnFrame() override;

private:
    engine::animation::ClipPlayer clips_;
};
