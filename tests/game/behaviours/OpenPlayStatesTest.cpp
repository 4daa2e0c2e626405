// The computer's footballers in open play, each state entered as the role machine enters it (by a
// telegram) and stepped on logic steps: the dribble's forgotten receiver and must-shoot first step;
// the pass's receiver and kick kinds and the shot's kick; the reception's plan, offside and ball
// taken at once; the steal start's choice, shadowing's strike, the robbed carrier's fall and
// recovery and the slide's foul.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/behaviours/common/KickProcedure.h"
#include "game/behaviours/common/OpenPlayStates.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/match/framework/MathCal.h"
#include "game/match/pitch/MatchEventLog.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/AnimationPara.h"
#include "game/team/SoccerTeamData.h"
#include "game/team/TeamState.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;

class OpenPlayStatesTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        MatchState::Current().clock.LogicTime = 100.0f;
        MatchState::Current().team.GameDifficulty = 2;
    }
    static const State<MyPlayerBase>* SubState(const MyPlayerBase& member) {
        const auto& sub = member.m_dMyPlayerBaseData.m_pSubMathchine;
        return sub != nullptr ? sub->GetCurrentState() : nullptr;
    }
    // One logic step of the footballer's behaviour.
    static void Step(MyPlayerBase& member) {
        MatchState::Current().clock.LogicTime += MatchState::Current().pitch.updateTime;
        member.UpdateSharedState();
    }
    // Steps until the behaviour is no longer `state`, at most `limit` steps; how many it took.
    static int StepWhileIn(MyPlayerBase& member, const State<MyPlayerBase>* state, int limit) {
        int steps = 0;
        while (SubState(member) == state && steps < limit) {
            Step(member);
            ++steps;
        }
        return steps;
    }
    // Blue's carrier at `at` with the ball at his feet, facing +z (the way blue attacks).
    MyPlayerBase& BlueCarrier(const Vector3& at) {
        MyPlayerBase& carrier = Of(blue, 6);
        Place(carrier, at);
        carrier.Body()->SetRotation(0.0f);
        carrier.Body()->SetVelocity(Vector3::zero());
        HoldBallAt(*pitch, {at.x, 0.1f, at.z + 0.5f});
        blue->m_dSoccerTeamData.m_pControllingPlayer = &carrier;
        return carrier;
    }
};

TEST_F(OpenPlayStatesTest, ADribbleForgetsAnEarlierReceiverAndShootsOnItsFirstStepInTheMustShootArea) {
    MyPlayerBase& carrier = BlueCarrier({0.0f, 0.0f, 47.0f});
    carrier.m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &Of(red, 4);
    ASSERT_TRUE(carrier.InMustShootArea());
    SoccerTeam::SendToPlayer(&carrier, M::Msg_Dribble);
    EXPECT_EQ(SubState(carrier), CommonDribble::GetInstance());
    EXPECT_EQ(carrier.m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver, nullptr);
    EXPECT_EQ(blue->GetControllingPlayer(), &carrier);
    Step(carrier);
    EXPECT_EQ(SubState(carrier), CommonReadyToShoot::GetInstance());
}

// The dribble's receiver is used only while he is a current team-mate other than the passer.
TEST_F(OpenPlayStatesTest, APassGoesToTheChosenTeamMateOnlyWhileHeIsOneElseToTheSidesChoice) {
    struct Case {
        const char* name;
        int chosenSlot;  // -1: none
        bool chosenIsRed;
        bool usesTheChosen;
    };
    const Case cases[] = {
        {"a current team-mate", 9, false, true},
        {"an opponent", 9, true, false},
        {"the passer himself", 6, false, false},
        {"nobody", -1, false, false},
    };
    for (const Case& c : cases) {
        Load();
        MyPlayerBase& passer = BlueCarrier({0.0f, 0.0f, -10.0f});
        MyPlayerBase* chosen = c.chosenSlot < 0 ? nullptr : &Of(c.chosenIsRed ? red : blue, c.chosenSlot);
        if (chosen != nullptr && chosen != &passer) Place(*chosen, {10.0f, 0.0f, 5.0f});
        passer.m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = chosen;
        MyPlayerBase* fallback = blue->GetPassPlayer(&passer);
        SoccerTeam::SendToPlayer(&passer, M::Msg_ReadyToPass);
        ASSERT_EQ(SubState(passer), CommonReadyToPass::GetInstance()) << c.name;
        Step(passer);
        EXPECT_EQ(passer.m_dMyPlayerBaseData.receiver, c.usesTheChosen ? chosen : fallback) << c.name;
    }
}

