// The input hand-over: touches sampled each rendered frame, turned into pool flags by the pad
// state, and handed to the user-control entity once per logic step.
#include <string>

#include "game/match/framework/GlobalDefine.h"
#include "game/match/pitch/MatchState.h"
#include "game/ui/framework/InputJoystickManager.h"
#include "game/ui/framework/InputJoystickPool.h"
#include "tests/game/control/InputFixture.h"

namespace {

using engine::TouchPhase;
using P = TouchPhase;
using engine::Vector2;

// Two fingers in the start area, and the stick's point between them (a tie) or on either.
constexpr Vector2 kOne{0.25f, 0.25f};
// With a screen of 1024 by 512 these fractions land on whole pixels: 0.125 is pixel 128, 0.1875 is
// 192 and 0.25 is 256. The pool's positions can therefore be compared with ==, and a replacement
// point should be a binary fraction too.
constexpr Vector2 kTwo{0.125f, 0.25f};
// Exactly 0.0625 from both fingers, so the distances are truly equal and rounding cannot settle
// the tie.
constexpr Vector2 kBetween{0.1875f, 0.25f};

// First and Move name the finger whose position was reported; End carries no finger.
enum class Act { None, FirstOne, FirstTwo, MoveOne, MoveTwo, End };

// One combination of two finger phases with the stick state before the frame, and the one action
// expected from it.
struct TwoTouchRow {
    P one;
    P two;
    // Whether a touch already holds the stick when the frame begins.
    bool touching;
    // Where the stick last was; the distance from here to the two fingers decides which is nearer.
    Vector2 stick;
    Act expected;
};

// Phases appear as their enum numbers, so a failing row can be found in the table from its trace.
std::string Name(const TwoTouchRow& row) {
    return std::to_string(static_cast<int>(row.one)) + "/" + std::to_string(static_cast<int>(row.two)) +
           (row.touching ? " touching" : " free") + " stick at " + std::to_string(row.stick.x);
}

// Reduces the pool flags to one action. The order of the tests matters if several flags are set:
// an end hides a first touch, which hides a move. A position other than kOne counts as the second
// finger's, so this works just for touches placed at kOne and kTwo.
Act WhatThePoolHolds() {
    if (MatchState::Current().inputPool.isEndTouchTheRock) return Act::End;
    if (MatchState::Current().inputPool.isFirstTouchTheRock) return MatchState::Current().inputPool.relativityPositionFirstTouchTheRock == kOne ? Act::FirstOne : Act::FirstTwo;
    if (MatchState::Current().inputPool.isMoveTouchTheRock) return MatchState::Current().inputPool.relativityPositionMoveTouchTheRock == kOne ? Act::MoveOne : Act::MoveTwo;
    return Act::None;
}

// Each row is a single rendered frame with no logic step after it, so the pool is read before the
// hand-over can use up its flags.
TEST_F(InputTest, TwoFingersFollowTheTableNearerFingerSteersAndATieGoesToTheSecond) {
    const P M = P::Moved, S = P::Stationary, E = P::Ended, B = P::Began, C = P::Canceled;
    // A finger's end counts when it is the one steering: {M, E, true, kTwo} ends the touch because
    // the stick is on the second finger, while {S, E, true, kOne} goes on with the first. The rows
    // are not symmetric in finger order: with the stick at kOne, E/B gives MoveOne but B/E gives
    // End, so swapping the phases of a row does not give another valid row.
    const TwoTouchRow rows[] = {
        {M, S, true, kOne, Act::MoveOne},
        {S, M, true, kBetween, Act::MoveTwo},
        {M, M, false, kOne, Act::None},
        {M, E, true, kTwo, Act::End},
        {S, E, true, kOne, Act::MoveOne},
        {M, E, false, kOne, Act::None},
        {M, B, true, kTwo, Act::MoveOne},
        {M, B, false, kOne, Act::FirstTwo},
        {E, M, true, kOne, Act::End},
        {E, S, true, kTwo, Act::MoveTwo},
        {E, E, true, kOne, Act::End},
        {E, E, false, kOne, Act::None},
        {E, B, true, kOne, Act::MoveOne},
        {E, B, false, kOne, Act::FirstTwo},
        {B, M, true, kOne, Act::MoveTwo},
        {B, S, false, kOne, Act::FirstOne},
        {B, E, true, kOne, Act::End},
        {B, E, false, kTwo, Act::FirstOne},
        {B, B, false, kOne, Act::FirstOne},
        {B, B, true, kTwo, Act::FirstOne},
        {M, C, true, kOne, Act::None},
        {C, B, false, kOne, Act::None},
    };
    for (const TwoTouchRow& row : rows) {
        SCOPED_TRACE(Name(row));
        // Clears what the row before left in the pool, as no logic step runs here to do it.
        MatchState::Current().inputPool = {};
        // The touch state is written straight into the entity, which spares each row the frames
        // that would lead up to it.
        entity.m_dInputEntityData.isTouching = row.touching;
        entity.m_dInputEntityData.currentPosition = row.stick;
        // The order of the AddTouch calls makes kOne the first finger and kTwo the second.
        script.Push(engine::InputFrame{}.AddTouch(0, row.one, At(kOne.x, kOne.y)).AddTouch(1, row.two, At(kTwo.x, kTwo.y)));
        engine::Input::Main().BeginFrame();
        entity.Update();
        EXPECT_EQ(WhatThePoolHolds(), row.expected);
    }
}

// The phase and the place of landing decide together. The count is read after both refused
// touches, so a start by either of them would fail the test.
TEST_F(InputTest, OnlyABeganPhaseInTheStartAreaTakesTheStick) {
    // Landing right of the start area and sliding into it never steers.
    Touch(P::Began, 0.6f, 0.3f);
    // This point lies inside the start area, so what keeps the stick free is where the finger
    // landed.
    Touch(P::Moved, 0.3f, 0.3f);
    Touch(P::Moved, 0.2f, 0.3f);
    // Nor does one landing in the top fifth.
    Touch(P::Ended, 0.2f, 0.3f);
    // The Ended before this closes the first gesture; x is now within the area and 0.85 is too
    // high by itself.
    Touch(P::Began, 0.2f, 0.85f);
    Touch(P::Moved, 0.2f, 0.3f);
    EXPECT_EQ(user.Count(MessageType::Msg_FirstTouchRock), 0);
    EXPECT_FALSE(MatchState::Current().player.rockPara.isRocking);
    // On the edges of the start area it does.
    Touch(P::Ended, 0.2f, 0.3f);
    // Both limits are inclusive. Scaling 0.8f by 512 changes just its exponent, so the height
    // comes back as exactly 0.8f and the edge is really hit.
    Touch(P::Began, 0.5f, 0.8f);
    EXPECT_EQ(user.Count(MessageType::Msg_FirstTouchRock), 1);
    EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking);
}

