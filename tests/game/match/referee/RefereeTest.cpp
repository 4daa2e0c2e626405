/*
 * Checks how the three match officials answer telegrams: the state they enter, the signal they
 * hold up, the spot they run to and the clip they play. Telegrams are handed straight to an
 * official, so his reaction can be read as soon as the call returns, while anything that takes
 * time is awaited on the logic clock. Bodies moved by a test must be saved with SavePlayerRealPos
 * before frames run, because each frame puts the saved positions back. The officials keep their
 * state between the cases of one test, and some cases build on the one before.
 */
#include "game/match/pitch/MatchState.h"
#include "game/match/referee/Referee.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/referee/RefereeStates.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

namespace {

using engine::Vector3;

class RefereeTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        // Open play sends the officials nothing.
        pitch->ChangePitchState(pitch_state::GamePlaying);
    }
    SoccerPitchData& Match() { return pitch->m_dSoccerPitchData; }
    // The cast is unchecked, so the body must be that of an official; a footballer's entity is not
    // a Referee.
    Referee& Official(Player* body) { return *static_cast<Referee*>(body->m_player); }
    Referee& Top() { return Official(Match().m_pLeftTopJudger); }
    Referee& Down() { return Official(Match().m_pRightDownJuder); }
    Referee& Main() { return Official(Match().m_pMainJuder); }
    // Goes past the dispatcher and returns the official's own answer to the telegram.
    bool Tell(Referee& official, MessageType msg) {
        return official.HandleMessage(Telegram(0.0f, 0, official.ID(), msg));
    }
    // Every footballer far from the assistants' touchlines, the blue one at slot `slot` at `at`;
    // kept as the logic positions, which each frame puts back before its steps.
    void StandEveryoneInTheMiddleBut(int slot, const Vector3& at) {
        for (SoccerTeam* team : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
            for (MyPlayerBase* member : team->GetMembers()) member->Body()->SetPosition({0.0f, 0.0f, 20.0f});
        }
        pitch->GetBlueTeam()->GetMembers()[static_cast<size_t>(slot)]->Body()->SetPosition(at);
        pitch->SavePlayerRealPos();
    }

    // Frames until `steps` logic steps have run.
    void RunSteps(int steps) {
        // The target lies half a step short of the last step, so rounding in the clock can neither
        // drop a step nor add one. With steps of 0.1 s, three steps aim at 0.25 s and the loop
        // ends at 0.3 s.
        const float until = MatchState::Current().clock.LogicTime + (static_cast<float>(steps) - 0.5f) * MatchState::Current().pitch.updateTime;
        while (MatchState::Current().clock.LogicTime < until) loop->RunFrame();
    }

    SoccerPitch* pitch = nullptr;
};

TEST_F(RefereeTest, TheOfficialsAreBuiltAtTheirStartSpotsAndTheMainRefereeIsHidden) {
    EXPECT_EQ(Match().m_pLeftTopJudger->Pos(), Vector3(-35.0f, 0.0f, -31.0f));
    EXPECT_EQ(Match().m_pRightDownJuder->Pos(), Vector3(35.0f, 0.0f, 30.0f));
    EXPECT_TRUE(Main().GetFSM()->IsInState(RefereeStates::GameStartState::GetInstance()));
    // He already has his starting state, but his object stays inactive.
    EXPECT_FALSE(Match().m_pMainJuder->Owner().ActiveSelf());
    EXPECT_EQ(Top().Role(), PlayerRole::top_referee);
}

TEST_F(RefereeTest, ThePitchsTelegramsChangeTheOfficialsState) {
    struct Case {
        Player* official;
        MessageType msg;
        const State<Referee>* next;
        bool answer;
    };
    // The cases run in order on the same officials. The main referee does not react to the serve
    // and keeps his first state. The answer does not tell whether the state changed: offside, out
    // of bounds and the corner all change it and still answer false. The last case relies on the
    // one before, as waiting leaves the assistant in the corner state.
    for (const Case c : {Case{Match().m_pLeftTopJudger, MessageType::Msg_GameServe,
                              RefereeStates::TopLeftRefereeMoves::GetInstance(), true},
                         Case{Match().m_pRightDownJuder, MessageType::Msg_GameServe,
                              RefereeStates::DownRefereeMoves::GetInstance(), true},
                         Case{Match().m_pMainJuder, MessageType::Msg_GameServe,
                              RefereeStates::GameStartState::GetInstance(), false},
                         Case{Match().m_pMainJuder, MessageType::Msg_WalkToPitch,
                              RefereeStates::WalkToPitch::GetInstance(), true},
                         Case{Match().m_pLeftTopJudger, MessageType::Msg_HasOffside,
                              RefereeStates::Offside::GetInstance(), false},
                         Case{Match().m_pLeftTopJudger, MessageType::Msg_RefereeOutOfBounds,
                              RefereeStates::OutOfBounds::GetInstance(), false},
                         Case{Match().m_pRightDownJuder, MessageType::Msg_RefereeCornerBall,
                              RefereeStates::CornerBall::GetInstance(), false},
                         Case{Match().m_pRightDownJuder, MessageType::Msg_Wait,
                              RefereeStates::CornerBall::GetInstance(), false}}) {
        Referee& official = Official(c.official);
        EXPECT_EQ(Tell(official, c.msg), c.answer) << static_cast<int>(c.msg);
        EXPECT_EQ(official.GetFSM()->GetCurrentState(), c.next) << static_cast<int>(c.msg);
    }
}

