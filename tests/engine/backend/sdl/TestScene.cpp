/*
 * Builds the fixed scene that the screenshot tests draw. BuildTestScene makes three cameras, then
 * the world objects and then the screen objects, with small helpers that each create one object
 * and set it up. Layers keep the two groups apart: two cameras draw the world and the third draws
 * only the screen parts over it. Changing any number here changes the picture, and the stored
 * references with it.
 */
#include "tests/engine/backend/sdl/TestScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"

namespace engine::testing {

namespace {

// AddMesh sets no layer, so the world cameras rely on new objects starting on this one.
constexpr int kSceneLayer = 0;
constexpr int kScreenLayer = 5;

void AddCamera(const char* name, const Vector3& position, const Vector3& target, float depth, uint32_t layers,
               ClearMode clear, const Rect& viewport) {
    Object* object = Scene::CreateObject(name);
    object->GetTransform().SetPosition(position);
    // The position must be set first, since LookAt turns the camera from where it stands.
    object->GetTransform().LookAt(target);
    auto* camera = object->Add<Camera>();
    camera->SetFieldOfView(50.0f);
    camera->SetDepth(depth);
    camera->SetLayerMask(layers);
    camera->SetClear(clear);
    camera->SetClearColour({0.45f, 0.65f, 0.9f});
    camera->SetViewport(viewport);
}

MeshVisual* AddMesh(const char* name, PrimitiveShape shape, const Vector3& position, const Vector3& scale, const Color& colour) {
    Object* object = Scene::CreateObject(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(scale);
    auto* visual = object->Add<MeshVisual>(shape);
    visual->SetColour(colour);
    return visual;
}

// The position is a fraction of the screen, with (0, 1) as its upper left corner. The size comes
// from a pixel inset or a size class, not from the scale, which is zero.
Object* AddScreenObject(const char* name, const Vector3& viewportPosition) {
    Object* object = Scene::CreateObject(name);
    object->SetLayer(kScreenLayer);
    object->GetTransform().SetPosition(viewportPosition);
    object->GetTransform().SetLocalScale(Vector3::zero());
    return object;
}

TextLabel* AddLabel(const char* name, const Vector3& viewportPosition, const char* text, TextAnchor anchor) {
    auto* label = AddScreenObject(name, viewportPosition)->Add<TextLabel>();
    label->SetText(text);
    label->SetAnchor(anchor);
    // The size class the game's labels take for this screen height.
    label->SetSizeClass(Screen::height < 500 ? 2 : 3);
    return label;
}

void AddScene(TextureRegistry& textures) {
    MeshVisual* ground = AddMesh("Ground", PrimitiveShape::Plane, Vector3::zero(), {30.0f, 1.0f, 40.0f}, {0.35f, 0.75f, 0.35f});
    ground->SetTexture(textures.Load("Texture/Test/Checker"));
    // The ground is 30 by 40 units, so 6 by 8 repeats make each one a square of 5 by 5.
    ground->SetTextureScale({6.0f, 8.0f});
    // At a height of 0.02 and centred on 0.01, the box stands on the ground with its top just
    // above it.
    AddMesh("Line", PrimitiveShape::Box, {0.0f, 0.01f, -1.5f}, {12.0f, 0.02f, 0.15f}, Color::White());
    AddMesh("Box", PrimitiveShape::Box, {-3.0f, 0.5f, 2.0f}, Vector3::one(), {0.85f, 0.2f, 0.15f})
        ->GetTransform()
        .SetYaw(30.0f);
    AddMesh("Ball", PrimitiveShape::Sphere, {0.0f, 0.5f, 0.0f}, Vector3::one(), {0.2f, 0.35f, 0.9f});
    // The shadow lies 0.02 above the ground; at the same height the two surfaces would compete for
    // the same depth and flicker.
    AddMesh("BallShadow", PrimitiveShape::Plane, {0.3f, 0.02f, 0.3f}, {1.2f, 1.0f, 1.2f}, {0.0f, 0.0f, 0.0f, 0.45f});
    // The capsule is 2 high, so a centre at 1 puts its foot on the ground.
    AddMesh("Player", PrimitiveShape::Capsule, {3.0f, 1.0f, 2.0f}, Vector3::one(), {0.95f, 0.85f, 0.2f});
    AddMesh("Post", PrimitiveShape::Cylinder, {0.0f, 1.0f, 6.0f}, {0.2f, 1.0f, 0.2f}, {0.9f, 0.9f, 0.9f});
}

void AddScreen(TextureRegistry& textures) {
    Object* button = AddScreenObject("Button", {0.0f, 1.0f, 1.0f});
    auto* texture = button->Add<ScreenTexture>();
    texture->SetTexture(textures.Load("UI/Test/Button"));
    // Measured from the upper left corner, the button spans 16 to 176 across and 16 to 80 down, so
    // its centre is at (96, 48).
    texture->SetPixelInset({16.0f, -80.0f, 160.0f, 64.0f});
    texture->ScaleInsetToScreen();
    // The label sits on the button's centre: 96 and 48 pixels in from the corner on 800 × 480.
    AddLabel("ButtonText", {96.0f / 800.0f, 1.0f - 48.0f / 480.0f, 2.0f}, "Play", TextAnchor::MiddleCenter);
    TextLabel* notice = AddLabel("Notice", {0.5f, 0.6f, 3.0f}, "Kick-off\nin 3 seconds", TextAnchor::MiddleCenter);
    notice->SetAlignment(TextAlignment::Center);
    notice->SetShadow(TextShadow{{0.0f, 0.0f, 0.0f, 0.8f}, {2.0f, -2.0f}});
    AddLabel("Score", {0.98f, 0.02f, 3.0f}, "Blue 2 : 1 Red", TextAnchor::LowerRight)->SetColour({1.0f, 0.95f, 0.3f});
}

}  // namespace

void BuildTestScene(TextureRegistry& textures) {
    AddCamera("MainCamera", {0.0f, 9.0f, -12.0f}, {0.0f, 0.0f, 2.0f}, 0.0f, 1u << kSceneLayer, ClearMode::Colour,
              {0.0f, 0.0f, 1.0f, 1.0f});
    // The view is almost straight down. The half unit in z keeps it from running parallel to the
    // up direction, which would leave the camera's heading undefined.
    AddCamera("Overview", {0.0f, 25.0f, 0.5f}, Vector3::zero(), 1.0f, 1u << kSceneLayer, ClearMode::Colour,
              {0.74f, 0.64f, 0.24f, 0.32f});
    // This camera has the highest depth and clears depth only, so the world's colours stay visible
    // behind the screen parts.
    AddCamera("ScreenCamera", Vector3::zero(), Vector3::forward(), 2.0f, 1u << kScreenLayer, ClearMode::DepthOnly,
              {0.0f, 0.0f, 1.0f, 1.0f});
    AddScene(textures);
    AddScreen(textures);
}

}  // namespace engine::testing