// Follows one touch from landing to lift, with frames that have no logic step at its start, as
// happens when rendering is faster than the logic.
TEST_F(InputTest, TheStickStartsAtRestOnItsFixedCentreAndEndsOnce) {
    // Moves reported before the first logic step of the touch are dropped.
    Touch(P::Began, 0.1f, 0.1f, 0);
    // No step runs in this frame, so the move and the landing wait in the pool together.
    Touch(P::Moved, 0.45f, 0.1f, 0);
    Touch(P::Stationary, 0.45f, 0.1f, 1);
    // A reference, so the later checks see the entity's current values.
    const InputEntityData& d = entity.m_dInputEntityData;
    EXPECT_TRUE(d.isTouching);
    // The centre is fixed: the finger landed at (0.1, 0.1), yet the stick starts from (0.2, 0.3).
    EXPECT_EQ(d.startPosition, Vector2(0.2f, 0.3f));
    EXPECT_EQ(d.currentPosition, Vector2(0.2f, 0.3f));
    EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking);
    // Stick and centre coincide in the first step, so the offset is zero and the footballer gets
    // no direction yet.
    EXPECT_FALSE(MatchState::Current().player.rockPara.rockSentive);
    // The next frame steers.
    Touch(P::Stationary, 0.45f, 0.1f);
    EXPECT_EQ(d.currentPosition, Vector2(0.45f, 0.1f));
    EXPECT_TRUE(MatchState::Current().player.rockPara.rockOut);
    // The lifted finger's Ended stays in the sample; it ends the touch once.
    Touch(P::Ended, 0.45f, 0.1f);
    // Two frames without a touch give a repeated end the chance to show up.
    NoTouch();
    NoTouch();
    // The phase still reads Ended here, so the phase alone must not trigger the end, or each of
    // these frames would send another.
    EXPECT_EQ(InputTouch::touchPhase1, P::Ended);
    EXPECT_EQ(user.Count(MessageType::Msg_EndTouchRock), 1);
    EXPECT_FALSE(MatchState::Current().player.rockPara.isRocking);
    EXPECT_TRUE(MatchState::Current().player.rockPara.rockOut) << "the end keeps rockOut";
}

