/*
 * Turns template files into objects and compares the result with what the JSON asks for. One path
 * goes through Templates::Instantiate, which finds a template by its path, the other through
 * TemplateFiles::Build, which fills an object that already exists from parsed JSON. The fixture
 * registers TestButton under its name around each test, so a template can ask for it like a
 * component of the engine. Bad input has to end in a warning and a usable result: no instance for
 * an unreadable file, a skipped part for a bad element.
 */
#include "engine/render/TemplateFiles.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TemplateFields.h"
#include "engine/render/TextLabel.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Stands for a game's button: fields set from the template, its inset laid out for 800 × 480
// scaled to the screen when it is created.
class TestButton : public Component {
public:
    TexturePtr pressedTexture;
    TextLabel* label = nullptr;
    bool fieldsSetBeforeCreated = false;

protected:
    void OnCreated() override {
        // Notes whether both references were there at this moment. Looking at the fields later
        // could not tell whether they were set before or after creation.
        fieldsSetBeforeCreated = pressedTexture && label;
        // The size of the screen is read here, once, so a test has to set the screen before it
        // instantiates the template.
        if (auto* texture = Owner().Get<ScreenTexture>()) texture->ScaleInsetToScreen();
    }
};

class TemplateFilesTest : public testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The strings are the keys a template's JSON uses, and each is tied to the member it
        // fills.
        ComponentTypes::Register<TestButton>("TestButton", {
            {"pressedTexture", TemplateFields::Field(&TestButton::pressedTexture)},
            {"label", TemplateFields::Field(&TestButton::label)},
        });
    }
    void TearDown() override {
        // Registration goes through static calls and would outlast the fixture, so it is taken
        // back here for the next SetUp to start anew.
        ComponentTypes::Unregister("TestButton");
        RenderTest::TearDown();
    }
};

TEST_F(TemplateFilesTest, AButtonOfATemplateIsHitInsideAndOnItsEdgeAt1280By720) {
    // Comes before Instantiate, because the button scales its inset while it is being created.
    SetScreen(1280, 720);
    Object* screen = Templates::Instantiate("UIPrefab/TestButtonScreen");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Name(), "TestButtonScreen");
    Object* play = screen->FindChild("Buttons/bt_Play");
    ASSERT_TRUE(play);
    const auto* button = play->Get<TestButton>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->fieldsSetBeforeCreated);
    EXPECT_EQ(button->pressedTexture->Path(), "UI/Test/ButtonPressed");
    // The label belongs to another element outside the button's own branch, so this also shows
    // that a reference is resolved across the whole template and to the very same component.
    EXPECT_EQ(button->label, screen->FindChild("txt_Title")->Get<TextLabel>());

    // The inset (-64, -32, 128, 64) for 800 × 480, scaled by (1.6, 1.5), around the centre.
    const ScreenTexture& texture = *play->Get<ScreenTexture>();
    // 64 × 1.6 = 102.4 to the left of the centre and 32 × 1.5 = 48 above it, so the rectangle runs
    // from 537.6 to 742.4 across and from 312 to 408 down.
    const Rect rect = texture.ScreenRect();
    EXPECT_NEAR(rect.x, 640 - 102.4f, 1e-3f);
    EXPECT_NEAR(rect.y, 360 - 48.0f, 1e-3f);
    EXPECT_NEAR(rect.width, 204.8f, 1e-3f);
    EXPECT_NEAR(rect.height, 96.0f, 1e-3f);
    EXPECT_TRUE(texture.HitTest({700, 380}));
    // Both the far and the near edges count as inside, and one pixel beyond the far ones no longer
    // does.
    EXPECT_TRUE(texture.HitTest({rect.xMax(), 380})) << "on the right edge";
    EXPECT_TRUE(texture.HitTest({rect.xMin(), rect.yMin()})) << "on a corner";
    EXPECT_FALSE(texture.HitTest({rect.xMax() + 1, 380}));
    EXPECT_FALSE(texture.HitTest({700, rect.yMax() + 1}));

    // The picture must be drawn exactly where the hit test looks, so that what the player sees is
    // what can be pressed.
    const DrawList& drawn = DrawFrame();
    const auto pictures = drawn.TexturesOf("UI/Test/Button");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->screenRect, rect);
    EXPECT_EQ(pictures[0]->colour, Color(1, 1, 1, 1));
    EXPECT_EQ(drawn.TextOf("txt_Title"), "Play");
}