// The kick kind by the turn to the ball's way (over 90 degrees a back kick, the long way round) and
// the pass's speed (a front pass under 10 m/s turns with the pass clip), standing when he was
// still.
TEST_F(OpenPlayStatesTest, ThePassKindFollowsTheTurnTheSpeedAndWhetherHeRan) {
    struct Case {
        const char* name;
        Vector3 receiver;  // from the passer, who faces +z
        bool running;
        bool fastPass;
        ShootType kind;
    };
    const Case cases[] = {
        {"far ahead, standing", {0.0f, 0.0f, 40.0f}, false, true, ShootType::IdleShootFront},
        {"far ahead, running", {0.0f, 0.0f, 40.0f}, true, true, ShootType::RunShootFront},
        {"near ahead", {2.0f, 0.0f, 6.0f}, false, false, ShootType::PassFrontSlowSpeed},
        {"behind to the right, running", {40.0f * std::sin((120.0f * MathCal::DegToRad)), 0.0f,
                                          40.0f * std::cos((120.0f * MathCal::DegToRad))},
         true, true, ShootType::RunShootBack},
    };
    for (const Case& c : cases) {
        Load();
        const Vector3 from{0.0f, 0.0f, -10.0f};
        MyPlayerBase& passer = BlueCarrier(from);
        MyPlayerBase& receiver = Of(blue, 9);
        Place(receiver, from + c.receiver);
        passer.m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &receiver;
        SoccerTeam::SendToPlayer(&passer, M::Msg_ReadyToPass);
        passer.Body()->m_dPlayerData.m_pRunPara.m_dCurrentSpeed = c.running ? 4.0f : 0.0f;
        Step(passer);
        const MyPlayerBaseData& d = passer.m_dMyPlayerBaseData;
        ASSERT_EQ(d.receiver, &receiver) << c.name;
        EXPECT_EQ(d.shootSpeed.SqrMagnitude() >= KickProcedure::SlowPassSpeedSqr, c.fastPass) << c.name;
        EXPECT_EQ(d.shootType, c.kind) << c.name;
        const float turn = SharedStateRules::SignedTurn({0.0f, 0.0f, 1.0f}, d.shootSpeed);
        EXPECT_FLOAT_EQ(d.turnAngle, turn > 90.0f ? turn - 360.0f : turn) << c.name;
        EXPECT_EQ(passer.Body()->GetVelocity(), Vector3::zero()) << c.name;
    }
}

// A pass at +120 degrees turns 240 degrees counter-clockwise over the shot clip's turn.
TEST_F(OpenPlayStatesTest, APassAtPlusOneHundredTwentyTurnsTwoHundredFortyToTheLeft) {
    const Vector3 from{0.0f, 0.0f, -10.0f};
    MyPlayerBase& passer = BlueCarrier(from);
    MyPlayerBase& receiver = Of(blue, 9);
    const float rad = (120.0f * MathCal::DegToRad);
    Place(receiver, from + Vector3{30.0f * std::sin(rad), 0.0f, 30.0f * std::cos(rad)});
    passer.m_dMyPlayerBaseData.m_dPlayerDribblePara.Receiver = &receiver;
    passer.m_dMyPlayerBaseData.m_pPlayerCapacity.PassPrecise = 1.0f;
    SoccerTeam::SendToPlayer(&passer, M::Msg_ReadyToPass);
    Step(passer);
    const MyPlayerBaseData& d = passer.m_dMyPlayerBaseData;
    const float turn = SharedStateRules::SignedTurn({0.0f, 0.0f, 1.0f}, d.shootSpeed);
    ASSERT_NEAR(turn, 120.0f, 2.0f);
    EXPECT_NEAR(d.turnAngle, turn - 360.0f, 1e-4f);
    EXPECT_EQ(d.shootType, ShootType::IdleShootBack);
    EXPECT_NEAR(AnimationPara::IdleShootTurnEndTime - AnimationPara::IdleShootTurnBeginTime, 0.2593f, 1e-4f);
    // The clip runs to its end: he faces the ball's way, and the ball has left.
    StepWhileIn(passer, CommonReadyToPass::GetInstance(), 40);
    EXPECT_NEAR(std::fabs(MathCal::ChangeAngleIn180(passer.Body()->Angle() - (0.0f + turn))), 0.0f, 1.0f);
    EXPECT_GT(pitch->Ball()->GetVelocity().SqrMagnitude(), 1.0f);
    EXPECT_EQ(blue->GetControllingPlayer(), &receiver);
}