// World angle is the screen angle, clockwise from up, less 90 degrees: up 0 becomes 270, right 90
// becomes 0, down 180 becomes 90, left 270 becomes 180. The small drags bracket the two radii,
// measured in screen widths: sensitive begins between 0.029 and 0.031, out between 0.031 and
// 0.061.
TEST_F(InputTest, ScreenAnglesBecomeWorldAnglesAndTheRadiiDecideSensitiveAndOut) {
    struct Drag {
        Vector2 offset;  // from the stick centre, screen fractions
        float worldAngle;
        bool sensitive;
        bool out;
    };
    // 0.05 of the height is 0.025 of the width on this screen.
    const Drag drags[] = {
        {{0.0f, 0.2f}, 270.0f, true, true},   {{0.1f, 0.0f}, 0.0f, true, true},
        {{0.0f, -0.2f}, 90.0f, true, true},   {{-0.1f, 0.0f}, 180.0f, true, true},
        {{0.029f, 0.0f}, 0.0f, false, false}, {{0.0f, 0.05f}, 270.0f, false, false},
        {{0.031f, 0.0f}, 0.0f, true, false},  {{0.061f, 0.0f}, 0.0f, true, true},
    };
    // The finger lands on the stick's centre, and all the drags belong to this one touch. The rows
    // that expect false come after rows that expect true, so each move has to work out both flags
    // afresh.
    Touch(P::Began, 0.2f, 0.3f);
    for (const Drag& drag : drags) {
        SCOPED_TRACE(std::to_string(drag.offset.x) + "," + std::to_string(drag.offset.y));
        Touch(P::Moved, 0.2f + drag.offset.x, 0.3f + drag.offset.y);
        EXPECT_NEAR(MatchState::Current().player.rockPara.angle, drag.worldAngle, 1e-3f);
        EXPECT_EQ(MatchState::Current().player.rockPara.rockSentive, drag.sensitive);
        EXPECT_EQ(MatchState::Current().player.rockPara.rockOut, drag.out);
    }
}

// A frame may be followed by no logic step, one or several. A click must reach the user once
// whatever the number, while a hold is repeated per step.
TEST_F(InputTest, OneShotFlagsGoToAFramesFirstStepWhileTheMoveAndTheHoldActInEvery) {
    for (const int steps : {0, 1, 3}) {
        SCOPED_TRACE(steps);
        // Also throws away the telegrams of the clean-up at the end of the pass before.
        user.received.clear();
        InputEntity::ButtonBClicked();
        InputEntity::ButtonAContinueTouched(0.5f);
        NoTouch(steps);
        EXPECT_EQ(user.Count(MessageType::Msg_ClickedB), steps > 0 ? 1 : 0);
        EXPECT_EQ(user.Count(MessageType::Msg_ButtonAContinuedTouched), steps);
        // A flag left by a frame without a step waits for the next step.
        EXPECT_EQ(MatchState::Current().inputPool.isButtonBClicked, steps == 0);
        // Ends the hold so that it does not run into the next pass. The step that follows also
        // uses up the B click left by the pass without steps.
        InputEntity::ButtonAFinishedTouched();
        NoTouch(1);
    }
    // The held stick is applied in every step: each step sets the record again.
    Touch(P::Began, 0.2f, 0.3f);
    Touch(P::Moved, 0.3f, 0.3f);
    // An angle the stick does not produce, so reading 0 afterwards shows that steps with no new
    // touch event wrote the record again from the held stick.
    MatchState::Current().player.rockPara.angle = -1.0f;
    NoTouch(3);
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 0.0f, 1e-3f);
}

