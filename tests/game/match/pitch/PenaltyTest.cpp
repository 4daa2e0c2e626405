#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/presentation/MainCamera.h"
#include "game/match/presentation/PlayingControlObject.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using engine::Vector3;

class PenaltyTest : public PhaseTest {
protected:
    void TellThePitch(MessageType msg) {
        MessageDispatcher::GetInstance()->DispatchMsg(0, Match().pitchEntity->ID(), msg);
    }
    // Where a kick that goes in or wide of `side`'s target ends.
    static Vector3 InTheGoal(const SoccerTeam& side) {
        const Goal& goal = *side.OpponentsGoal();
        return {0.5f, 0.5f, goal.GoalFaceZPos() + (goal.GoalFaceZPos() > 0.0f ? 1.0f : -1.0f)};
    }
    static Vector3 Wide(const SoccerTeam& side) { return InTheGoal(side) + Vector3{10.0f, 0.0f, 0.0f}; }
};

// A penalty for blue, fouled in red's area: the ball on the spot of the goal blue attacks, the
// user with the fouled footballer standing still, the swipe pad; then the match goes on as soon
// as the keeper holds the ball, 4 s after a shot that stays in play, or through the ball out of
// play for a shot that goes in.
TEST_F(PenaltyTest, APenaltyEndsWhenTheKeeperHoldsItFourSecondsAfterTheShotOrWithTheBallOut) {
    enum class Outcome { KeeperHolds, StaysInPlay, Scored };
    for (const Outcome outcome : {Outcome::KeeperHolds, Outcome::StaysInPlay, Outcome::Scored}) {
        SoccerPitch::ComputerDrivesBothSides = false;
        Reload();
        pitch->ChangePitchState(pitch_state::GamePlaying);
        Blue().SetIsServeTeam(true);
        Red().SetIsServeTeam(false);
        Match().m_pServeTeam = &Blue();
        MyPlayerBase* taker = Blue().GetMembers()[9];
        Match().m_dFoulParameter.beFouledPlayer = taker;
        pitch->ChangePitchState(pitch_state::GamePenalties);
        // The test takes the kick: the scripted taker steps aside.
        Blue().TeamEntity()->GetFSM()->ChangeState(SoccerTeamStates::GameServe::GetInstance());

        EXPECT_EQ(pitch->Ball()->GetPosition(), GameRegion::penaltiesBallRightPitchPostion);
        const MainCamera& camera = *MainCamera::GetInstance();
        EXPECT_EQ(camera.GetTransform().Position(), camera.gamePenalitiesRightPitchPos);
        EXPECT_TRUE(Match().inputEntity->GetFSM()->IsInState(InputEntityStates::PenaltyState::GetInstance()));
        MyControlPlayer& user = *Match().m_pControlledPlayer;
        EXPECT_EQ(user.ControlledPlayer(), taker->Body());
        EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::GamePenalties::GetInstance()));
        EXPECT_EQ(taker->Body()->GetCurrentRunMode(), run_mode::Idle);
        EXPECT_FALSE(MatchState::Current().playingControl.canShowArrow);
        const GoalScoresController& score = *Match().m_pScoreController;
        EXPECT_EQ(score.BluePenaltyGoalSum, 1);

        RunUntil([] { return false; }, 10);
        const float shot = MatchState::Current().clock.LogicTime;
        switch (outcome) {
            case Outcome::KeeperHolds:
                TellThePitch(MessageType::Msg_GoalKeeperGetTheBall);
                EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePlaying);
                break;
            case Outcome::StaysInPlay:
                TellThePitch(MessageType::Msg_GamePenaltiesHasShoot);
                ASSERT_TRUE(RunUntil([this] {
                    HoldBallAt(*pitch, GameRegion::penaltiesBallRightPitchPostion);
                    return MatchState::Current().pitch.pitchCurrentState == pitch_state::GamePlaying;
                }));
                EXPECT_FLOAT_EQ(EnteredAt(pitch_state::GamePlaying) - shot, 4.0f);
                break;
            case Outcome::Scored:
                HoldBallAt(*pitch, InTheGoal(Blue()));
                ASSERT_TRUE(RunUntil(pitch_state::GameBallKickOut, 2));
                EXPECT_EQ(score.BluePenaltyGoalRight, 1);
                EXPECT_EQ(score.GetBlueTeamScores(), 1);
                ASSERT_TRUE(RunUntil(pitch_state::GameMiddleReserve));
                EXPECT_TRUE(Red().GetIsServeTeam());
                break;
        }
        EXPECT_TRUE(MatchState::Current().playingControl.canShowArrow);
        EXPECT_TRUE(Match().inputEntity->GetFSM()->IsInState(InputEntityStates::DoubleTouchState::GetInstance()));
    }
}