TEST_F(TemplateFilesTest, MissingOrMalformedFilesGiveNoInstance) {
    testsupport::TempFolder folder;
    // Cut.json ends in the middle of an array and does not parse, while List.json parses but holds
    // an array where an element has to be an object.
    folder.Write("UIPrefab/Cut.json", R"({"children": [)");
    folder.Write("UIPrefab/List.json", "[]");
    // The number returned identifies this resolver and is needed to remove it at the end, since
    // the folder it searches is deleted with the test.
    const int resolver = TemplateFiles::Install(ResourceFolders({folder.Path()}), textures, materials);
    LogCapture log;
    for (const char* path : {"UIPrefab/Cut", "UIPrefab/List", "UIPrefab/None", "UIPrefab/../UIPrefab/Cut"}) {
        // Cleared for each path, so that a warning from the path before cannot pass for this one.
        log.Clear();
        EXPECT_EQ(Templates::Instantiate(path), nullptr) << path;
        EXPECT_GT(log.Count(LogLevel::Warning), 0) << path;
    }
    Templates::RemoveResolver(resolver);
}

TEST_F(TemplateFilesTest, BadElementsAndFieldsAreSkippedWithAWarning) {
    // Good and bad parts are mixed on purpose: the inset and the child "kept" must come through
    // although their neighbours are refused.
    const auto data = nlohmann::json::parse(R"({
        "colour": 1,
        "position": "left",
        "components": [
            {"type": "NoSuchType"},
            "not a component",
            {"type": "ScreenTexture", "tint": "red", "unknown": 1, "texture": "UI/Test/Gone", "pixelInset": [1, 2, 3, 4]},
            {"type": "TestButton", "label": "No/Such/Element"}
        ],
        "children": [5, {"name": "kept"}]
    })");
    Object* root = Scene::CreateObject("Root");
    LogCapture log;
    TemplateFiles::Build(*root, data, textures, materials, "test");

    const auto* texture = root->Get<ScreenTexture>();
    ASSERT_TRUE(texture);
    // A tint of the wrong type leaves the default in place, and the inset of the same component is
    // still taken.
    EXPECT_EQ(texture->Tint(), Color::NeutralTint());
    EXPECT_EQ(texture->PixelInset(), Rect(1, 2, 3, 4));
    EXPECT_EQ(texture->Texture(), nullptr);
    ASSERT_TRUE(root->Get<TestButton>());
    EXPECT_EQ(root->Get<TestButton>()->label, nullptr);
    EXPECT_EQ(root->GetTransform().LocalPosition(), Vector3::zero());
    // The number 5 among the children leaves no gap, so the good child is the first and only one.
    ASSERT_EQ(root->ChildCount(), 1u);
    EXPECT_EQ(root->Child(0)->Name(), "kept");
    for (const char* warning : {"unknown member \"colour\"", "\"position\"", "unknown type \"NoSuchType\"",
                                "unknown field \"unknown\"", "field \"tint\"", "field \"label\"",
                                "Texture not found", "child that is not"})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, warning)) << warning;
}

TEST_F(TemplateFilesTest, DeeplyNestedElementsAreCutOff) {
    nlohmann::json element = nlohmann::json::object();
    // Each pass puts the element so far into a new one as its only child, which makes 201 levels
    // with the empty one at the core.
    for (int i = 0; i < 200; ++i) element = {{"name", "n"}, {"children", nlohmann::json::array({element})}};
    Object* root = Scene::CreateObject("Root");
    LogCapture log;
    TemplateFiles::Build(*root, element, textures, materials, "test");
    // The build has to stop at a depth of its own and say so, rather than follow the nesting to
    // its end.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "nested deeper"));
}

}  // namespace
}  // namespace engine