// Everything from press to release falls before a single logic step, so the pool has to keep it
// all and the hand-over has to put it in order.
TEST_F(InputTest, ReleaseSendsTheEndThenTheClickWithTheHoldInOneStep) {
    InputEntity::ButtonAFirstTouched();
    // Each call replaces the hold time, so ten calls leave one value, 0.04 * 10 = 0.4, and lead to
    // one held telegram.
    for (int frame = 1; frame <= 10; ++frame) InputEntity::ButtonAContinueTouched(0.04f * frame);
    InputEntity::ButtonAFinishedTouched();
    InputEntity::ButtonAClicked(0.4f);
    NoTouch(1);
    // The whole list is compared, which fixes both the order and the absence of other telegrams.
    // It is an ASSERT because the lines below index into the list.
    ASSERT_EQ(user.Kinds(), (std::vector<MessageType>{MessageType::Msg_ButtonAFirstTouched,
                                                       MessageType::Msg_ButtonAContinuedTouched,
                                                       MessageType::Msg_ButtonAEndedTouched, MessageType::Msg_ClickedA}));
    // The pointer is null for a telegram without a time, hence the check before it is read.
    ASSERT_NE(user.received[1].ExtraFloat(), nullptr);
    EXPECT_NEAR(*user.received[1].ExtraFloat(), 0.4f, 1e-5f);
    ASSERT_NE(user.received[3].ExtraFloat(), nullptr);
    EXPECT_NEAR(*user.received[3].ExtraFloat(), 0.4f, 1e-5f);
    // The release cleared the hold: no more held telegrams.
    NoTouch(2);
    EXPECT_EQ(user.Count(MessageType::Msg_ButtonAContinuedTouched), 1);
}

// This state notes that the screen was touched and passes nothing to the user-control entity.
TEST_F(InputTest, TheStartStateOnlyNoticesANewTouch) {
    // A second entity beside the fixture's; both work on the one pool in the current match state.
    InputEntity waiting(InputEntityStates::GetInputState::GetInstance(), &user);
    MatchState::Current().inputPool.hasTouched = true;
    // Changing to the state it is already in still runs Enter, which is what clears the flag set
    // above.
    waiting.ChangeStatesFSM(InputEntityStates::GetInputState::GetInstance());
    EXPECT_FALSE(InputEntity::GetTouched()) << "entering clears it";
    // Outside the stick's start area on purpose: a touch anywhere near the corner counts here too.
    script.Push(engine::InputFrame{}.AddTouch(0, P::Began, At(0.9f, 0.9f)));
    engine::Input::Main().BeginFrame();
    waiting.Update();
    waiting.MyUpdate();
    EXPECT_TRUE(InputEntity::GetTouched());
    EXPECT_FALSE(MatchState::Current().inputPool.isFirstTouchTheRock);
    EXPECT_TRUE(user.received.empty());
}