// The offside flagged at a pass is the flagged receiver's: raised once he, and only he, controls
// the ball.
TEST_F(OpenPlayStatesTest, AFlaggedOffsideIsRaisedOnlyWhenItsReceiverControlsTheBall) {
    struct Case {
        const char* name;
        bool flagged;
        bool forHim;
        bool raised;
    };
    for (const Case& c : {Case{"no flag", false, true, false}, Case{"flag for another", true, false, false},
                          Case{"flag for him", true, true, true}}) {
        Load();
        MyPlayerBase& receiver = Of(blue, 9);
        Place(receiver, {0.0f, 0.0f, 20.0f});
        HoldBallAt(*pitch, {0.0f, 0.1f, 20.5f});
        MatchState::Current().pitch.pitchCurrentState = pitch_state::GamePlaying;
        GameFoulPara& foul = pitch->m_dSoccerPitchData.m_dFoulParameter;
        foul.hasOffside = c.flagged;
        foul.offsideReceiver = c.forHim ? &receiver : &Of(blue, 10);
        SoccerTeam::SendToPlayer(&receiver, M::Msg_ReceiveBall);
        ASSERT_EQ(SubState(receiver), CommonRuntoReceiveBall::GetInstance()) << c.name;
        receiver.m_dMyPlayerBaseData.currentReceiveState = ReceiveBallStates::FinishReceive;
        Step(receiver);
        EXPECT_EQ(SubState(receiver), CommonDribble::GetInstance()) << c.name;
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState == pitch_state::GameOffside, c.raised) << c.name;
    }
}

// A low ball rolling within a metre of the receiver is taken at once: dead, 0.1 m up, and he
// dribbles.
TEST_F(OpenPlayStatesTest, ALowBallRollingWithinAMetreIsTakenAtOnce) {
    MyPlayerBase& receiver = Of(blue, 9);
    Place(receiver, {0.0f, 0.0f, 20.0f});
    receiver.Body()->SetRotation(0.0f);
    HoldBallAt(*pitch, {0.0f, 0.1f, 20.8f});
    pitch->Ball()->SetVelocity({0.0f, 0.0f, -0.3f});
    SoccerTeam::SendToPlayer(&receiver, M::Msg_ReceiveBall);
    bool takenDead = false;
    for (int i = 0; i < 25 && SubState(receiver) == CommonRuntoReceiveBall::GetInstance(); ++i) {
        Step(receiver);
        if (receiver.m_dMyPlayerBaseData.currentReceiveState == ReceiveBallStates::FinishReceive) {
            takenDead = pitch->Ball()->GetVelocity() == Vector3::zero() && std::fabs(SoccerBall::Pos().y - 0.1f) < 1e-5f;
        }
    }
    EXPECT_TRUE(takenDead);
    EXPECT_EQ(SubState(receiver), CommonDribble::GetInstance());
}

