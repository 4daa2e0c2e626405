// The user's footballer without the ball: running with the stick, switching, winning the ball by
// contact, and staying near the pitch.
#include <cmath>
#include <string>
#include <vector>

#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "tests/game/control/ControlSceneFixture.h"

namespace {

using engine::Vector3;
using namespace MyControlPlayerStates;

// The world angle is 270 degrees past the stick's screen angle, so a push of 0 degrees must give
// 270, which points along minus x. The 0.3 allowed in z tells a straight run from a slanted one.
TEST_F(ControlSceneTest, TheStickPushedUpRunsTheFootballerTowardMinusX) {
    HoldBallAt(*pitch, {20.0f, 0.1f, 40.0f});
    Player& body = Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunWithoutBall::GetInstance());
    PushStick(0.0f);
    Step(50);
    EXPECT_NEAR(MatchState::Current().player.rockPara.angle, 270.0f, 1e-3f);
    EXPECT_LT(body.Pos().x, -1.0f);
    EXPECT_LT(std::fabs(body.Pos().z), 0.3f);
    EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
}

TEST_F(ControlSceneTest, AHandsControlToTheTeamsNextControlPlayer) {
    HoldBallAt(*pitch, {5.0f, 0.1f, 5.0f});
    Take(9, {0.0f, 0.0f, 0.0f}, 0.0f, RunWithoutBall::GetInstance());
    MyPlayerBase* next = Blue().GetNextControlPlayer(Member(9));
    ASSERT_NE(next, nullptr);
    InputEntity::ButtonAClicked(0.1f);
    Step();
    EXPECT_EQ(User().ControlledPlayer(), next->Body());
    EXPECT_TRUE(InState(RunWithoutBall::GetInstance()));
}

TEST_F(ControlSceneTest, WithTheStickReleasedAFarBallSwitchesAtTheThreeSecondCheck) {
    struct Case {
        float along;  // metres from him toward the opponents' goal
        bool switches;
    };
    // The four distances bracket two limits: ahead of him 9 m is still near and 12 m is far, while
    // behind him 7 m is near and 9 m already far. The same 9 m therefore gives opposite results on
    // the two sides.
    for (const Case c : {Case{9.0f, false}, Case{-9.0f, true}, Case{12.0f, true}, Case{-7.0f, false}}) {
        SCOPED_TRACE(c.along);
        const Vector3 at{5.0f, 0.0f, 0.0f};
        HoldBallAt(*pitch, at + Forward() * c.along + Vector3{0.0f, 0.1f, 0.0f});
        Player& body = Take(9, at, 0.0f, RunWithoutBall::GetInstance());
        User().GetFSM()->ChangeState(RunWithoutBall::GetInstance());
        // A step is a fiftieth of a second, so 149 of them reach 2.98 s and the two after them
        // 3.02 s, one on each side of the check.
        Step(149);
        EXPECT_EQ(User().ControlledPlayer(), &body) << "not before 3 s";
        Step(2);
        EXPECT_EQ(User().ControlledPlayer() != &body, c.switches);
        // A case that switched leaves a team-mate under control, so the footballer is handed back
        // before the next case.
        User().SetControlPlayer(&body, RunWithoutBall::GetInstance());
    }
}

TEST_F(ControlSceneTest, TheFootballerNeverGoesMoreThanAMetreBeyondALine) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    const float right = GameRegion::pitchRightTop.x;
    const float top = GameRegion::pitchRightTop.z;
    Player& body = Take(9, {right + 3.0f, 0.0f, top + 4.0f}, 0.0f, RunWithoutBall::GetInstance());
    // One step takes him from 3 m and 4 m outside to 1 m outside on both axes, so the limit acts
    // on his position at once and does not wait for him to run back.
    Step();
    EXPECT_FLOAT_EQ(body.Pos().x, right + 1.0f);
    EXPECT_FLOAT_EQ(body.Pos().z, top + 1.0f);
    // Running on outward keeps him there.
    PushStick(90.0f);
    // A push of 90 degrees is world angle 360, along plus z, so it is the top line he presses
    // against; the 1e-4 there absorbs rounding.
    Step(40);
    EXPECT_LE(body.Pos().x, right + 1.0f);
    EXPECT_LE(body.Pos().z, top + 1.0f + 1e-4f);
}

TEST_F(ControlSceneTest, RunningIntoALooseBallWinsItAndPlaysItOn) {
    struct Case {
        float z;  // where he stands, running toward +z
        float ballSpeed;
    };
    const float top = GameRegion::pitchRightTop.z;
    // In midfield the ball is played on at 6, but from 4 m short of the top line at only 3.
    for (const Case c : {Case{0.0f, 6.0f}, Case{top - 4.0f, 3.0f}}) {
        SCOPED_TRACE(c.z);
        // The first case ends with blue in control, and the ball is loose only when neither side
        // has it.
        Blue().LostControl();
        Red().LostControl();
        Player& body = Take(9, {0.0f, 0.0f, c.z}, 0.0f, RunWithoutBall::GetInstance());
        HoldBallAt(*pitch, {0.0f, 0.1f, c.z + 0.4f});
        PushStick(90.0f);
        Step();
        EXPECT_TRUE(InState(RunWithBall::GetInstance()));
        EXPECT_NEAR(pitch->Ball()->GetVelocity().z, c.ballSpeed, 0.05f);
        EXPECT_TRUE(Blue().InControl());
        EXPECT_FALSE(Red().InControl());
        EXPECT_EQ(User().ControlledPlayer(), &body);
        EXPECT_TRUE(EventsOf("tackle").empty());
        ReleaseStick();
        Step();
    }
}

TEST_F(ControlSceneTest, RunningIntoTheBallOfARedCarrierAwayFromItWinsIt) {
    const Vector3 at{25.0f, 0.0f, 20.0f};
    Player& body = Take(9, at, 0.0f, RunWithoutBall::GetInstance());
    HoldBallAt(*pitch, at + Vector3{0.0f, 0.1f, 0.4f});
    MyPlayerBase* carrier = Red().GetMembers()[9];
    // The ball lies 0.4 m from the user's footballer and the carrier stands 3.5 m away, which
    // leaves the carrier 3.1 m from the ball he controls.
    carrier->Body()->SetPosition(at + Vector3{0.0f, 0.0f, 3.5f});
    Red().CalculateClosestPlayerToBall();
    Red().SetControllingPlayer(carrier);
    PushStick(90.0f);
    Step();
    EXPECT_TRUE(InState(RunWithBall::GetInstance()));
    EXPECT_TRUE(Blue().InControl());
    EXPECT_FALSE(Red().InControl());
    EXPECT_EQ(User().ControlledPlayer(), &body);
    // A standing tackle won, among the match's events; a loose ball won by contact is none.
    const std::vector<MatchEvent> tackles = EventsOf("tackle");
    ASSERT_EQ(tackles.size(), 1u);
    EXPECT_EQ(FieldOf<int>(tackles[0], "tackler"), IdOf(Member(9)));
    EXPECT_EQ(FieldOf<std::string>(tackles[0], "kind"), "standing");
    EXPECT_EQ(FieldOf<std::string>(tackles[0], "outcome"), "won");
}

}  // namespace