TEST_F(InputTest, APauseReturnsToTheInputStateItLeft) {
    using namespace InputEntityStates;
    // The pad state is entered again: a fresh touch, and a hold whose release can no longer come
    // is dropped.
    Touch(P::Began, 0.2f, 0.3f);
    // A hold in progress when the pause comes; its release would happen unseen.
    InputEntity::ButtonAContinueTouched(0.2f);
    entity.PauseInput();
    EXPECT_TRUE(entity.GetFSM()->IsInState(EmptyState::GetInstance()));
    // The finger is lifted during the pause, with no logic step to hand anything over.
    Touch(P::Ended, 0.2f, 0.3f, 0);
    // Written directly to the pool, standing for a stale move that the resumed state must not act
    // on.
    InputEntity::MoveTouchTheRock({0.3f, 0.3f});
    entity.ResumeFromPause();
    EXPECT_TRUE(entity.GetFSM()->IsInState(DoubleTouchState::GetInstance()));
    EXPECT_FALSE(MatchState::Current().inputPool.isMoveTouchTheRock);
    // The lift made during the pause is not reported afterwards either.
    EXPECT_FALSE(MatchState::Current().inputPool.isEndTouchTheRock);
    EXPECT_FALSE(MatchState::Current().inputPool.isButtonAContinueTouched);

    // The other states come back without their Enter: a touch already seen survives.
    entity.ChangeStatesFSM(GetInputState::GetInstance());
    // Entering this state clears the flag, so finding it still set after the resume shows that
    // Enter did not run.
    MatchState::Current().inputPool.hasTouched = true;
    entity.PauseInput();
    entity.ResumeFromPause();
    EXPECT_TRUE(entity.GetFSM()->IsInState(GetInputState::GetInstance()));
    EXPECT_TRUE(MatchState::Current().inputPool.hasTouched);

    entity.ChangeStatesFSM(PenaltyState::GetInstance());
    entity.PauseInput();
    // By now the current state is EmptyState. If this call saved it as the state to return to, the
    // resume would leave the input dead.
    entity.PauseInput();
    entity.ResumeFromPause();
    EXPECT_TRUE(entity.GetFSM()->IsInState(PenaltyState::GetInstance())) << "a second pause keeps the first's state";
}

// The button flags live in the match state's pool and not in the entity's data, so putting the
// data back does not rewind them; the hold is dropped as a separate act.
TEST_F(InputTest, PuttingASnapshotBackDropsAHoldAndKeepsTheOtherFlags) {
    // Taken while the fixture's pad state is active, which is the state expected back below.
    const InputEntityData snapshot = entity.m_dInputEntityData.Snapshot();
    entity.ChangeStatesFSM(InputEntityStates::EmptyState::GetInstance());
    InputEntity::ButtonAContinueTouched(0.3f);
    InputEntity::ButtonBClicked();
    entity.m_dInputEntityData = snapshot;
    // Has to follow the assignment, since it works from the data just copied in.
    entity.m_dInputEntityData.ResumeStateAndStaticData();
    EXPECT_TRUE(entity.GetFSM()->IsInState(InputEntityStates::DoubleTouchState::GetInstance()));
    EXPECT_FALSE(MatchState::Current().inputPool.isButtonAContinueTouched);
    EXPECT_TRUE(MatchState::Current().inputPool.isButtonBClicked);
}

// TV mode: the remote is read into its pool each frame before the input entity runs.
class TvInputTest : public InputTest {
protected:
    // The base class builds the entity before TV mode is switched on, so the pad state is entered
    // again here, with the mode set and the remote's pool empty.
    TvInputTest() {
        AndroidZandorInteract::IsTVModeGame = true;
        InputJoystickPool::ClearInputPool();
        entity.ChangeStatesFSM(InputEntityStates::DoubleTouchState::GetInstance());
    }
    // The mode and the remote's pool are static and outlive the test, so they are put back for
    // whichever test runs next.
    ~TvInputTest() override {
        AndroidZandorInteract::IsTVModeGame = false;
        InputJoystickPool::ClearInputPool();
    }
    // One frame with one logic step. The order is fixed: sample the input, read it into the
    // remote's pool, let the entity turn that into pool flags, then hand them over.
    void Remote(const engine::InputFrame& frame) {
        script.Push(frame);
        engine::Input::Main().BeginFrame();
        InputJoystickManager::ReadInput(engine::Input::Main());
        entity.Update();
        entity.MyUpdate();
    }
    static engine::InputFrame StickAt(float horizontal) {
        engine::InputFrame frame;
        frame.horizontal = horizontal;
        return frame;
    }
};