// A receiver taken off the ball while he holds it in a high or chest stop lets go of it: the match
// ball is back in play (else it would hang where he stopped it, out of everyone's reach).
TEST_F(OpenPlayStatesTest, AReceiverTakenOffTheBallInAHighStopLetsGoOfIt) {
    for (const M telegram : {M::Msg_BeStealed, M::Msg_Wait}) {
        Load();
        MyPlayerBase& receiver = Of(blue, 9);
        Place(receiver, {0.0f, 0.0f, 20.0f});
        HoldBallAt(*pitch, {0.0f, 1.2f, 20.4f});
        SoccerTeam::SendToPlayer(&receiver, M::Msg_ReceiveBall);
        ASSERT_EQ(SubState(receiver), CommonRuntoReceiveBall::GetInstance());
        receiver.Body()->HoldTheBall(*pitch->Ball(), true);
        SoccerTeam::SendToPlayer(&receiver, telegram);
        EXPECT_NE(SubState(receiver), CommonRuntoReceiveBall::GetInstance()) << static_cast<int>(telegram);
        EXPECT_FALSE(receiver.Body()->HoldsTheBall()) << static_cast<int>(telegram);
        EXPECT_TRUE(pitch->Ball()->Owner().ActiveSelf()) << static_cast<int>(telegram);
    }
}

// The steal start: with no opponent on the ball he goes for it; a still ball by the difficulty's
// row; a moving ball 0.7 m off is tackled standing, one farther than 2 m shadowed.
TEST_F(OpenPlayStatesTest, TheStealStartChoosesByTheBallTheDistanceAndTheDifficulty) {
    using namespace StealBallSubStates;
    struct Case {
        const char* name;
        bool opponent;
        float ballSpeed;
        int difficulty;
        float stealerToBall;  // the opponent is 1 m from the ball
        const State<MyPlayerBase>* next;
    };
    const Case cases[] = {
        {"no opponent", false, 5.0f, 2, 6.0f, StealBall::GetInstance()},
        {"still, easy, stealer nearer", true, 0.0f, 0, 0.5f, StealBall::GetInstance()},
        {"still, easy, stealer farther", true, 0.0f, 0, 3.0f, DefendPlayer::GetInstance()},
        {"still, hard, stealer farther", true, 0.0f, 2, 3.0f, StealBall::GetInstance()},
        {"still, other setting", true, 0.0f, 7, 0.5f, DefendPlayer::GetInstance()},
        {"moving, 0.7 m", true, 5.0f, 2, 0.7f, StealBall::GetInstance()},
        {"moving, 3 m", true, 5.0f, 2, 3.0f, DefendPlayer::GetInstance()},
    };
    for (const Case& c : cases) {
        Load();
        MatchState::Current().team.GameDifficulty = c.difficulty;
        MyPlayerBase& carrier = Of(blue, 9);
        MyPlayerBase& stealer = Of(red, 6);
        const Vector3 ball{0.0f, 0.1f, 0.0f};
        HoldBallAt(*pitch, ball);
        pitch->Ball()->SetVelocity({c.ballSpeed, 0.0f, 0.0f});
        Place(carrier, {-1.0f, 0.0f, 0.0f});
        Place(stealer, {0.0f, 0.0f, c.stealerToBall});
        blue->m_dSoccerTeamData.m_pControllingPlayer = c.opponent ? &carrier : nullptr;
        SoccerTeam::SendToPlayer(&stealer, M::Msg_RunToPursitBall);
        EXPECT_EQ(SubState(stealer), c.next) << c.name;
    }
}

