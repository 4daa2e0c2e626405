// The match's pad, HUD and mini-map on the offscreen desktop backend: after the window is resized
// in a match they stand as they do on a window made at the new size.
#include <gtest/gtest.h>

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/pitch/FootballScene.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/game/ui/MatchShellFixture.h"

namespace {

// Where each picture of an element stands, by its path; the mini-map's markers by their size
// alone, as they follow the footballers.
using Layout = std::map<std::string, engine::Rect>;

class MatchPadResizeTest : public MatchShellTest {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    // Each case builds its match on a window of its own.
    void SetUp() override {}
    void TearDown() override {
        MatchShellTest::TearDown();
        loop.reset();
        desktop.reset();
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    // A match in open play on a new window of that size: the pad, and the HUD with its mini-map.
    void PlayOn(int width, int height) {
        loop.reset();
        desktop = engine::testing::OpenOffscreenBackend(width, height, 1.0f / 60.0f);
        ASSERT_TRUE(desktop);
        StartLoopOn(*desktop);
        FootballScene::Register();
        MatchShellTest::SetUp();
        pitch->m_dSoccerPitchData.inputEntity->ChangeStatesFSM(InputEntityStates::DoubleTouchState::GetInstance());
        screens->HandleMessage(M::UMM_NULL, M::UMM_Show_UIPlaying);
        RunFrames(3);
    }

    static void Gather(const engine::Object& object, const std::string& path, bool markers, Layout& layout) {
        if (!object.IsActiveInHierarchy()) return;
        const std::string here = path + "/" + object.Name();
        if (const std::optional<engine::Rect> picture = ScreenElements::ScreenRect(object)) {
            const bool marker = markers && object.Name() != "pitch";
            layout[here] = marker ? engine::Rect{0.0f, 0.0f, picture->width, picture->height} : *picture;
        }
        for (const engine::Object* child : object.Children()) Gather(*child, here, markers, layout);
    }
    static Layout Pictures() {
        Layout layout;
        for (const char* screen : {"UI_DoubleTouch", "UI_PlayingUI"})
            if (const engine::Object* root = Element(screen)) Gather(*root, "", false, layout);
        if (const engine::Object* map = Element(UI_PlayingUI_Creator::MiniMapObjectName)) Gather(*map, "", true, layout);
        return layout;
    }

    std::unique_ptr<engine::SdlBackend> desktop;
};

TEST_F(MatchPadResizeTest, AfterAResizeThePadTheHudAndTheMiniMapStandAsOnAWindowMadeAtTheNewSize) {
    PlayOn(1280, 720);
    const Layout made = Pictures();
    const float radius = GlobalDefine::rockButtonRadioWidth;
    const float ratio = GlobalDefine::widthHeightRadio;

    PlayOn(800, 480);
    const Layout small = Pictures();
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1280, 720);
    RunFrames(3);
    ASSERT_EQ(engine::Screen::width, 1280);
    const Layout resized = Pictures();
    EXPECT_GT(made.size(), 20u) << "the pad's plate, knob, buttons and captions, the HUD, the map and its markers";
    EXPECT_NE(small, made);
    EXPECT_EQ(resized, made);
    EXPECT_FLOAT_EQ(GlobalDefine::rockButtonRadioWidth, radius) << "the stick's radius is the new plate's";
    EXPECT_FLOAT_EQ(GlobalDefine::widthHeightRadio, ratio);
}

}  // namespace
