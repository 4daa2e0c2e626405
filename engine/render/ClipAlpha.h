#pragma once
// Carries the "alpha" property that its object's clips animate (the AnimationComponent on the
// same object) onto what the object draws: the tint alpha of its screen texture, in tint units
// (0.5 draws the texture as authored), and the colour alpha of its mesh visual. The value is
// copied after the frame's updates whenever the clips have written a new one, so between clips
// the game may set the tint or colour itself and keep it.

#include <optional>

#include "engine/core/Component.h"

namespace engine {

class ClipAlpha : public Component {
public:
    static constexpr const char* PropertyName = "alpha";

protected:
    void OnAfterFrame() override;

private:
    std::optional<float> applied_;
};

}  // namespace engine
