/*
 * Copies one animated value from the clips' current pose into the alpha of the object's texture
 * tint and mesh colour, leaving the other channels as they are.
 */
#include "engine/render/ClipAlpha.h"

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"

namespace engine {

void ClipAlpha::OnAfterFrame() {
    const animation::Pose& pose = clips_.Clips().CurrentPose();
    if (slot_ < 0) slot_ = pose.PropertySlot(PropertyName);
    const animation::PropertyValue* value = slot_ >= 0 ? pose.PropertyAt(slot_) : nullptr;
    if (value == nullptr) return;
    const float alpha = value->values[0];
    // Compares with the last value copied, not with the alpha now in use, so a tint set by the
    // game survives until the clips' value changes. An empty optional equals no float, so the
    // first value always passes.
    if (applied_ == alpha) return;
    applied_ = alpha;
    if (ScreenTexture* texture = Owner().Get<ScreenTexture>()) {
        Color tint = texture->Tint();
        tint.a = alpha;
        texture->SetTint(tint);
    }
    if (MeshVisual* visual = Owner().Get<MeshVisual>()) {
        Color colour = visual->GetMaterial().colour;
        colour.a = alpha;
        visual->SetColour(colour);
    }
}

}  // namespace engine
