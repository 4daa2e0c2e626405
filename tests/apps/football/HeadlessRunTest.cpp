// Headless runs of the game in this process: from the launch scene to the menus, and into a
// league match with a tap on the stand-in menu; the taps themselves.
#include "apps/football/HeadlessRun.h"

#include <gtest/gtest.h>

#include "apps/football/ScreenTaps.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/render/ScreenTexture.h"
#include "tests/support/TempFolder.h"

namespace football {
namespace {

// Plays one run in this process with a fixed seed, so a test's result does not hang on chance. The
// clock's source is cleared once the summary is held, so that no source set during the run stays
// in force for the next test, which shares this process.
HeadlessSummary RunGame(const std::string& dataDir, int frames, std::vector<ScreenTap> taps = {}) {
    PlayOptions options;
    options.headless = true;
    options.frames = frames;
    options.seed = 1;
    options.dataDir = dataDir;
    options.taps = std::move(taps);
    const HeadlessSummary summary = RunHeadless(options);
    engine::Clock::SetSource(nullptr);
    return summary;
}

TEST(HeadlessRunTest, AFreshGameGoesThroughTheLoadingSceneToTheMainMenu) {
    const testsupport::TempFolder data;
    const HeadlessSummary summary = RunGame(data.Path().string(), 300);
    EXPECT_EQ(summary.frames, 300);
    EXPECT_EQ(summary.scene, "UIScene");
    // The whole list is compared, so a second screen still showing beside the menu would fail here
    // too.
    EXPECT_EQ(summary.screens, std::vector<std::string>{"UI_MainMenu"});
    EXPECT_FALSE(summary.matchBuilt);
    EXPECT_NE(Describe(summary).find("; screens showing: UI_MainMenu"), std::string::npos);
}

TEST(HeadlessRunTest, ATapOnTheOptionsButtonOpensTheOptions) {
    const testsupport::TempFolder data;
    // The tap comes at frame 200 of 400, after the loading scene has given way to the menu, and
    // leaves 200 frames for the options to take the menu's place in the list.
    const HeadlessSummary summary = RunGame(data.Path().string(), 400, {{"UI_MainMenu/bt_Options", 200}});
    EXPECT_EQ(summary.scene, "UIScene");
    EXPECT_EQ(summary.screens, std::vector<std::string>{"UI_Options"});
}

// A tap after the run's last frame touches nothing, and says so as a tap on no element does.
TEST(HeadlessRunTest, ATapWhoseFrameNeverComesIsAWarning) {
    const testsupport::TempFolder data;
    const engine::LogCapture log;
    // Frame 51 is the first one past a run of 50, the nearest miss there is. The capture above has
    // to exist before the run, as the warning is logged during it.
    const HeadlessSummary summary = RunGame(data.Path().string(), 50, {{"UI_MainMenu/bt_Options", 51}});
    EXPECT_EQ(summary.frames, 50);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "--tap: the run ended after frame 50, before frame 51; \"UI_MainMenu/bt_Options\" not touched"));
}

// Builds elements straight into the scene, with no game running. The scene is shared by the whole
// process and a target is looked up by name, so objects left behind would change what the next
// test finds; the destructor clears them.
class ScreenTapTest : public ::testing::Test {
protected:
    ~ScreenTapTest() override { engine::Scene::DestroyAll(); }

    // An element with a 100 x 40 picture at (300, 200) on the whole screen.
    engine::Object* Element(const char* name, engine::Object* parent) {
        engine::Object* element = engine::Scene::CreateObject(name, parent);
        // With no scale in x and y the picture takes its size from the pixel inset alone.
        element->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        element->Add<engine::ScreenTexture>()->SetPixelInset({300.0f, 200.0f, 100.0f, 40.0f});
        return element;
    }
};

TEST_F(ScreenTapTest, TouchesTheCentreOfTheFirstActiveElementAndLiftsTheNextFrame) {
    // Three elements share one name. The first is inactive through its parent, so a search that
    // overlooked this would return it instead of the menu's button.
    engine::Object* hidden = engine::Scene::CreateObject("Hidden");
    Element("bt_League", hidden);
    hidden->SetActive(false);
    engine::Object* menu = engine::Scene::CreateObject("UI_MainMenu");
    engine::Object* button = Element("bt_League", menu);
    engine::Object* other = engine::Scene::CreateObject("Other");
    Element("bt_League", other);

    EXPECT_EQ(FindTapTarget("UI_MainMenu/bt_League"), button);
    {
        const engine::LogCapture log;
        // A bare name fits the buttons under the menu and under Other, so the first is taken with
        // a warning. The count is 2 and not 3 because the hidden one is left out.
        EXPECT_EQ(FindTapTarget("bt_League"), button);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "2 active elements match \"bt_League\""));
    }
    {
        const engine::LogCapture log;
        EXPECT_EQ(FindTapTarget("UI_MainMenu/bt_Friendiy"), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no active element \"UI_MainMenu/bt_Friendiy\""));
    }
    // The centre is the inset's corner plus half its size: 300 + 100 / 2 = 350 and 200 + 40 / 2 =
    // 220.
    EXPECT_EQ(TapPoint(*button), engine::Vector2(350.0f, 220.0f));

    ScreenTaps taps({{"UI_MainMenu/bt_League", 2}});
    engine::InputScript input;
    // Four frames are offered to a tap set for frame 2, yet two input frames come out: the press
    // and, right after it, the lift.
    for (int frame = 1; frame <= 4; ++frame) taps.QueueFrame(frame, input);
    ASSERT_EQ(input.Pending(), 2u);
    const engine::InputFrame touch = input.NextFrame();
    ASSERT_EQ(touch.touches.size(), 1u);
    EXPECT_EQ(touch.touches[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(touch.touches[0].position, engine::Vector2(350.0f, 220.0f));
    const engine::InputFrame lift = input.NextFrame();
    ASSERT_EQ(lift.touches.size(), 1u);
    EXPECT_EQ(lift.touches[0].phase, engine::TouchPhase::Ended);
}

}  // namespace
}  // namespace football