// A slide that reaches the opponent before the ball fouls him: the pitch's foul record holds him,
// where he stood and his heading, he is brought down, and at the slide's end the pitch turns to
// the foul. The same slide with nobody of theirs on the ball never fouls.
TEST_F(OpenPlayStatesTest, ASlideIntoTheOpponentFillsTheFoulRecordAndBringsTheFoulPhase) {
    using namespace StealBallSubStates;
    for (const bool opponentOnTheBall : {true, false}) {
        Load();
        const std::string at = opponentOnTheBall ? "opponent on the ball" : "nobody on the ball";
        MatchState::Current().pitch.pitchCurrentState = pitch_state::GamePlaying;
        MyPlayerBase& slider = Of(red, 6);
        MyPlayerBase& opponent = Of(blue, 9);
        Place(slider, {0.0f, 0.0f, 0.0f});
        Place(opponent, {0.0f, 0.0f, 1.0f});
        opponent.Body()->SetRotation(0.0f);
        HoldBallAt(*pitch, {0.0f, 0.1f, 4.0f});
        blue->m_dSoccerTeamData.m_pControllingPlayer = opponentOnTheBall ? &opponent : nullptr;
        SoccerTeam::SendToPlayer(&slider, M::Msg_RunToPursitBall);
        slider.m_dMyPlayerBaseData.m_pSubMathchine->ChangeState(SlidingBall::GetInstance());
        Step(slider);
        const GameFoulPara& foul = pitch->m_dSoccerPitchData.m_dFoulParameter;
        EXPECT_EQ(foul.hasFouled, opponentOnTheBall) << at;
        if (opponentOnTheBall) {
            EXPECT_EQ(foul.beFouledPlayer, &opponent) << at;
            EXPECT_EQ(foul.foulPlayer, &slider) << at;
            EXPECT_EQ(foul.foulTeamColor, team_color::red) << at;
            EXPECT_EQ(foul.beFouledPlayerPosition, opponent.Pos()) << at;
            EXPECT_EQ(foul.beFouledPlayerHeading, opponent.Heading()) << at;
            EXPECT_EQ(SubState(opponent), CommonSlidingDropDown::GetInstance()) << at;
        }
        StepWhileIn(slider, SlidingBall::GetInstance(), 60);
        EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState == pitch_state::GameFouled, opponentOnTheBall) << at;
    }
}

// The shot leaves at the shot clip's kick, 0.3148 s after the clip starts (on the first step
// after it), with one snapshot request and one shot event whose aim is on target within the posts
// and under the bar.
TEST_F(OpenPlayStatesTest, AShotLeavesAtItsClipsKickWithOneSnapshotRequestAndOneEvent) {
    struct Case {
        Vector3 aim;
        int onTarget;
    };
    for (const Case& c : {Case{{3.68f, 1.0f, 52.5f}, 1}, Case{{3.7f, 1.0f, 52.5f}, 0}, Case{{0.0f, 2.45f, 52.5f}, 0}}) {
        Load();
        std::vector<MatchEvent> shots;
        MatchEventLog::Listen([&shots](const MatchEvent& event) {
            if (event.kind == "shot") shots.push_back(event);
        });
        MyPlayerBase& shooter = BlueCarrier({0.0f, 0.0f, 30.0f});
        MatchState::Current().team.ShootTarget = c.aim;
        SoccerTeam::SendToPlayer(&shooter, M::Msg_ReadyToShoot);
        ASSERT_EQ(SubState(shooter), CommonReadyToShoot::GetInstance());
        // The first step stops him and starts the clip.
        MatchState::Current().pitchReplay.shouldSaveFrameDate = false;
        Step(shooter);
        const float start = MatchState::Current().clock.LogicTime;
        int requests = 0;
        float leftAt = -1.0f;
        for (int i = 0; i < 30; ++i) {
            Step(shooter);
            requests += MatchState::Current().pitchReplay.shouldSaveFrameDate ? 1 : 0;
            MatchState::Current().pitchReplay.shouldSaveFrameDate = false;
            if (leftAt < 0.0f && pitch->Ball()->GetVelocity().SqrMagnitude() > 1.0f) {
                leftAt = MatchState::Current().clock.LogicTime - start;
            }
        }
        MatchEventLog::Listen(nullptr);
        EXPECT_NEAR(AnimationPara::IdleShootReachTime, 0.3148f, 1e-4f);
        EXPECT_GE(leftAt, AnimationPara::IdleShootReachTime);
        EXPECT_LT(leftAt, AnimationPara::IdleShootReachTime + MatchState::Current().pitch.updateTime + 1e-4f);
        EXPECT_EQ(requests, 1);
        ASSERT_EQ(shots.size(), 1u);
        for (const auto& [field, value] : shots.front().fields) {
            if (field == "on_target") {
                EXPECT_EQ(std::get<int>(value), c.onTarget) << c.aim.x << " " << c.aim.y;
            }
            if (field == "shooter") {
                EXPECT_EQ(std::get<int>(value), shooter.m_dMyPlayerBaseData.m_PlayerInfo.playerID);
            }
        }
    }
}

