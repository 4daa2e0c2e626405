// The remote's input pool as the manager fills it on a TV box: the buttons' flags, the stick's one
// direction per return to its centre, and the keys W, S, A and D.
#include "game/ui/framework/InputJoystickManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/input/InputFrame.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

using engine::InputFrame;
using engine::KeyCode;
using Pool = InputJoystickPool;
using Rock = RockTypeForUI;

// The platform's axes: the pool's vertical is the platform's "Vertical" negated, so up is
// positive in the pool and negative here.
InputFrame Stick(float horizontal, float up) {
    InputFrame frame;
    frame.horizontal = horizontal;
    frame.vertical = -up;
    return frame;
}

// A frame with both axes at rest, which arms the stick for its next direction.
InputFrame Centre() { return Stick(0.0f, 0.0f); }

// D here is the direction down, not the key D, which moves right.
const char* Name(Rock rock) {
    switch (rock) {
        case Rock::Null:
            return "-";
        case Rock::MoveLeft:
            return "L";
        case Rock::MoveRight:
            return "R";
        case Rock::MoveTop:
            return "T";
        case Rock::MoveDown:
            return "D";
    }
    return "?";
}

class RemoteInputTest : public ShellTest {
protected:
    void SetUp() override {
        // The manager reads input only in TV mode, so the mode is on before the manager joins the
        // scene.
        AndroidZandorInteract::IsTVModeGame = true;
        engine::Scene::CreateObject("InputJoystickManager")->Add<InputJoystickManager>();
    }

    // Runs the frames and takes each frame's direction as a focus controller takes it; the
    // directions as letters, "-" for none.
    std::string Directions(const std::vector<InputFrame>& frames) {
        std::string taken;
        for (const InputFrame& frame : frames) {
            // One input frame is pushed for each frame run, so the letters line up one to one with
            // the inputs.
            backend.ScriptedInput().Push(frame);
            Frames(1);
            taken += Name(Pool::currentRockType);
            // Taking a direction empties it and disarms the stick; no further stick direction
            // comes until both axes are back inside the centre. A frame without a direction leaves
            // the arming as it was.
            if (Pool::currentRockType != Rock::Null) {
                Pool::currentRockType = Rock::Null;
                Pool::HasArriveCenter = false;
            }
        }
        return taken;
    }
};

TEST_F(RemoteInputTest, TheStickGivesOneDirectionEachTimeItComesBackInsideItsCentre) {
    struct Case {
        const char* what;
        std::vector<InputFrame> frames;
        const char* directions;
    };
    // In the first case the centre arms the stick and the full push gives R. (0.5, 0.7) does not
    // arm it again, since one axis is still outside 0.6, so the next push gives nothing; (0.59,
    // -0.59) does, and the last push gives R. Between 0.6 and 0.8 the stick keeps its state: in
    // the second case it stays armed through both 0.7 frames and then gives T. On a diagonal the
    // horizontal axis wins.
    const Case cases[] = {
        {"held full: once, again after both axes are back inside 0.6",
         {Centre(), Stick(1, 0), Stick(1, 0), Stick(0.5f, 0.7f), Stick(1, 0), Stick(0.59f, -0.59f), Stick(1, 0)},
         "-R----R"},
        {"0.7 neither arms nor moves",
         {Centre(), Stick(1, 0), Stick(0.7f, 0), Stick(1, 0), Centre(), Stick(0, -0.7f), Stick(0, 0.7f), Stick(0, 1)},
         "-R-----T"},
        {"right and down at 0.9: right", {Centre(), Stick(0.9f, -0.9f)}, "-R"},
        {"left, down, top", {Centre(), Stick(-0.9f, 0.9f), Centre(), Stick(0, -0.81f), Centre(), Stick(0, 0.81f)}, "-L-D-T"},
        {"exactly 0.6 is outside the centre, exactly 0.8 no direction", {Stick(0.6f, 0), Stick(1, 0), Centre(), Stick(0.8f, 0)},
         "----"},
    };
    for (const Case& c : cases) {
        // Each case starts disarmed, whatever the one before it left.
        Pool::ClearInputPool();
        EXPECT_EQ(Directions(c.frames), c.directions) << c.what;
    }
}

TEST_F(RemoteInputTest, AfterTheClearTheStickMustFirstComeBackToItsCentre) {
    EXPECT_EQ(Directions({Centre()}), "-");
    EXPECT_TRUE(Pool::HasArriveCenter);
    // The clear drops the arming checked just above, so the first push gives nothing and only the
    // one after the centre gives R.
    Pool::ClearInputPool();
    EXPECT_EQ(Directions({Stick(1, 0), Centre(), Stick(1, 0)}), "--R");
}

