#include "engine/render/ClipAlpha.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationComponent.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"

namespace engine {
namespace {

using animation::AnimationComponent;
using animation::Clip;

// The clip fades its object in over 0.5 s; the alpha reaches the texture's tint (in tint units) and
// the visual's colour while the clip plays, and the game's own tint stays once it has ended.
TEST(ClipAlphaTest, TheClipsAlphaReachesTheTintAndTheColourWhileItWritesNewValues) {
    HeadlessBackend backend(0.125f);
    MainLoop loop(backend);
    Object& object = *Scene::CreateObject("Badge");
    ScreenTexture& texture = *object.Add<ScreenTexture>();
    MeshVisual& visual = *object.Add<MeshVisual>(PrimitiveShape::Plane);
    AnimationComponent& animation = *object.Add<AnimationComponent>();
    Clip appear{"UI_TextureAppear", 0.5f, animation::WrapMode::Once, {}, {}};
    appear.propertyTracks.push_back({ClipAlpha::PropertyName, {{0.0f, {{0.0f}}}, {0.5f, {{0.5f}}}}});
    animation.Clips().AddClip(std::make_shared<const Clip>(std::move(appear)));
    object.Add<ClipAlpha>(animation);

    animation.Clips().Play("UI_TextureAppear");
    loop.RunFrame();
    EXPECT_FLOAT_EQ(texture.Tint().a, 0.125f);
    EXPECT_FLOAT_EQ(texture.Tint().r, 0.5f);
    EXPECT_FLOAT_EQ(visual.GetMaterial().colour.a, 0.125f);
    loop.Run(4);
    EXPECT_FLOAT_EQ(texture.Tint().a, 0.5f);
    EXPECT_FALSE(animation.Clips().IsPlaying());

    texture.SetTint({0.5f, 0.5f, 0.5f, 0.2f});
    loop.Run(2);
    EXPECT_FLOAT_EQ(texture.Tint().a, 0.2f);
}

}  // namespace
}  // namespace engine