// Shadowing: at each update the stealer strikes by the area's probability, never while his
// opponent receives a pass; a marking point beyond |z| 48 turns shadowing into an attack at once.
TEST_F(OpenPlayStatesTest, AShadowingStealerStrikesByTheDrawButNeverWhileTheOpponentReceives) {
    using namespace StealBallSubStates;
    struct Case {
        const char* name;
        float opponentZ;
        bool receiving;
        bool drawWins;
        const State<MyPlayerBase>* next;
    };
    const Case cases[] = {
        {"the draw strikes", 0.0f, false, true, StealBall::GetInstance()},
        {"the opponent receives", 0.0f, true, true, DefendPlayer::GetInstance()},
        {"the draw holds", 0.0f, false, false, DefendPlayer::GetInstance()},
        {"marking point beyond 48", 50.0f, false, false, StealBall::GetInstance()},
    };
    for (const Case& c : cases) {
        Load();
        MyPlayerBase& opponent = Of(blue, 9);
        MyPlayerBase& stealer = Of(red, 6);
        Place(opponent, {0.0f, 0.0f, c.opponentZ});
        Place(stealer, {6.0f, 0.0f, c.opponentZ - 3.0f});
        HoldBallAt(*pitch, {0.0f, 0.1f, c.opponentZ + 0.3f});
        pitch->Ball()->SetVelocity({0.0f, 0.0f, 3.0f});
        opponent.HostSharedState(c.receiving ? static_cast<State<MyPlayerBase>*>(CommonRuntoReceiveBall::GetInstance())
                                             : CommonDribble::GetInstance());
        blue->m_dSoccerTeamData.m_pControllingPlayer = &opponent;
        SoccerTeam::SendToPlayer(&stealer, M::Msg_RunToPursitBall);
        ASSERT_EQ(SubState(stealer), DefendPlayer::GetInstance()) << c.name;
        MyPlayerBaseData& d = stealer.m_dMyPlayerBaseData;
        d.probability = c.drawWins ? 2.0f : -1.0f;
        d.updateTimeCommonState.ResetPeriodTime(c.opponentZ == 0.0f ? 0.0f : 100.0f);
        Step(stealer);
        EXPECT_EQ(SubState(stealer), c.next) << c.name;
    }
}

// A tackle that wins the ball from the computer's carrier, standing or sliding, tells him he was
// robbed: he falls or brakes and recovers, and is not sent straight back at the ball by his side's
// pressing, which would turn one tackle into a tackle back and forth every few steps.
TEST_F(OpenPlayStatesTest, ACarrierRobbedByATackleRecoversBeforeHePressesAgain) {
    using namespace StealBallSubStates;
    struct Case {
        const char* name;
        bool slide;
        float stealerZ;
        Vector3 ball;
    };
    // A still ball on hard difficulty is attacked at once, and the carrier standing still next to
    // it loses it without a draw; the slide reaches the ball, 1 m ahead, before the carrier.
    const Case cases[] = {
        {"standing tackle", false, 0.9f, {0.0f, 0.1f, 0.4f}},
        {"slide", true, -2.0f, {0.0f, 0.1f, -1.0f}},
    };
    for (const Case& c : cases) {
        Load();
        MatchState::Current().pitch.pitchCurrentState = pitch_state::GamePlaying;
        MyPlayerBase& carrier = Of(blue, 9);
        MyPlayerBase& stealer = Of(red, 6);
        Place(carrier, {0.0f, 0.0f, 0.0f});
        Place(stealer, {0.0f, 0.0f, c.stealerZ});
        stealer.Body()->SetRotation(c.slide ? 180.0f : 0.0f);
        HoldBallAt(*pitch, c.ball);
        carrier.HostSharedState(CommonDribble::GetInstance());
        blue->m_dSoccerTeamData.m_pControllingPlayer = &carrier;
        SoccerTeam::SendToPlayer(&stealer, M::Msg_RunToPursitBall);
        if (c.slide) {
            stealer.m_dMyPlayerBaseData.m_pSubMathchine->ChangeState(SlidingBall::GetInstance());
            StepWhileIn(stealer, SlidingBall::GetInstance(), 90);
        } else {
            ASSERT_EQ(SubState(stealer), StealBall::GetInstance());
            Step(stealer);
            Step(stealer);
        }
        ASSERT_TRUE(red->InControl()) << c.name;
        EXPECT_FALSE(blue->InControl()) << c.name;
        EXPECT_EQ(SubState(carrier), CommonBeStealed::GetInstance()) << c.name;
        SoccerTeam::SendToPlayer(&carrier, M::Msg_RunToPursitBall);
        EXPECT_EQ(SubState(carrier), CommonBeStealed::GetInstance()) << c.name;
    }
}

