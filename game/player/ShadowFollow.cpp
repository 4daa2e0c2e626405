#include "game/player/ShadowFollow.h"

#include "engine/core/Application.h"
#include "engine/core/Object.h"

void ShadowFollow::OnFrame() {
    // Nobody sees a shadow in a frame that is not drawn.
    if (follow == nullptr || follow->IsDestroyed() || !engine::Application::FramesSeen()) return;
    const engine::Vector3 followPos = follow->GetTransform().Position();
    GetTransform().SetPosition({followPos.x, GroundClearance, followPos.z});
}