// The values 0.2 and 0.24 stay below the threshold and 0.3 passes it, for starting and for ending
// alike.
TEST_F(TvInputTest, TheStickPastAQuarterStartsTheJoystickAndBelowEndsIt) {
    Remote(StickAt(0.2f));
    EXPECT_EQ(user.Count(MessageType::Msg_FirstTouchRock), 0);
    Remote(StickAt(0.3f));
    EXPECT_EQ(user.Count(MessageType::Msg_FirstTouchRock), 1);
    EXPECT_FALSE(MatchState::Current().player.rockPara.rockSentive) << "the stick starts at rest";
    // The frame that starts the stick leaves it at rest, so a second one is needed before an angle
    // can be checked.
    Remote(StickAt(0.9f));
    EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking);
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 0.0f, 1e-3f) << "pushed right runs toward +z";
    EXPECT_EQ(user.Count(MessageType::Msg_EndTouchRock), 0);
    Remote(StickAt(0.24f));
    EXPECT_EQ(user.Count(MessageType::Msg_EndTouchRock), 1);
    EXPECT_FALSE(MatchState::Current().player.rockPara.isRocking);
}

// The click of A comes with the release, since its strength is the length of the hold: ten frames
// of 0.04 s make 0.4.
TEST_F(TvInputTest, KHeldTenFramesThenReleasedEndsTheHoldThenClicksWithItsTime) {
    for (int frame = 0; frame < 10; ++frame) Remote(engine::InputFrame{}.HoldKey(engine::KeyCode::K));
    // Drops the press and the held telegrams, so the list below holds the release frame alone.
    user.received.clear();
    Remote(engine::InputFrame{});
    ASSERT_EQ(user.Kinds(), (std::vector<MessageType>{MessageType::Msg_ButtonAContinuedTouched,
                                                       MessageType::Msg_ButtonAEndedTouched, MessageType::Msg_ClickedA}));
    ASSERT_NE(user.received[2].ExtraFloat(), nullptr);
    EXPECT_NEAR(*user.received[2].ExtraFloat(), 0.4f, 1e-5f);
    // B is a click of its own.
    Remote(engine::InputFrame{}.HoldKey(engine::KeyCode::L));
    // Unlike A, B clicks in the frame the key goes down, without waiting for a release.
    EXPECT_EQ(user.Count(MessageType::Msg_ClickedB), 1);
}

}  // namespace

// Outside TV mode the input entity reads the keys and game pads itself; on a TV box the shell's
// manager does, before the entity runs.
class KeysInputTest : public TvInputTest {
protected:
    // Runs after the TV fixture's constructor, so the remote's pool is already cleared and just
    // the mode is turned back.
    KeysInputTest() { AndroidZandorInteract::IsTVModeGame = false; }

    // Reads the remote here in TV mode alone; otherwise the entity's own Update does it, so a test
    // can switch the mode and keep the same calls.
    void Keys(const engine::InputFrame& frame, int steps = 1) {
        script.Push(frame);
        engine::Input::Main().BeginFrame();
        if (AndroidZandorInteract::IsTVModeGame) InputJoystickManager::ReadInput(engine::Input::Main());
        entity.Update();
        for (int i = 0; i < steps; ++i) entity.MyUpdate();
    }
    static engine::InputFrame Stick(float horizontal, float vertical = 0.0f) {
        engine::InputFrame frame;
        frame.horizontal = horizontal;
        frame.vertical = vertical;
        return frame;
    }
    // Keys and a finger in the same frame, to see which of them gets the stick; the position is in
    // screen fractions.
    static engine::InputFrame StickAndFinger(float horizontal, P phase, Vector2 at) {
        return Stick(horizontal).AddTouch(0, phase, At(at.x, at.y));
    }
    // Each telegram with its extra time (0 without one), and the stick record, frame by frame.
    std::vector<std::string> Heard() const {
        // Text makes two runs easy to compare and to read on failure; times are compared to six
        // decimals.
        std::vector<std::string> heard;
        for (const Telegram& t : user.received)
            heard.push_back(std::to_string(static_cast<int>(t.msg)) + "@" + std::to_string(t.ExtraFloat() ? *t.ExtraFloat() : 0.0f));
        return heard;
    }
};