// With the computer on both sides a robbed footballer falls by his distance to the one who took the
// ball (now in control for the other side), wherever on the pitch it happens.
TEST_F(OpenPlayStatesTest, ARobbedFootballerFallsByHisDistanceToTheOneWhoTookTheBall) {
    struct Case {
        const char* name;
        Vector3 robbed;
        Vector3 robber;
        float speed;
        bool falls;
    };
    const Case cases[] = {
        {"running, robbed 0.7 m from him far from the centre spot", {10.0f, 0.0f, 30.0f}, {10.7f, 0.0f, 30.0f}, 4.0f,
         true},
        {"running near the centre spot, the robber 28 m away", {0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 28.0f}, 4.0f, false},
        {"nearly still beside him", {10.0f, 0.0f, 30.0f}, {10.7f, 0.0f, 30.0f}, 0.1f, false},
    };
    for (const Case& c : cases) {
        Load();
        ASSERT_EQ(blue->UsersFootballer(), nullptr);
        MyPlayerBase& robbed = Of(blue, 9);
        MyPlayerBase& robber = Of(red, 6);
        Place(robbed, c.robbed);
        Place(robber, c.robber);
        robbed.Body()->SetRotation(0.0f);
        robbed.Body()->SetVelocity({0.0f, 0.0f, c.speed});
        red->m_dSoccerTeamData.m_pControllingPlayer = &robber;
        robbed.HostSharedState(CommonBeStealed::GetInstance());
        Step(robbed);
        const BeStealState state = robbed.m_dMyPlayerBaseData.currentBeStealedState;
        EXPECT_EQ(state, c.falls ? BeStealState::PlayAnimationBeStealed : BeStealState::NotPlayAnimationDecTime)
            << c.name;
    }
}

// The receiver runs to where he meets the ball, unless the ball is there before him (or rolls away
// from him): then he chases it.
TEST_F(OpenPlayStatesTest, APassThatBeatsItsReceiverToTheMeetingPointIsChased) {
    struct Case {
        const char* name;
        Vector3 receiver;
        float ballSpeed;  // along +z from the middle
        ReceiveBallStates plan;
    };
    const Case cases[] = {
        {"he is there first", {1.0f, 0.0f, 15.0f}, 15.0f, ReceiveBallStates::RunTodestination},
        {"the ball is there first", {12.0f, 0.0f, 10.0f}, 25.0f, ReceiveBallStates::ChaseBall},
        {"the ball rolls away from him", {0.0f, 0.0f, -10.0f}, 12.0f, ReceiveBallStates::ChaseBall},
    };
    for (const Case& c : cases) {
        Load();
        MyPlayerBase& receiver = Of(blue, 9);
        Place(receiver, c.receiver);
        HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
        pitch->Ball()->SetVelocity({0.0f, 0.0f, c.ballSpeed});
        SoccerTeam::SendToPlayer(&receiver, M::Msg_ReceiveBall);
        Step(receiver);
        EXPECT_EQ(receiver.m_dMyPlayerBaseData.currentReceiveState, c.plan) << c.name;
    }
}

