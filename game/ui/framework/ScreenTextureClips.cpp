/*
 * Advances the playing clip and writes its pose into the tint of the texture on the same object.
 */
#include "game/ui/framework/ScreenTextureClips.h"

#include <algorithm>

#include "engine/animation/ClipSets.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"

int ScreenTextureClips::AddClipSet(std::string_view path) {
    const auto& set = engine::animation::ClipSets::Get(path);
    // The predicate does the adding, and the count takes in only the clips that AddClip accepted.
    return static_cast<int>(std::count_if(set.begin(), set.end(), [this](const auto& clip) { return clips_.AddClip(clip); }));
}

void ScreenTextureClips::OnFrame() {
    if (!clips_.IsPlaying()) return;
    clips_.Advance(engine::Time::UnscaledDelta());
    engine::ScreenTexture* texture = Owner().Get<engine::ScreenTexture>();
    if (texture == nullptr) return;
    const engine::animation::Pose& pose = clips_.CurrentPose();
    // Starting from the current tint lets a clip with only "alpha" keep the colour.
    engine::Color tint = texture->Tint();
    if (const engine::animation::PropertyValue* value = pose.Property("tint")) {
        tint = {value->values[0], value->values[1], value->values[2], value->values[3]};
    }
    // Applied last, so it overrides the tint's own alpha: (1, 1, 1, 1) with alpha 0.5 gives (1, 1,
    // 1, 0.5).
    if (const engine::animation::PropertyValue* value = pose.Property("alpha")) tint.a = value->values[0];
    texture->SetTint(tint);
}