// The shoot-out kicks by a script of goals and misses: it never ends before the tenth kick, goes
// on at 4:2 after eight, and from the tenth kick on ends after the first pair that leaves the
// scores different. Each side's takers come from the end of its list. With the computer on both
// sides there is no user to hand a footballer to, and no warning of it.
TEST_F(PenaltyTest, TheShootOutEndsByItsStopRule) {
    constexpr bool S = true;
    constexpr bool M = false;
    struct Case {
        std::vector<bool> kicks;
    };
    for (const Case& c : {Case{{S, S, S, S, S, M, S, M, S, S}}, Case{{S, S, S, S, S, S, S, M, M, M}},
                          Case{{S, S, S, S, S, M, M, S, M, M, S, M}},
                          Case{{S, S, S, S, S, S, S, S, S, S, S, S, S, M}}}) {
        Reload();
        host.ClearCalls();
        const engine::LogCapture log;
        GameData::SaveCurrentSelectWhichGameMode(GM_Country);
        GameData::SaveWorldCupCountryCurrentProgress(Progress_16);
        pitch->ChangePitchState(pitch_state::GameOver);
        ASSERT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePenaltyShootout);
        GameFoulPara& foul = Match().m_dFoulParameter;
        std::vector<MyPlayerBase*> takers;
        for (size_t kick = 0; kick < c.kicks.size(); ++kick) {
            ASSERT_TRUE(RunUntil([this] {
                return Phase().currentGamePenaltyShootoutStates == GamePenaltyShootoutStates::PenaltyServing;
            })) << kick;
            ASSERT_EQ(foul.CurrentPenaltyShootoutNumber, static_cast<int>(kick));
            takers.push_back(foul.beFouledPlayer);
            const SoccerTeam& kicking = *Match().m_pServeTeam;
            HoldBallAt(*pitch, c.kicks[kick] ? InTheGoal(kicking) : Wide(kicking));
            ASSERT_TRUE(RunUntil([this] {
                return Phase().currentGamePenaltyShootoutStates != GamePenaltyShootoutStates::PenaltyServing;
            }));
        }
        ASSERT_TRUE(RunUntil(pitch_state::GameOver, 200));
        EXPECT_EQ(foul.CurrentPenaltyShootoutNumber, static_cast<int>(c.kicks.size()));
        const GoalScoresController& score = *Match().m_pScoreController;
        EXPECT_FALSE(score.GetScoreEquals());
        EXPECT_EQ(score.BluePenaltyGoalSum + score.RedPenaltyGoalSum, static_cast<int>(c.kicks.size()));
        EXPECT_EQ(score.BluePenaltyGoalRight + score.RedPenaltyGoalRight,
                  score.GetBlueTeamScores() + score.GetRedTeamScores());
        // Kicks 0 and 1 are each side's first: its eleventh listed footballer, then the tenth.
        EXPECT_EQ(takers[0], takers[0]->Team()->GetMembers()[10]);
        EXPECT_EQ(takers[1], takers[1]->Team()->GetMembers()[10]);
        EXPECT_NE(takers[0]->Team(), takers[1]->Team());
        EXPECT_EQ(takers[2], takers[0]->Team()->GetMembers()[9]);
        const int blueWon = score.GetBlueTeamScores() > score.GetRedTeamScores() ? 1 : 0;
        EXPECT_EQ(host.Calls().back(), (engine::HostCall{"SendAnalyticsEvent", {18, blueWon}}));
        EXPECT_EQ(host.Count("SendAnalyticsEvent"), 1);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no blue footballer to hand the user"));
    }
}