// Each signal shows its own object of the body and hides the other two; Null hides all three.
TEST_F(RefereeTest, AnOfficialHoldsUpOneSignalAtATime) {
    struct Case {
        ShowWhichTool tool;
        bool flag;
        bool yellow;
        bool red;
    };
    Player* body = Match().m_pLeftTopJudger;
    ASSERT_NE(body->refereeFlag, nullptr);
    // Each case starts with the signal of the one before still up, so a signal that failed to hide
    // its predecessor would show here.
    for (const Case c : {Case{ShowWhichTool::YellowCard, false, true, false},
                         Case{ShowWhichTool::Flag, true, false, false},
                         Case{ShowWhichTool::RedCard, false, false, true},
                         Case{ShowWhichTool::Null, false, false, false}}) {
        Top().ShowWhichTools(c.tool);
        EXPECT_EQ(body->refereeFlag->ActiveSelf(), c.flag) << static_cast<int>(c.tool);
        EXPECT_EQ(body->refereeCardYellow->ActiveSelf(), c.yellow) << static_cast<int>(c.tool);
        EXPECT_EQ(body->refereeCardRed->ActiveSelf(), c.red) << static_cast<int>(c.tool);
    }
}

// The top assistant runs along x = -35 level with the outfield footballer of the side defending
// his half who stands nearest its goal line, kept within his half, and 3 m short of anyone who
// stands strictly within 3 m of that point.
TEST_F(RefereeTest, AnAssistantKeepsLevelWithTheLastDefenderOfHisHalf) {
    StandEveryoneInTheMiddleBut(3, {5.0f, 0.0f, -40.0f});
    ASSERT_TRUE(Tell(Top(), MessageType::Msg_GameServe));
    // A reference to the live data, so the checks after later frames see the new target and not a
    // copy from now.
    const MyPlayerBaseData& top = Top().m_dMyPlayerBaseData;
    EXPECT_EQ(top.FollowTeam, pitch->GetBlueTeam());
    EXPECT_EQ(top.tempBallPos, Vector3(-35.0f, 0.0f, -40.0f));
    EXPECT_EQ(Match().m_pLeftTopJudger->GetCurrentRunMode(), run_mode::Arrive);

    struct Case {
        Vector3 lastDefender;
        Vector3 near;
        float targetZ;
    };
    // In the first case the last defender is at z = 10, beyond the halfway line, so the target
    // stops at 0. In the second somebody stands exactly 3 m from the target, which does not count
    // as near, and it stays at -20. In the third he is 2.9 m away, so the target moves to -22.9 -
    // 3 = -25.9.
    for (const Case c : {Case{{5.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 20.0f}, 0.0f},
                         Case{{5.0f, 0.0f, -20.0f}, {-35.0f, 0.0f, -23.0f}, -20.0f},
                         Case{{5.0f, 0.0f, -20.0f}, {-35.0f, 0.0f, -22.9f}, -25.9f}}) {
        StandEveryoneInTheMiddleBut(3, c.lastDefender);
        pitch->GetRedTeam()->GetMembers()[4]->Body()->SetPosition(c.near);
        // The helper saved the positions before this footballer was moved, so they have to be
        // saved again or the next frame would undo the move.
        pitch->SavePlayerRealPos();
        const float before = MatchState::Current().clock.LogicTime;
        while (MatchState::Current().clock.LogicTime < before + 0.21f) loop->RunFrame();
        EXPECT_FLOAT_EQ(top.tempBallPos.z, c.targetZ) << c.lastDefender.z << " " << c.near.z;
        EXPECT_EQ(top.tempBallPos.x, -35.0f);
    }
}