TEST_F(RemoteInputTest, WSADMoveOnTheFrameTheyGoDownWithTheStickHeldAway) {
    const InputFrame away = Stick(1, 0);
    // The stick stays fully right while the key is held, so it is never armed again and each
    // letter after the first R comes from a key. W held for a second frame gives nothing, as only
    // its going down counts.
    const auto with = [away](KeyCode key) { return InputFrame(away).HoldKey(key); };
    EXPECT_EQ(Directions({Centre(), away, with(KeyCode::W), with(KeyCode::W), away, with(KeyCode::S), away,
                          with(KeyCode::A), away, with(KeyCode::D)}),
              "-RT--D-L-R");
    // The empty frame releases the D key still held from the list above, so that it can go down
    // anew together with W.
    EXPECT_EQ(Directions({InputFrame(), InputFrame().HoldKey(KeyCode::W).HoldKey(KeyCode::D)}), "-R") << "the later key wins";
    Pool::ClearInputPool();
    // The centre frame arms the stick, so left would be given here if the key S did not take
    // precedence.
    EXPECT_EQ(Directions({Centre(), Stick(-1, 0).HoldKey(KeyCode::S)}), "-D") << "a key over the stick";
}

TEST_F(RemoteInputTest, TheButtonsSetTheirFlagsFromThePadOrTheKeys) {
    struct Case {
        InputFrame frame;
        bool* flag;
    };
    // Each of B, X and Y can be set by a pad button or by a key, and either must set the same
    // flag.
    const Case cases[] = {
        {InputFrame().HoldJoystickButton(1), &Pool::ButtonJoystickBClicked},
        {InputFrame().HoldKey(KeyCode::L), &Pool::ButtonJoystickBClicked},
        {InputFrame().HoldJoystickButton(3), &Pool::ButtonJoystickXClicked},
        {InputFrame().HoldKey(KeyCode::I), &Pool::ButtonJoystickXClicked},
        {InputFrame().HoldJoystickButton(4), &Pool::ButtonJoystickYClicked},
        {InputFrame().HoldKey(KeyCode::O), &Pool::ButtonJoystickYClicked},
    };
    for (const Case& c : cases) {
        Pool::ClearInputPool();
        backend.ScriptedInput().Push(c.frame);
        // The empty frame lets the button go before the next case, so that its press counts as a
        // new one; the second Frames(1) below uses it up.
        backend.ScriptedInput().Push(InputFrame());
        Frames(1);
        EXPECT_TRUE(*c.flag);
        EXPECT_FALSE(Pool::ButtonJoystickAClicked);
        Frames(1);
    }

    // A: down (clicked and begun), held, up; a flag stays until it is taken.
    for (const InputFrame& a : {InputFrame().HoldJoystickButton(0), InputFrame().HoldKey(KeyCode::K)}) {
        Pool::ClearInputPool();
        // The press lasts two frames. The first sets clicked and begun, the second touching, and
        // on the third the script has run out, so the button is up and the end flag is set.
        backend.ScriptedInput().Push(a, 2);
        Frames(1);
        EXPECT_TRUE(Pool::ButtonJoystickAClicked && Pool::ButtonJoystickABeginTouched);
        EXPECT_FALSE(Pool::ButtonJoystickATouching);
        Frames(1);
        EXPECT_TRUE(Pool::ButtonJoystickATouching);
        EXPECT_FALSE(Pool::ButtonJoystickAEndTouched);
        Frames(1);
        EXPECT_TRUE(Pool::ButtonJoystickAEndTouched);
        EXPECT_TRUE(Pool::ButtonJoystickAClicked) << "not taken yet";
    }
}

TEST_F(RemoteInputTest, TheClearKeepsTheRangesAndOffATvBoxNothingIsRead) {
    backend.ScriptedInput().Push(Stick(0.3f, 0.4f).HoldKey(KeyCode::K).HoldKey(KeyCode::L).HoldKey(KeyCode::W));
    Frames(1);
    // The vertical value comes back as +0.4 although the platform's axis held -0.4.
    EXPECT_EQ(Pool::AxisJoystickHorizontalAndVertical, (engine::Vector2{0.3f, 0.4f}));
    Pool::ClearInputPool();
    EXPECT_EQ(Pool::AxisJoystickHorizontalAndVertical, engine::Vector2{});
    EXPECT_FALSE(Pool::ButtonJoystickAClicked || Pool::ButtonJoystickBClicked || Pool::HasArriveCenter);
    EXPECT_EQ(Pool::currentRockType, Rock::Null);
    // The two range limits are settings rather than input, so the clear leaves them alone.
    EXPECT_EQ(Pool::AxisJoystickRangeMin, 0.25f);
    EXPECT_EQ(Pool::AxisJoystickRangeMax, 0.95f);

    // The manager is still in the scene; the mode alone stops it. On a TV box the two frames below
    // would arm the stick, click A and give right.
    AndroidZandorInteract::IsTVModeGame = false;
    backend.ScriptedInput().Push(Stick(0.0f, 0.0f));
    backend.ScriptedInput().Push(Stick(1.0f, 0.0f).HoldKey(KeyCode::K).HoldKey(KeyCode::D));
    Frames(2);
    EXPECT_FALSE(Pool::ButtonJoystickAClicked || Pool::HasArriveCenter);
    EXPECT_EQ(Pool::currentRockType, Rock::Null);
}

}  // namespace
