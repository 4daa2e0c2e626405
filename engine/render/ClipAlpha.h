#pragma once
// Carries the "alpha" property that the clips of an AnimationComponent animate onto what the
// object draws: the tint alpha of its screen texture, in tint units (0.5 draws the texture as
// authored), and the colour alpha of its mesh visual. The value is copied after the frame's
// updates whenever the clips have written a new one, so between clips the game may set the tint
// or colour itself and keep it. The AnimationComponent is the one on the same object, given when
// this is added; it must stay as long as this does.

#include <optional>

#include "engine/core/Component.h"

namespace engine {

namespace animation {
class AnimationComponent;
}

class ClipAlpha : public Component {
public:
    static constexpr const char* PropertyName = "alpha";

    explicit ClipAlpha(animation::AnimationComponent& clips) : clips_(clips) {}

protected:
    void OnAfterFrame() override;

private:
    animation::AnimationComponent& clips_;
    // The pose's slot of the property, once a clip has brought it.
    int slot_ = -1;
    std::optional<float> applied_;
};

}  // namespace engine
