#pragma once
// For animation events: switches off the screen texture of its object.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ScreenTexture.h"

class GUITextureAnimationEvent : public engine::Component {
public:
    void DisableTexture() {
        if (engine::ScreenTexture* texture = Owner().Get<engine::ScreenTexture>()) texture->SetEnabled(false);
    }
};
