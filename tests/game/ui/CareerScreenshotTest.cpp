// The career and cup screens as the desktop backend draws them, on SDL's offscreen driver, against
// the pictures in references/: the career hub (its light running), the league table and the
// fixtures five rounds into a season, the training hint, a World Cup group and the bracket at the
// final.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/Image.h"
#include "game/data/GameData.h"
#include "game/ui/framework/UIScreen.h"
#include "game/ui/screens/MatchScreens.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/data/TempStore.h"
#include "tests/game/ui/CareerFixture.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using namespace uishot;
using namespace careertest;

constexpr int kListLayer = 6;

struct Shot {
    const char* name;
    const char* templatePath;
    std::function<void()> store;
    bool takesListCamera = false;
};

void FiveRounds() {
    StartSeason();
    engine::Random random(31);
    PlayRound(2, 1, random);
    PlayRound(0, 0, random);
    PlayRound(1, 3, random);
    PlayRound(4, 0, random);
    PlayRound(1, 1, random, false);
    GameData::SaveTransferFreeRefreshLeftClubNumber(0);
}

class CareerScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(1));
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::FrameDrawing::Instance();
        RegisterScreens();
        AddScreenCamera();
        listCamera = engine::Scene::CreateObject("CameraLayer2")->Add<engine::Camera>();
        listCamera->SetDepth(1.0f);
        listCamera->SetClear(engine::ClearMode::DepthOnly);
        listCamera->SetLayerMask(1u << kListLayer);
        GameData::SaveSettingTutorials(false);
    }
    void TearDown() override {
        loop.reset();
        desktop.reset();
        engine::Clock::SetSource(nullptr);
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    void Expect(const Shot& shot) {
        shot.store();
        engine::Object* screen = engine::Templates::Instantiate(shot.templatePath);
        ASSERT_NE(screen, nullptr);
        UIShowArguments arguments;
        if (shot.takesListCamera) arguments.renderCamera = listCamera;
        screen->Get<UIScreen>()->Show(arguments);
        for (int i = 0; i < 59; ++i) loop->RunFrame();
        desktop->CaptureNextFrame();
        loop->RunFrame();
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(shot.name), kTolerance);
    }

    TempStore store;
    std::unique_ptr<engine::SdlBackend> desktop;
    std::unique_ptr<engine::MainLoop> loop;
    engine::Camera* listCamera = nullptr;
};

TEST_P(CareerScreenshotTest, TheCareerHub) { Expect({"career", "UIPrefab/UI_Career", FiveRounds}); }

TEST_P(CareerScreenshotTest, TheLeagueTable) { Expect({"league-table", "UIPrefab/UI_Standing", FiveRounds, true}); }

TEST_P(CareerScreenshotTest, TheFixtures) { Expect({"fixtures", "UIPrefab/UI_Fixture", FiveRounds}); }

TEST_P(CareerScreenshotTest, TheTrainingHint) { Expect({"training-hint", "UIPrefab/UI_Club_HintsShouldTraning", FiveRounds}); }

TEST_P(CareerScreenshotTest, AWorldCupGroup) {
    Expect({"world-cup-group", "UIPrefab/UI_GroupStage", [] { StartCup(6, {4, 3, 4, 1}); }});
}

TEST_P(CareerScreenshotTest, TheBracketAtTheFinal) {
    Expect({"world-cup-bracket", "UIPrefab/UI_GroupStageAll", [] {
                StartCup(kUserCountry, {0, 0, 0, 0});
                StoreBracket(Progress_2, 0b10'0110'1001'0110u);
            }});
}

INSTANTIATE_TEST_SUITE_P(Sizes, CareerScreenshotTest, kSizes, SizeName);

}  // namespace