// A clock that reads the same time at every call, so that every draw of the match reseeds alike.
class StandingClock : public engine::TickSource {
public:
    explicit StandingClock(int64_t ticks) : ticks_(ticks) {}
    int64_t Now() override { return ticks_; }

private:
    int64_t ticks_;
};

// A clock reading under which the shoot-out's draw lets blue kick first (a draw above 0.5), or red.
int64_t TicksForTheFirstKick(bool blueFirst) {
    int64_t ticks = 1;
    while ((engine::Random(static_cast<int32_t>(ticks)).Value() > 0.5f) != blueFirst) ++ticks;
    return ticks;
}

// With the user on the blue side, whichever side kicks first: until the first kick is set up he
// waits with a blue footballer, then he takes each blue kick with its taker and waits through each
// red one, and nobody is missing to hand him.
TEST_F(PenaltyTest, TheUserHasABlueFootballerForEveryKickWhicheverSideKicksFirst) {
    for (const bool blueFirst : {true, false}) {
        SCOPED_TRACE(blueFirst ? "blue kicks first" : "red kicks first");
        SoccerPitch::ComputerDrivesBothSides = false;
        Reload();
        const engine::LogCapture log;
        GameData::SaveCurrentSelectWhichGameMode(GM_Country);
        GameData::SaveWorldCupCountryCurrentProgress(Progress_16);
        const MyControlPlayer& user = *Match().m_pControlledPlayer;
        // The user's control state is `state`, with a blue footballer.
        const auto userIn = [this, &user](State<MyControlPlayer>* state) {
            if (user.GetFSM() == nullptr || !user.GetFSM()->IsInState(state)) return false;
            for (const MyPlayerBase* member : Blue().GetMembers())
                if (member->Body() == user.ControlledPlayer()) return true;
            return false;
        };
        engine::Clock::SetSource(std::make_unique<StandingClock>(TicksForTheFirstKick(blueFirst)));
        pitch->ChangePitchState(pitch_state::GameOver);
        ASSERT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePenaltyShootout);
        ASSERT_TRUE(RunUntil([this] {
            return Phase().currentGamePenaltyShootoutStates == GamePenaltyShootoutStates::ResetPenaltyParameter;
        }));
        engine::Clock::SetSource(nullptr);
        EXPECT_TRUE(userIn(MyControlPlayerStates::GamePenaltiesWaiting::GetInstance()));

        for (int kick = 0; kick < 2; ++kick) {
            ASSERT_TRUE(RunUntil([this] {
                return Phase().currentGamePenaltyShootoutStates == GamePenaltyShootoutStates::PenaltyServing;
            })) << kick;
            const bool blueKicks = Match().m_pServeTeam == &Blue();
            EXPECT_EQ(blueKicks, blueFirst == (kick == 0)) << kick;
            if (blueKicks) {
                EXPECT_TRUE(userIn(MyControlPlayerStates::GamePenalties::GetInstance())) << kick;
                EXPECT_EQ(user.ControlledPlayer(), Match().m_dFoulParameter.beFouledPlayer->Body()) << kick;
            } else {
                EXPECT_TRUE(userIn(MyControlPlayerStates::GamePenaltiesWaiting::GetInstance())) << kick;
            }
            HoldBallAt(*pitch, Wide(*Match().m_pServeTeam));
            ASSERT_TRUE(RunUntil([this] {
                return Phase().currentGamePenaltyShootoutStates != GamePenaltyShootoutStates::PenaltyServing;
            }));
        }
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no blue footballer to hand the user"));
    }
}

}  // namespace
