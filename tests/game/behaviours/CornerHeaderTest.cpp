// The corner's receiver at the ball: a cross that never comes up to his head, and the header's
// contact live and in a replay, with the defending keeper answering a made header.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/behaviours/common/CornerStates.h"
#include "game/behaviours/goalkeeper/GoalKeeper.h"
#include "game/behaviours/goalkeeper/GoalKeeperStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/replay/SaveDataRelativeToBody.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector3;
using Catch = CatchBallCommonStates;

class CornerHeaderTest : public PhaseTest {
protected:
    // Open play with red's centre forward in front of blue's goal (at z < 0), told the corner is
    // crossed to him.
    MyPlayerBase& CrossedTo() {
        pitch->ChangePitchState(pitch_state::GamePlaying);
        RunFrames(1);
        MyPlayerBase& header = *Red().GetMembers()[9];
        header.Body()->SetToDestation({0.0f, 0.0f, -42.0f});
        header.Body()->SetCurrentRunMode(run_mode::Idle, Vector3::zero());
        Keeper().Body()->SetToDestation({0.0f, 0.0f, -51.5f});
        SoccerTeam::SendToPlayer(&header, MessageType::Msg_GameCorenerReceiveBall, 0);
        return header;
    }
    GoalKeeper& Keeper() { return *static_cast<GoalKeeper*>(Blue().GetMembers().front()); }
    static State<MyPlayerBase>* SubState(const MyPlayerBase& player) {
        return player.m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState();
    }
    static Vector3 HeadPoint(const MyPlayerBase& player) {
        engine::Object* head = player.m_dMyPlayerBaseData.HeadPoint;
        return head != nullptr ? head->GetTransform().Position() : player.Pos();
    }
    void BallAt(const Vector3& at, const Vector3& velocity) {
        pitch->Ball()->SetPosition(at);
        pitch->Ball()->SetVelocity(velocity);
    }
};

// A ball rolling along the ground never comes up to head height: at his first step he gives up,
// at the next he is back in his open-play state, and the ball rolls on untouched.
TEST_F(CornerHeaderTest, ACrossThatNeverReachesHeadHeightIsLeftToRollOn) {
    MyPlayerBase& header = CrossedTo();
    ASSERT_EQ(SubState(header), CommonGameCornerServeReceiveBall::GetInstance());
    BallAt({12.0f, pitch->Ball()->BRadius(), -42.0f}, {-9.0f, 0.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(header.m_dMyPlayerBaseData.catchBallCommonStatesCurrentState, Catch::finishCatchBall);
    RunFrames(1);
    EXPECT_NE(SubState(header), CommonGameCornerServeReceiveBall::GetInstance());
    const Vector3 rolling = pitch->Ball()->GetVelocity();
    EXPECT_LT(rolling.x, -8.0f);
    EXPECT_NEAR(rolling.z, 0.0f, 1e-3f);
}

// The contact, at the end of the header clip: live it is the head point within 1 m of the ball,
// and is recorded; in a replay the recorded answer holds wherever the ball is. A made header
// heads the ball at blue's goal, makes red the side in control and tells everyone of the shot,
// so blue's keeper answers it with his save, and is one red shot on target among the match's
// events; a failed one touches nothing.
TEST_F(CornerHeaderTest, TheHeadersContactIsMeasuredLiveAndReadBackInAReplay) {
    struct Case {
        const char* name;
        bool replay;
        bool recorded;
        bool ballAtHead;
        bool made;
    };
    for (const Case& c : {Case{"live, at the head", false, false, true, true},
                          Case{"live, 3 m off", false, false, false, false},
                          Case{"replay, recorded made, 3 m off", true, true, false, true},
                          Case{"replay, recorded failed, at the head", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        Reload();
        MyPlayerBase& header = CrossedTo();
        RunFrames(1);
        ASSERT_EQ(SubState(header), CommonGameCornerServeReceiveBall::GetInstance());
        MyPlayerBaseData& d = header.m_dMyPlayerBaseData;
        d.catchBallCommonStatesCurrentState = Catch::playAnimaition;
        d.timeRegulatorCommonStates.ResetPeriodTime(0.0f);
        const Vector3 incoming{-12.0f, 0.5f, 0.0f};
        BallAt(HeadPoint(header) + (c.ballAtHead ? Vector3::zero() : Vector3{0.0f, 0.0f, 3.0f}), incoming);
        Match().m_pCurrentControlTeam = team_color::blue;
        State<GoalKeeper>* keeperBefore = Keeper().GetFSM()->GetCurrentState();

        std::vector<MatchEvent> shots;
        MatchEventLog::Listen([&shots](const MatchEvent& event) {
            if (event.kind == "shot") shots.push_back(event);
        });
        SoccerPitch::enablePlayingBack = true;
        const int recordedBefore = MatchState::Current().body.m_dDataRelativeToBody.Length();
        if (c.replay) {
            SaveDataRelativeToBody::AddBoolDataRelativeToBody(MatchState::Current(), c.recorded);
            MatchState::Current().body.m_dBoolDataRelativeToBodyIndex = recordedBefore;
            MatchState::Current().pitchReplay.isPlayingBack = true;
        }
        CommonGameCornerServeReceiveBall::GetInstance()->Execute(&header);
        const int recordedAfter = MatchState::Current().body.m_dDataRelativeToBody.Length();
        MatchState::Current().pitchReplay.isPlayingBack = false;
        SoccerPitch::enablePlayingBack = false;
        MatchEventLog::Listen(nullptr);

        ASSERT_EQ(shots.size(), c.made ? 1u : 0u);
        if (c.made) {
            const auto& fields = shots.front().fields;
            EXPECT_EQ(fields.front(), (std::pair<std::string, MatchEvent::Value>{"side", std::string("red")}));
            for (const auto& [field, value] : fields) {
                if (field == "on_target") {
                    EXPECT_EQ(std::get<int>(value), 1);
                }
            }
        }
        EXPECT_EQ(d.catchBallCommonStatesCurrentState, Catch::playRestAnimation);
        // Live the contact is recorded; a replay records nothing more.
        EXPECT_EQ(recordedAfter, recordedBefore + 1);
        if (!c.replay) {
            EXPECT_EQ(MatchState::Current().body.m_dDataRelativeToBody.At(recordedBefore)->isClose, c.made);
        }
        const Vector3 ball = pitch->Ball()->GetVelocity();
        if (c.made) {
            EXPECT_LT(ball.z, -5.0f);
            EXPECT_EQ(Match().m_pCurrentControlTeam, team_color::red);
            // He chose his save from the shot (or went after a ball he could not meet).
            EXPECT_TRUE(Keeper().GetFSM()->IsPreState(GoalKeeperStates::GK_CommonPushOrPickBall::GetInstance()));
        } else {
            EXPECT_EQ(ball, incoming);
            EXPECT_EQ(Match().m_pCurrentControlTeam, team_color::blue);
            EXPECT_EQ(Keeper().GetFSM()->GetCurrentState(), keeperBefore);
        }
    }
}

}  // namespace
