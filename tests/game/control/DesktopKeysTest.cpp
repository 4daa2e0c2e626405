// A match on the desktop outside TV mode played with the keyboard, frame by frame as the desktop
// reports it: the arrow keys (the stick axes) run the user's footballer, a held K passes with the
// strength of its hold and L shoots, and a mouse drag on the pad's stick wins over the keys.
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/match/pitch/MatchState.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/control/ControlSceneFixture.h"

namespace {

using engine::InputFrame;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector3;
using namespace MyControlPlayerStates;

class DesktopKeysTest : public ControlSceneTest {
protected:
    void SetUp() override {
        ControlSceneTest::SetUp();
        AndroidZandorInteract::IsTVModeGame = false;
        InputJoystickPool::ClearInputPool();
        engine::Input::Main().Reset();
        engine::Input::Main().SetSource(&script);
    }
    void TearDown() override {
        engine::Input::Main().SetSource(nullptr);
        engine::Input::Main().Reset();
        InputJoystickPool::ClearInputPool();
        ControlSceneTest::TearDown();
    }

    // Rendered frames of one logic step each, every one with the same input.
    void Frames(const InputFrame& frame, int count = 1) {
        for (int i = 0; i < count; ++i) {
            script.Push(frame);
            engine::Input::Main().BeginFrame();
            input().Update();
            Step();
        }
    }
    // The stick as the arrow keys move it: "Vertical" is negative up.
    static InputFrame Arrows(float right, float up) {
        InputFrame frame;
        frame.horizontal = right;
        frame.vertical = -up;
        return frame;
    }
    // A finger on the pad's stick, at screen fractions of its centre plus (dx, dy).
    static InputFrame Finger(InputFrame frame, TouchPhase phase, float dx, float dy) {
        const engine::Vector2 centre = InputEntityStates::DoubleTouchState::RockStartPosition();
        return frame.AddTouch(0, phase, {(centre.x + dx) * static_cast<float>(engine::Screen::width),
                                         (centre.y + dy) * static_cast<float>(engine::Screen::height)});
    }
    Player& Dribbling() {
        HoldBallAt(*pitch, {0.0f, 0.1f, 0.3f * Forward().z});
        Player& body = Take(9, {0.0f, 0.0f, 0.0f}, Forward().z > 0.0f ? 0.0f : 180.0f, RunWithBall::GetInstance());
        Blue().SetControllingPlayer(Member(9));
        return body;
    }

    engine::InputScript script;
};

TEST_F(DesktopKeysTest, TheArrowKeysRunTheFootballerAsTheStickDoes) {
    HoldBallAt(*pitch, {20.0f, 0.1f, 40.0f});
    Player& body = Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunWithoutBall::GetInstance());
    Frames(Arrows(0.0f, 1.0f), 50);
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 270.0f, 1e-3f);
    EXPECT_LT(body.Pos().x, -1.0f) << "up runs toward -x, as the pad's stick pushed up does";
    EXPECT_LT(std::fabs(body.Pos().z), 0.3f);
    Frames(Arrows(0.0f, 0.0f));
    EXPECT_FALSE(MatchState::Current().player.rockPara.isRocking) << "letting go stops";
}

TEST_F(DesktopKeysTest, AHeldKPassesWithTheStrengthOfItsHoldAndLShoots) {
    Dribbling();
    // 35 frames of 0.02 s: half of the longest hold.
    Frames(InputFrame{}.HoldKey(KeyCode::K), 35);
    Frames(InputFrame{});
    ASSERT_TRUE(InState(ReadyToPass::GetInstance()));
    EXPECT_NEAR(MatchState::Current().controlPlayer.progress, 0.5f, 1e-4f);

    Dribbling();
    Frames(InputFrame{}.HoldKey(KeyCode::L));
    EXPECT_TRUE(InState(ReadyToShoot::GetInstance()));
}

TEST_F(DesktopKeysTest, AMouseDragOnThePadsStickWinsOverTheKeys) {
    Vector3 reached[2];
    for (const bool keysToo : {false, true}) {
        SCOPED_TRACE(keysToo ? "with the right arrow held" : "the mouse alone");
        HoldBallAt(*pitch, {20.0f, 0.1f, 40.0f});
        Player& body = Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunWithoutBall::GetInstance());
        const InputFrame keys = keysToo ? Arrows(1.0f, 0.0f) : InputFrame{};
        Frames(keys, 5);
        Frames(Finger(keys, TouchPhase::Began, 0.0f, 0.0f));
        Frames(Finger(keys, TouchPhase::Moved, 0.0f, 0.2f));
        Frames(Finger(keys, TouchPhase::Stationary, 0.0f, 0.2f), 50);
        EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 270.0f, 1e-3f);
        reached[keysToo] = body.Pos();
        Frames(Finger(InputFrame{}, TouchPhase::Ended, 0.0f, 0.2f));
        Frames(InputFrame{});
    }
    EXPECT_LT(reached[true].x, -1.0f);
    EXPECT_NEAR(reached[true].x, reached[false].x, 0.3f);
    EXPECT_NEAR(reached[true].z, reached[false].z, 0.3f);
}

}  // namespace
