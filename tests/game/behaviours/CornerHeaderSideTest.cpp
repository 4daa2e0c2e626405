// The side a corner's header is made with and the way he faces: by the end his side defends and
// the touchline the cross comes from, for the computer's receiver and the user's alike.
#include <gtest/gtest.h>

#include "game/behaviours/common/CornerHeader.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/FlexibleTimeController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;

// Checks how a corner's header is set up, by running CornerHeader::Begin on four pairings of
// region flag and ball side. Scratch owns the values, its Work() lends them out as one
// CornerHeader::Work, and the test reads back from Scratch what Begin wrote through it. The ball
// has to be placed before Begin, which is not handed its position.
struct Scratch {
    CatchBallCommonStates phase = CatchBallCommonStates::finishCatchBall;
    FlexibleTimeController timer;
    FlexibleTimeController rePredict;
    bool reachable = false;
    float waitTime = 0.0f;
    float ballReachTime = 0.0f;
    Vector3 ballReachPos;
    Vector3 runTo;
    Vector3 moveOffset;
    WitchSide side = WitchSide::right;
    float facing = 0.0f;
    animation_type clip = animation_type::Run_idle;
    float reachAniTime = 0.0f;
    float afterAniTime = 0.0f;
    Vector3 aniOffset;
    engine::Object* headPoint = nullptr;

    // The initialiser is positional, so its order must match the members of CornerHeader::Work.
    // The Scratch must outlive the result, which writes back into it.
    CornerHeader::Work Work() {
        return {phase, timer, rePredict, reachable, waitTime, ballReachTime, ballReachPos, runTo,
                moveOffset, side, facing, clip, reachAniTime, afterAniTime, aniOffset, headPoint};
    }
};

class CornerHeaderSideTest : public MatchTest {};

TEST_F(CornerHeaderSideTest, TheSideFollowsTheDefendedEndAndTheCrossesTouchline) {
    SoccerPitch* pitch = LoadMatch();
    ASSERT_NE(pitch, nullptr);
    struct Case {
        bool rightRegion;
        float ballX;
        WitchSide side;
        float facing;
    };
    // Facing follows ball x alone: -20 gives 270 and 20 gives 90. The side also depends on the
    // region: at x -20 it is left with the flag true and right with it false.
    for (const Case& c : {Case{true, -20.0f, WitchSide::left, 270.0f}, Case{true, 20.0f, WitchSide::right, 90.0f},
                          Case{false, -20.0f, WitchSide::right, 270.0f}, Case{false, 20.0f, WitchSide::left, 90.0f}}) {
        SCOPED_TRACE(testing::Message() << "right region " << c.rightRegion << ", ball x " << c.ballX);
        HoldBallAt(*pitch, {c.ballX, 3.0f, -40.0f});
        const Player& body = *pitch->GetRedTeam()->GetMembers()[9]->Body();
        // A fresh Scratch for each case keeps one result from passing for the next. Its phase
        // starts as finishCatchBall and its clip as Run_idle, so the checks on those two fail if
        // Begin leaves them alone.
        Scratch s;
        CornerHeader::Work work = s.Work();
        CornerHeader::Begin(work, c.rightRegion, body);
        const bool left = c.side == WitchSide::left;
        EXPECT_EQ(s.phase, CatchBallCommonStates::initState);
        EXPECT_EQ(s.side, c.side);
        EXPECT_EQ(s.facing, c.facing);
        EXPECT_EQ(s.clip, left ? animation_type::HeadKick_touQiuLeft : animation_type::HeadKick_touQiuRight);
        EXPECT_EQ(s.headPoint, left ? body.headLeftPoint : body.headRightPoint);
    }
}

}  // namespace
