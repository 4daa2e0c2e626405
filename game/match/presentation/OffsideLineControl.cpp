/*
 * Shows the offside line at a given z with its clip played from the start, and hides it again;
 * without a line object both calls do nothing.
 */
#include "game/match/presentation/OffsideLineControl.h"

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Object.h"

void OffsideLineControl::PlayOffsideLineAnimation(float Zpos) {
    if (OffsideLine == nullptr) return;
    OffsideLine->SetActive(true);
    engine::Transform& line = OffsideLine->GetTransform();
    const engine::Vector3 at = line.Position();
    line.SetPosition({at.x, at.y, Zpos});
    if (auto* animation = OffsideLine->Get<engine::animation::AnimationComponent>()) {
        // Stopped first so that a repeated call restarts a clip still playing.
        animation->Clips().Stop(ClipName);
        animation->Clips().Play(ClipName);
    }
}

void OffsideLineControl::DisappearOffsideLine() {
    if (OffsideLine) OffsideLine->SetActive(false);
}