// Plays the same frames in both modes and expects the same telegrams, in order and with the same
// times, and the same angle after each frame.
TEST_F(KeysInputTest, TheKeysAndPadsPlayThePadOutsideTvModeAsTheRemoteDoesOnATvBox) {
    // Indexed by the mode: 1 holds the TV pass, 0 the desktop one.
    std::vector<std::string> heard[2];
    std::vector<float> angles[2];
    for (const bool tv : {true, false}) {
        SCOPED_TRACE(tv ? "TV box" : "desktop");
        AndroidZandorInteract::IsTVModeGame = tv;
        user.received.clear();
        // Without this the second pass would start from the angle and flags the first one left,
        // and the recordings could differ or agree for the wrong reason.
        MatchState::Current().player.rockPara = {};
        entity.ChangeStatesFSM(InputEntityStates::DoubleTouchState::GetInstance());
        // Up and right, held while K is held ten frames; L; then the stick let go.
        for (int frame = 0; frame < 10; ++frame) {
            Keys(Stick(0.7f, -0.7f).HoldKey(engine::KeyCode::K));
            angles[tv].push_back(MatchState::Current().player.rockPara.angle);
        }
        // K is up while the stick stays pushed, so the click of A arrives without disturbing the
        // run.
        Keys(Stick(0.7f, -0.7f));
        Keys(Stick(0.7f, -0.7f).HoldKey(engine::KeyCode::L));
        Keys(Stick(0.0f));
        EXPECT_FALSE(MatchState::Current().player.rockPara.isRocking);
        heard[tv] = Heard();
    }
    EXPECT_EQ(heard[false], heard[true]);
    EXPECT_EQ(angles[false], angles[true]);
    // The telegrams are cleared at the start of each pass, so these counts are those of the
    // desktop pass, the last one.
    EXPECT_EQ(user.Count(MessageType::Msg_FirstTouchRock), 1);
    EXPECT_EQ(user.Count(MessageType::Msg_EndTouchRock), 1);
    EXPECT_EQ(user.Count(MessageType::Msg_ClickedB), 1);
    ASSERT_EQ(user.Count(MessageType::Msg_ClickedA), 1);
    for (const Telegram& t : user.received)
        if (t.msg == MessageType::Msg_ClickedA) EXPECT_NEAR(*t.ExtraFloat(), 0.4f, 1e-5f) << "ten frames of 0.04 s";
}

// The stick changes hands between keys and finger without an end in between, as an end would stop
// the footballer for a moment. The one end comes when neither holds it.
TEST_F(KeysInputTest, AFingerOnTheStickTakesItFromTheKeysAndEitherLettingGoHandsItToTheOther) {
    Keys(Stick(1.0f));
    // The first frame starts the stick at rest and this one steers.
    Keys(Stick(1.0f));
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 0.0f, 1e-3f) << "the keys run right";
    // A finger on the stick dragged up wins over the keys while it is down.
    Keys(StickAndFinger(1.0f, P::Began, {0.2f, 0.3f}));
    Keys(StickAndFinger(1.0f, P::Moved, {0.2f, 0.5f}));
    // Straight up from the centre by 0.2, while the keys still push right; 270 instead of 0 shows
    // who steers.
    Keys(StickAndFinger(1.0f, P::Stationary, {0.2f, 0.5f}));
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 270.0f, 1e-3f);
    // Lifted while the keys are held: they have the stick again, with no stop between.
    Keys(StickAndFinger(1.0f, P::Ended, {0.2f, 0.5f}));
    Keys(Stick(1.0f));
    EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking);
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 0.0f, 1e-3f);
    // Counted from the start of the test, so neither change of hands so far has sent an end.
    EXPECT_EQ(user.Count(MessageType::Msg_EndTouchRock), 0);
    // Keys let go while a finger steers leave it steering; its lift then ends the stick.
    Keys(StickAndFinger(1.0f, P::Began, {0.2f, 0.3f}));
    // The keys are let go in the very frame in which the finger moves.
    Keys(StickAndFinger(0.0f, P::Moved, {0.2f, 0.5f}));
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 270.0f, 1e-3f);
    Keys(StickAndFinger(0.0f, P::Ended, {0.2f, 0.5f}));
    Keys(Stick(0.0f));
    EXPECT_FALSE(MatchState::Current().player.rockPara.isRocking);
    // Still the total for the whole test: one end for the whole run of changes.
    EXPECT_EQ(user.Count(MessageType::Msg_EndTouchRock), 1);
}

