#include "game/player/ShadowFollow.h"

#include "engine/core/Object.h"

void ShadowFollow::OnFrame() {
    if (follow == nullptr || follow->IsDestroyed()) return;
    const engine::Vector3 followPos = follow->GetTransform().Position();
    GetTransform().SetPosition({followPos.x, GroundClearance, followPos.z});
}