// The kick runs the foot to the ball for the facing the clip turns him to: whether he shoots
// straight on or turns round to shoot behind him, the ball lies ahead of him along the shot when
// his foot meets it, never behind him where the kick would drive it into his own body.
TEST_F(OpenPlayStatesTest, TheShotsFootMeetsTheBallOnTheSideItIsShotTo) {
    struct Case {
        const char* name;
        float facing;  // degrees; blue shoots toward +z
        Vector3 ball;  // at his feet, ahead of that facing
    };
    const Case cases[] = {
        {"facing the goal", 0.0f, {0.0f, 0.1f, 30.5f}},
        {"turning round to shoot", 180.0f, {0.0f, 0.1f, 29.5f}},
    };
    for (const Case& c : cases) {
        Load();
        MyPlayerBase& shooter = Of(blue, 6);
        Place(shooter, {0.0f, 0.0f, 30.0f});
        shooter.Body()->SetRotation(c.facing);
        shooter.Body()->SetVelocity(Vector3::zero());
        HoldBallAt(*pitch, c.ball);
        blue->m_dSoccerTeamData.m_pControllingPlayer = &shooter;
        MatchState::Current().team.ShootTarget = {0.0f, 1.0f, 52.5f};
        SoccerTeam::SendToPlayer(&shooter, M::Msg_ReadyToShoot);
        Step(shooter);  // stops him and starts the clip
        Step(shooter);  // the move to the ball begins with the clip
        const MyPlayerBaseData& d = shooter.m_dMyPlayerBaseData;
        ASSERT_EQ(d.dribbleTurnMoveState, ThreeStates::RunningState) << c.name;
        const Vector3 whereHeKicks = shooter.Pos() + d.moveSpeed * d.moveTime;
        const float ahead = Vector3::Dot((c.ball - whereHeKicks).Flat(), d.shootSpeed.Flat().Normalized());
        EXPECT_GT(ahead, 0.1f) << c.name;
    }
}

// After his shot a computer footballer goes back to his side's play; when the ball then lies loose
// in play and nobody else has it, the side's outfield footballer nearest it goes after it, and no
// one does for a ball out of play.
TEST_F(OpenPlayStatesTest, AfterItsShotTheSidesNearestFootballerGoesForTheLooseBall) {
    struct Case {
        const char* name;
        Vector3 ball;
        bool chased;
    };
    const Case cases[] = {
        {"rebound lying in play", {10.0f, 0.1f, 40.0f}, true},
        {"ball beyond the touchline", {40.0f, 0.1f, 40.0f}, false},
    };
    for (const Case& c : cases) {
        Load();
        blue->m_dSoccerTeamData.m_pCurrentTeamState = team_state::attacking;
        PlaceAll(blue, {-20.0f, 0.0f, -10.0f});
        for (MyPlayerBase* member : blue->GetMembers()) SoccerTeam::SendToPlayer(member, M::Msg_Attacking);
        MyPlayerBase& shooter = BlueCarrier({0.0f, 0.0f, 30.0f});
        MyPlayerBase& mate = Of(blue, 8);
        Place(mate, {c.ball.x + 1.0f, 0.0f, c.ball.z});
        MatchState::Current().team.ShootTarget = {0.0f, 1.0f, 52.5f};
        SoccerTeam::SendToPlayer(&shooter, M::Msg_ReadyToShoot);
        for (int i = 0; i < 30 && pitch->Ball()->GetVelocity().SqrMagnitude() < 1.0f; ++i) Step(shooter);
        ASSERT_GT(pitch->Ball()->GetVelocity().SqrMagnitude(), 1.0f) << c.name;
        // The shot comes back off the post and lies still.
        HoldBallAt(*pitch, c.ball);
        for (int i = 0; i < 60; ++i) {
            MatchState::Current().clock.LogicTime += MatchState::Current().pitch.updateTime;
            for (MyPlayerBase* member : blue->GetMembers()) {
                if (member != blue->GetMembers().front()) member->Update();
            }
        }
        EXPECT_EQ(SubState(shooter), CommonAttackSubStates::ArriveToDestination::GetInstance()) << c.name;
        for (MyPlayerBase* member : blue->GetMembers()) {
            const bool chases = SubState(*member) == CommonChaseBall::GetInstance();
            EXPECT_EQ(chases, c.chased && member == &mate) << c.name << " member " << member->ID();
        }
    }
}

}  // namespace
