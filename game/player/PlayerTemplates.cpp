#include "game/player/PlayerTemplates.h"

#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/render/MeshVisual.h"
#include "game/player/Player.h"

namespace {

using engine::PrimitiveShape;
using engine::Vector3;

constexpr float kBodyHeight = 1.8f;
constexpr float kBodyWidth = 0.5f;
constexpr float kHeldBallDiameter = 0.22f;
constexpr float kShadowHeight = 0.008f;

engine::Object& Part(engine::Object& root, const char* name, PrimitiveShape shape, const Vector3& position,
                     const Vector3& scale) {
    return engine::AddMeshPart(root, name, shape, position, scale)->Owner();
}

// The figure every body shares; returns its component.
Player& BuildBody(engine::Object& root) {
    Player& body = *root.Add<Player>();
    Part(root, "body", PrimitiveShape::Capsule, {0.0f, kBodyHeight / 2.0f, 0.0f},
         {kBodyWidth, kBodyHeight / 2.0f, kBodyWidth});
    body.bodyBall =
        &Part(root, "bodyBall", PrimitiveShape::Sphere, {0.0f, 1.1f, 0.3f}, Vector3::one() * kHeldBallDiameter);
    body.bodyBall->SetActive(false);
    body.number = &Part(root, "number", PrimitiveShape::Box, {0.0f, 1.35f, -0.26f}, {0.3f, 0.3f, 0.01f});
    body.shadow = &Part(root, "shadow", PrimitiveShape::Plane, {0.0f, kShadowHeight, 0.0f}, {0.8f, 1.0f, 0.8f});
    return body;
}

}  // namespace

void PlayerTemplates::Register() {
    engine::Templates::Register(PlayerPath, [](engine::Object& root) { BuildBody(root); });
    engine::Templates::Register(RefereePath, [](engine::Object& root) {
        Player& body = BuildBody(root);
        const Vector3 inHand{0.3f, 1.6f, 0.2f};
        const Vector3 card{0.06f, 0.09f, 0.005f};
        body.refereeCardYellow = &Part(root, "refereeCardYellow", PrimitiveShape::Box, inHand, card);
        body.refereeCardRed = &Part(root, "refereeCardRed", PrimitiveShape::Box, inHand, card);
    });
}
