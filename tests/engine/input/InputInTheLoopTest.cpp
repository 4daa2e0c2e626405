/*
 * Runs a real main loop on a headless backend and checks that scripted input reaches a component's
 * frame callback in the frame it was scripted for. A component takes one sample of the shared main
 * input per frame, and the recorded samples are compared with the whole expected sequence. The
 * last test checks that the input's source is tied to the backend's lifetime.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Notes, each frame, what a screen polling the back key would see.
class BackKeyReader : public Component {
public:
    struct Seen {
        bool pressed, held, released;
        int touches;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;

protected:
    void OnFrame() override {
        const Input& input = Input::Main();
        seen.push_back({input.KeyPressed(KeyCode::Escape), input.KeyHeld(KeyCode::Escape),
                        input.KeyReleased(KeyCode::Escape), input.TouchCount()});
    }
};

TEST(InputInTheLoopTest, ScriptedFramesReachComponentsInTheFrameTheyAreFor) {
    HeadlessBackend backend;
    MainLoop loop(backend);
    BackKeyReader* reader = Scene::CreateObject("Screen")->Add<BackKeyReader>();
    backend.ScriptedInput().Push(InputFrame{}.AddTouch(0, TouchPhase::Began, {40, 30}));
    // The hold lasts two frames, so the release falls in frame four, which the script no longer
    // covers, and frame five is quiet.
    backend.ScriptedInput().Push(InputFrame{}.HoldKey(KeyCode::Escape), 2);

    loop.Run(5);
    const std::vector<BackKeyReader::Seen> want = {
        {false, false, false, 1}, {true, true, false, 0}, {false, true, false, 0},
        {false, false, true, 0},  {false, false, false, 0}};
    EXPECT_EQ(reader->seen, want);
}

TEST(InputInTheLoopTest, TheScriptFeedsTheApplicationOnlyWhileTheBackendLives) {
    {
        HeadlessBackend backend;
        EXPECT_EQ(Input::Main().Source(), &backend.ScriptedInput());
    }
    EXPECT_EQ(Input::Main().Source(), nullptr);
}

}  // namespace
}  // namespace engine