// A finger at x 0.8 lands right of the stick's start area, so neither its drag nor its lift may
// affect the stick. The single first touch at the end shows that the keys held it throughout.
TEST_F(KeysInputTest, AFingerOnTheButtonsLeavesTheStickToTheKeys) {
    Keys(Stick(-1.0f));
    Keys(StickAndFinger(-1.0f, P::Began, {0.8f, 0.2f}));
    Keys(StickAndFinger(-1.0f, P::Moved, {0.85f, 0.25f}));
    EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking);
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 180.0f, 1e-3f) << "the keys run left";
    Keys(StickAndFinger(-1.0f, P::Ended, {0.85f, 0.25f}));
    Keys(Stick(-1.0f));
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 180.0f, 1e-3f);
    EXPECT_EQ(user.Count(MessageType::Msg_FirstTouchRock), 1);
}

// Lifted and put down again before the next logic step: the new touch steers, it is not ended
// with the one before.
TEST_F(KeysInputTest, ATouchThatFollowsAnotherWithinOneStepSteers) {
    Touch(P::Began, 0.2f, 0.3f);
    // No logic step here or in the next frame, so the old touch's end and the new touch's start
    // wait in the pool for the same hand-over.
    Touch(P::Ended, 0.2f, 0.3f, 0);
    Touch(P::Began, 0.2f, 0.3f, 0);
    Touch(P::Moved, 0.3f, 0.3f);
    EXPECT_TRUE(entity.m_dInputEntityData.isTouching);
    EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking);
    // The first step of a touch rests on the centre; this frame applies the offset of 0.1 to the
    // right, angle 0.
    Touch(P::Stationary, 0.3f, 0.3f);
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 0.0f, 1e-3f);
}

// K takes the place of a touch in both states. For a penalty it also marks the shot as made by
// remote, so that the aim comes from the stick and not from a swipe.
TEST_F(KeysInputTest, KSkipsAWaitAndTakesAPenaltyWithTheSticksAim) {
    using namespace InputEntityStates;
    entity.ChangeStatesFSM(GetInputState::GetInstance());
    Keys(engine::InputFrame{}.HoldKey(engine::KeyCode::K));
    EXPECT_TRUE(InputEntity::GetTouched());

    const InputEntityData& d = entity.m_dInputEntityData;
    entity.ChangeStatesFSM(PenaltyState::GetInstance());
    Keys(Stick(0.5f));
    // The stick stays pushed while K goes down, because the aim has to be there when the penalty
    // is taken.
    Keys(Stick(0.5f).HoldKey(engine::KeyCode::K));
    EXPECT_TRUE(InputEntity::GetTouched());
    EXPECT_TRUE(d.penaltyByRemote);
    EXPECT_TRUE(MatchState::Current().player.rockPara.isRocking) << "the stick aims";
    // A swipe is read as a swipe.
    entity.ChangeStatesFSM(PenaltyState::GetInstance());
    // A swipe straight up in three frames, which leaves three points in the trail. The remote mark
    // from the penalty before must be gone as well.
    Touch(P::Began, 0.5f, 0.2f);
    Touch(P::Moved, 0.5f, 0.5f);
    Touch(P::Ended, 0.5f, 0.8f);
    EXPECT_TRUE(InputEntity::GetTouched());
    EXPECT_FALSE(d.penaltyByRemote);
    EXPECT_EQ(d.theTrailTouchList.size(), 3u);
}
