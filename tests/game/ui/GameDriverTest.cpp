// The game driver's waits that cannot be met fail, naming what they waited for and what shows.
#include "tests/game/ui/GameDriver.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsModule.h"
#include "game/ui/framework/ShellScenes.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

class GameDriverTest : public ShellTest {
protected:
    // The base class is built first, so its host already exists when the answers are replaced
    // here.
    GameDriverTest() : ShellTest(1.0f / 60.0f) { host.Answers() = engine::HostAnswers::WithoutActivity(); }

    engine::physics::PhysicsModule physics;
    GameDriver driver{backend.ScriptedInput(), loop};
};

TEST_F(GameDriverTest, AWaitOrATapThatCannotBeMetFailsNamingWhatItWaitedFor) {
    engine::SceneManager::LoadScene(ShellScenes::LaunchSceneName);
    ASSERT_TRUE(driver.WaitForScreen("UI_MainMenu", 600));

    // The menu shows by now and nothing is tapped, so this wait runs its full 10 frames and fails.
    const ::testing::AssertionResult waited = driver.WaitForScreen("UI_Career", 10);
    EXPECT_FALSE(waited);
    EXPECT_NE(std::string(waited.message()).find("\"UI_Career\" did not come within 10 frames; showing: UI_MainMenu"),
              std::string::npos)
        << waited.message();

    const ::testing::AssertionResult tapped = driver.Tap("UI_MainMenu/bt_Nowhere");
    EXPECT_FALSE(tapped);
    EXPECT_NE(std::string(tapped.message()).find("\"UI_MainMenu/bt_Nowhere\""), std::string::npos) << tapped.message();

    // Fails in its first wait, after 200 frames without the overlay, so no touch is sent.
    const ::testing::AssertionResult stepped = driver.StepTutorial();
    EXPECT_FALSE(stepped) << "the menu has no tutorial";
    // The failed calls returned before pushing any touch, so this tap starts from a clean input
    // script and shows that the driver still works after failures.
    EXPECT_TRUE(driver.Tap("UI_MainMenu/bt_Options"));
    EXPECT_TRUE(driver.WaitForScreen("UI_Options", 300));
}

}  // namespace
