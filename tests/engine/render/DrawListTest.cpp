/*
 * Checks what a frame draws by running the loop once and reading the recorded draw list instead of
 * pixels. Each enabled camera gives a pass, holding the meshes and screen items of the layers in
 * its mask, while immediate labels are kept apart from the passes. The helpers build cameras,
 * textures and labels in the scene, and DrawFrame then returns the list to inspect. Objects must
 * be set up before DrawFrame, because the list describes the frame just run.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextMetrics.h"
#include "tests/engine/render/RenderTest.h"

namespace engine {
namespace {

// The helpers return the new component so that a test can change it further before the frame is
// drawn.
class DrawListTest : public testing::RenderTest {
protected:
    Camera* AddCamera(const char* name, float depth, int layer, const Rect& viewport) {
        Camera* camera = Scene::CreateObject(name)->Add<Camera>();
        camera->SetDepth(depth);
        // The mask has one bit per layer: layer 5 gives 1 << 5 = 32, so the camera sees that layer
        // and no other.
        camera->SetLayerMask(1u << layer);
        camera->SetViewport(viewport);
        return camera;
    }
    ScreenTexture* AddTexture(const char* name, int layer, const Vector3& position, const char* picture = "UI/Test/Button") {
        Object* object = Scene::CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetLocalPosition(position);
        // With zero scale the size comes from the inset alone: 20 × 20 pixels centred on the
        // position, whatever the viewport's size.
        object->GetTransform().SetLocalScale(Vector3::zero());
        auto* texture = object->Add<ScreenTexture>();
        texture->SetTexture(textures.Load(picture));
        texture->SetPixelInset({-10, -10, 20, 20});
        return texture;
    }
    TextLabel* AddLabel(const char* name, int layer, const Vector3& position, const char* text) {
        Object* object = Scene::CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetLocalPosition(position);
        auto* label = object->Add<TextLabel>();
        label->SetText(text);
        return label;
    }
    // Lists the items in drawing order by object name. A label and its shadow are separate items
    // with the same name, so the shadow gets a "~" to tell them apart.
    static std::vector<std::string> Names(const CameraPass& pass) {
        std::vector<std::string> names;
        for (const ScreenItem& item : pass.screenItems)
            names.push_back(std::visit([](const auto& drawn) { return drawn.objectName; }, item) +
                            (std::holds_alternative<DrawnLabel>(item) && std::get<DrawnLabel>(item).isShadow ? "~" : ""));
        return names;
    }
};

// The hud camera is created first but has the greater depth, so its pass must come second. The
// disabled camera has the lowest depth and would take the first place if it were not left out. The
// goal post keeps the default layer, which the world camera's mask of 1 covers.
TEST_F(DrawListTest, CamerasDrawInDepthOrderEachWithTheObjectsOfItsLayers) {
    Camera* hud = AddCamera("Hud", 1, 5, {0.5f, 0, 0.5f, 1});
    Camera* world = AddCamera("World", 0, 0, {0, 0, 1, 1});
    AddCamera("Off", -1, 0, {0, 0, 1, 1})->SetEnabled(false);
    Object* model = Scene::CreateObject("Goal");
    AddMeshPart(*model, "Post", PrimitiveShape::Cylinder, {3.66f, 1.22f, 0});
    AddTexture("Flag", 5, {0.5f, 0.5f, 0});

    const DrawList& drawn = DrawFrame();
    ASSERT_EQ(drawn.passes.size(), 2u);
    EXPECT_EQ(drawn.passes[0].camera, world);
    ASSERT_EQ(drawn.passes[0].meshes.size(), 1u);
    EXPECT_EQ(drawn.passes[0].meshes[0].shape, PrimitiveShape::Cylinder);
    EXPECT_TRUE(drawn.passes[0].screenItems.empty());
    EXPECT_EQ(drawn.passes[1].camera, hud);
    EXPECT_TRUE(drawn.passes[1].meshes.empty());
    // The hud's viewport is the right half, (400, 0, 400, 480): its centre is (600, 240).
    const auto flags = drawn.TexturesOf("UI/Test/Button");
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0]->screenRect, Rect(590, 230, 20, 20));
}

// The order follows z, smallest first: Back 1, Title 1.5, Middle 2, Front 3, whatever the order of
// creation. Six more items are each hidden for a different reason: zero alpha, disabled component,
// inactive object, a layer without a camera, a missing picture and empty text.
TEST_F(DrawListTest, ScreenItemsGoBackToFrontAndHiddenOnesAreLeftOut) {
    AddCamera("Hud", 0, 5, {0, 0, 1, 1});
    AddTexture("Front", 5, {0.5f, 0.5f, 3});
    AddTexture("Back", 5, {0.5f, 0.5f, 1});
    AddTexture("Middle", 5, {0.5f, 0.5f, 2})->SetTint({0.25f, 0.5f, 0.5f, 0.25f});
    AddLabel("Title", 5, {0.25f, 0.5f, 1.5f}, "Kick-off")->SetShadow(TextShadow{Color::Black(), {2, -2}});
    AddTexture("Transparent", 5, {0.5f, 0.5f, 1})->SetTint({0.5f, 0.5f, 0.5f, 0});
    AddTexture("Disabled", 5, {0.5f, 0.5f, 1})->SetEnabled(false);
    AddTexture("Inactive", 5, {0.5f, 0.5f, 1})->Owner().SetActive(false);
    AddTexture("OtherLayer", 6, {0.5f, 0.5f, 1});
    AddTexture("NoPicture", 5, {0.5f, 0.5f, 1}, "UI/Test/Missing");
    AddLabel("Empty", 5, {0.5f, 0.5f, 1}, "");

    const DrawList& drawn = DrawFrame();
    ASSERT_EQ(drawn.passes.size(), 1u);
    EXPECT_EQ(Names(drawn.passes[0]), (std::vector<std::string>{"Back", "Title~", "Title", "Middle", "Front"}));
    const auto& middle = std::get<DrawnTexture>(drawn.passes[0].screenItems[3]);
    // A tint of 0.5 is neutral, so the drawn colour is twice the tint: 0.25 becomes 0.5 and 0.5
    // becomes 1, the alpha included.
    EXPECT_EQ(middle.colour, Color(0.5f, 1, 1, 0.5f)) << "the tint doubled";
    const auto& shadow = std::get<DrawnLabel>(drawn.passes[0].screenItems[1]);
    const auto& title = std::get<DrawnLabel>(drawn.passes[0].screenItems[2]);
    // The position is (0.25 × 800, 0.5 × 480) = (200, 240). The shadow's offset is in pixels and y
    // runs upwards, so (2, -2) puts it to the right and below, at (202, 238). It comes just before
    // its label so that the text covers it.
    EXPECT_EQ(title.screenPosition, Vector2(200, 240));
    EXPECT_EQ(shadow.screenPosition, Vector2(202, 238));
    EXPECT_EQ(shadow.colour, Color::Black());
    EXPECT_TRUE(drawn.ShowsText("Kick-off"));
    EXPECT_FALSE(drawn.ShowsText("Empty"));
}

// A list camera on the right half: a label's box is in its viewport's units, and the list tells
// where the text fitted into the box is drawn, measured by the built-in font.
TEST_F(DrawListTest, ALabelsBoxIsInItsCamerasViewportAndTheListTellsWhereItsTextIsDrawn) {
    AddCamera("List", 0, 6, {0.5f, 0, 0.5f, 1});
    TextLabel* name = AddLabel("Name", 6, {0.1f, 0.5f, 1}, "Steinouv Stadouveind");
    name->SetAnchor(TextAnchor::MiddleLeft);
    name->SetSizeClass(2);
    name->SetShadow(TextShadow{});
    // The text is too wide for the box even at the smallest size, so both steps of the fitting
    // show: first the size class falls from 2 to 1, then the end is cut.
    name->SetBox(TextBox{{0.3f, 0.1f}, 12, true});
    AddLabel("Plain", 6, {0.5f, 0.9f, 1}, "11000")->SetSizeClass(1);

    const DrawList& drawn = DrawFrame();
    ASSERT_EQ(drawn.passes.size(), 1u);
    // Three items from two labels: the shadow counts as one. Both labels have z = 1, and the
    // indices below rely on the one added first staying first.
    ASSERT_EQ(drawn.passes[0].screenItems.size(), 3u);
    const auto& shadow = std::get<DrawnLabel>(drawn.passes[0].screenItems[0]);
    const auto& fitted = std::get<DrawnLabel>(drawn.passes[0].screenItems[1]);
    // The box: 120 × 48 pixels of the 400-pixel-wide viewport, its left middle at (440, 240).
    ASSERT_TRUE(fitted.box.has_value());
    // The label's x is 400 + 0.1 × 400 = 440, which is the box's left edge because of the left
    // anchor. Vertically the box is centred on 240, so it starts at 240 - 48 / 2 = 216.
    EXPECT_FLOAT_EQ(fitted.box->x, 440.0f);
    EXPECT_FLOAT_EQ(fitted.box->y, 216.0f);
    EXPECT_FLOAT_EQ(fitted.box->width, 120.0f);
    EXPECT_FLOAT_EQ(fitted.box->height, 48.0f);
    EXPECT_EQ(fitted.sizeClass, 1) << "shrunk to the smallest size, 14 pixels at 480";
    // The ellipsis takes three bytes in UTF-8, hence the last three chars of the string.
    EXPECT_EQ(fitted.text.substr(fitted.text.size() - 3), "\u2026") << fitted.text;
    EXPECT_LE(fitted.bounds.width, 120.0f);
    EXPECT_EQ(fitted.bounds.x, 440.0f);
    // The shadow must repeat the fitted text, not the full one, or it would stick out past the
    // label. A default shadow lies one pixel to the right.
    EXPECT_EQ(shadow.text, fitted.text);
    EXPECT_EQ(shadow.bounds.x, fitted.bounds.x + 1.0f);
    // The list holds the text as drawn, so a search for the full name fails once it has been cut.
    EXPECT_FALSE(drawn.ShowsText("Steinouv Stadouveind"));
    const auto& plain = std::get<DrawnLabel>(drawn.passes[0].screenItems[2]);
    EXPECT_FALSE(plain.box.has_value());
    // Multiplying the width of "0" by five works for "11000" only because this font's "1" is
    // equally wide.
    EXPECT_EQ(plain.bounds.width, 5 * TextMetrics::BuiltIn().Face(1).Advance(U'0'));
    EXPECT_EQ(plain.bounds.height, TextMetrics::BuiltIn().Face(1).LineHeight());
}

// Draws its text from the per-frame hook and stores nothing, so the label exists only in frames
// where the hook runs.
class FrameCounter : public Component {
protected:
    void OnDrawImmediate() override { FrameDrawing::Label({0, 0, 100, 100}, "60"); }
};

// No camera is added: immediate labels are placed straight in screen pixels and do not need a
// pass. Once the component is disabled the hook no longer runs, and the next frame's list must not
// carry the old label over.
TEST_F(DrawListTest, ImmediateLabelsLastOneFrame) {
    auto* counter = Scene::CreateObject("Counter")->Add<FrameCounter>();
    ASSERT_TRUE(DrawFrame().ShowsText("60"));
    EXPECT_EQ(FrameDrawing::Instance().Current().immediateLabels[0].screenRect, Rect(0, 0, 100, 100));
    counter->SetEnabled(false);
    EXPECT_FALSE(DrawFrame().ShowsText("60"));
}

TEST_F(DrawListTest, ModelPartsMoveWithTheModelAndKeepTheirOwnMaterial) {
    AddCamera("World", 0, 0, {0, 0, 1, 1});
    Material kit;
    kit.path = "Materials/Kit";
    kit.mainTexture = textures.Load("Texture/Test/Checker");
    // The material has to be defined before the loads below, which find it by its path.
    materials.Define(kit);
    Object* player = Scene::CreateObject("Player");
    MeshVisual* shirt = AddMeshPart(*player, "Shirt", PrimitiveShape::Box, {0, 1.3f, 0});
    MeshVisual* number = AddMeshPart(*player, "Number", PrimitiveShape::Plane, {0, 1.4f, -0.2f});
    shirt->SetMaterial(materials.Load("Materials/Kit"));
    number->SetMaterial(materials.Load("Materials/Kit"));
    // Both parts were given the same shared material. Changing the scale or offset through a
    // visual must give that visual its own copy, or the shirt and later loads would change too.
    number->SetTextureScale({0.2f, 0.17f});
    number->SetTextureOffset({0.2f, 5.0f / 6});
    // The player moves after its parts were attached, so the shirt's world position has to be
    // worked out at draw time: (0, 1.3, 0) + (10, 0, -5) = (10, 1.3, -5).
    player->GetTransform().SetPosition({10, 0, -5});

    const DrawList& drawn = DrawFrame();
    ASSERT_EQ(drawn.passes[0].meshes.size(), 2u);
    const DrawnMesh& drawnShirt = drawn.passes[0].meshes[0];
    EXPECT_EQ(drawnShirt.placement.position, Vector3(10, 1.3f, -5));
    EXPECT_EQ(drawnShirt.material->mainTexture, kit.mainTexture);
    EXPECT_EQ(drawnShirt.material->textureScale, Vector2(1, 1)) << "the number's change stays on the number";
    EXPECT_EQ(drawn.passes[0].meshes[1].material->textureOffset, Vector2(0.2f, 5.0f / 6));
    EXPECT_EQ(materials.Load("Materials/Kit")->textureScale, Vector2(1, 1));
}

}  // namespace
}  // namespace engine