// The main referee goes to 3 m from the fouler on his own side (to the fouler himself when he
// stands on him), shows the card by the fouler's bookings and, once the fouled footballer has
// fallen, lets the restart go on; after 10 s he shows it wherever he is (from 97 m away he cannot
// have arrived).
TEST_F(RefereeTest, TheMainRefereeShowsTheCardByTheFoulersBookings) {
    struct Case {
        int bookings;
        Vector3 refereeAt;
        Vector3 target;
        bool red;
        // The least time the whole scene may take; the checks allow up to 0.3 s more.
        float longest;
    };
    MyPlayerBase* fouler = pitch->GetRedTeam()->GetMembers()[5];
    fouler->Body()->SetPosition({10.0f, 0.0f, 10.0f});
    Match().m_dFoulParameter.foulPlayer = fouler;
    // The three parts add up to 2.6 s, the time needed when the referee has no way to run.
    const float sequence = 0.3f + 0.6666667f + 1.6333333f;
    // One booking brings the yellow card, two the red. In the last case the referee starts at z =
    // -90, so his target is 3 m on that side of the fouler, at z = 7, and the least time becomes
    // 10 + 2.6 = 12.6 s.
    for (const Case c : {Case{1, {10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}, false, sequence},
                         Case{2, {10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}, true, sequence},
                         Case{1, {10.0f, 0.0f, -90.0f}, {10.0f, 0.0f, 7.0f}, false, 10.0f + sequence}}) {
        fouler->m_dMyPlayerBaseData.m_dPlayerDataStatistics.foulNumber = c.bookings;
        Match().m_pMainJuder->SetPosition(c.refereeAt);
        pitch->SavePlayerRealPos();
        // The round before left the tag set, and the wait below would end at once if it were not
        // cleared.
        Match().m_dFoulParameter.beginServeTag = false;
        const float told = MatchState::Current().clock.LogicTime;
        Tell(Main(), MessageType::Msg_RefereeUpCard);
        // A single step is enough for the referee to have chosen where to run.
        RunSteps(1);
        // The limit of 20 s turns a scene that never finishes into a failed check instead of an
        // endless loop.
        EXPECT_EQ(Main().m_dMyPlayerBaseData.runToDestination, c.target);
        while (!Match().m_dFoulParameter.beginServeTag && MatchState::Current().clock.LogicTime < told + 20.0f) loop->RunFrame();
        ASSERT_TRUE(Match().m_dFoulParameter.beginServeTag);
        EXPECT_GE(MatchState::Current().clock.LogicTime - told, c.longest);
        EXPECT_LE(MatchState::Current().clock.LogicTime - told, c.longest + 0.3f);
        EXPECT_EQ(Match().m_pMainJuder->refereeCardRed->ActiveSelf(), c.red);
        EXPECT_EQ(Match().m_pMainJuder->refereeCardYellow->ActiveSelf(), !c.red);
        // Either of the two fall clips will do.
        const animation_type fall = fouler->Body()->animationCtrl->currentAnimTypeLayer0;
        EXPECT_TRUE(fall == animation_type::Foul_Foul1 || fall == animation_type::Foul_Foul2);
    }
}

// The throw-in signal points to the half of the side in control of the ball.
TEST_F(RefereeTest, TheThrowInSignalPointsToTheHalfOfTheSideInControl) {
    struct Case {
        Player* official;
        team_color inControl;
        animation_type clip;
    };
    // The assistants work from opposite touchlines, so the same half of the pitch is the
    // right-hand clip for one and the left-hand clip for the other.
    for (const Case c : {Case{Match().m_pLeftTopJudger, team_color::blue, animation_type::Referee_EdgeBallR},
                         Case{Match().m_pLeftTopJudger, team_color::red, animation_type::Referee_EdgeBallL},
                         Case{Match().m_pRightDownJuder, team_color::blue, animation_type::Referee_EdgeBallL},
                         Case{Match().m_pRightDownJuder, team_color::red, animation_type::Referee_EdgeBallR}}) {
        // Has to be set before the telegram, because the clip is chosen while the telegram is
        // handled.
        Match().m_pCurrentControlTeam = c.inControl;
        Referee& official = Official(c.official);
        Tell(official, MessageType::Msg_RefereeOutOfBounds);
        EXPECT_EQ(c.official->animationCtrl->currentAnimTypeLayer0, c.clip);
        EXPECT_EQ(official.m_dMyPlayerBaseData.refereePlayAniStates, RefereePlayAniStates::PlayAnimation);
        // After 1.7 s of logic time the clip has run out and the official must have marked it as
        // finished.
        const float told = MatchState::Current().clock.LogicTime;
        while (MatchState::Current().clock.LogicTime < told + 1.7f) loop->RunFrame();
        EXPECT_EQ(official.m_dMyPlayerBaseData.refereePlayAniStates, RefereePlayAniStates::FinshAnimation);
    }
}

}  // namespace
