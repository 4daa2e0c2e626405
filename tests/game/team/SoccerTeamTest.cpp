/*
 * Runs the red side of a freshly built match through its decisions: formation, serving, who is
 * nearest the ball, tackling, the keeper holding the ball and winning possession. Each test places
 * the ball and a few footballers by hand, calls the team's method and reads the answer from return
 * values, member flags, telegrams or state machines. The tests share the pitch and the team that
 * SetUp fetches. Send-offs shorten the member list, so footballers needed after one are held by
 * pointer or looked up again by their new index.
 */
#include "game/match/pitch/MatchState.h"
#include "game/team/SoccerTeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/Telegram.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/framework/ProbeStates.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/team/TeamFixture.h"

namespace {

using engine::Vector3;

// Works on the red side alone; the blue side is reached through GetOpponents() or the pitch.
class SoccerTeamTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test works
        // on a null pitch.
        ASSERT_NE(pitch, nullptr);
        team = pitch->GetRedTeam();
    }
    // The index is a place in the current list, not a fixed footballer: after a send-off the later
    // members move down by one.
    MyPlayerBase& Member(int index) { return *team->GetMembers()[static_cast<size_t>(index)]; }
    // Sends off every outfield member but those kept.
    void SendOffAllBut(std::vector<MyPlayerBase*> kept) {
        // A copy of the list, because FoulDeletePlayer takes members out of the team's own list
        // while this loop runs. The keeper is passed in too unless kept, but he stays on the
        // pitch.
        const std::vector<MyPlayerBase*> members = team->GetMembers();
        for (MyPlayerBase* member : members) {
            if (std::find(kept.begin(), kept.end(), member) == kept.end()) team->FoulDeletePlayer(member);
        }
    }

    // Set anew for each test by SetUp; the keeper test loads a second match and replaces it.
    SoccerPitch* pitch = nullptr;
    SoccerTeam* team = nullptr;
};

// Lines are compared by address, so a footballer's ZLineIndex must name the very line that lists
// him. The loop has to take each line by reference: a copy would have another address and fail
// every comparison.
TEST_F(SoccerTeamTest, EachFootballerStandsOnHisFormationLine) {
    for (const auto& line : team->m_dSoccerTeamData.m_pLinesPeople) {
        for (const MyPlayerBase* member : line) {
            EXPECT_EQ(&line, &team->m_dSoccerTeamData.m_pLinesPeople[static_cast<size_t>(
                                 member->m_dMyPlayerBaseData.m_pStandPositionParameter.ZLineIndex)]);
        }
    }
    EXPECT_EQ(team->m_dSoccerTeamData.m_pLinesPeople[0].size(), 1u);
    EXPECT_EQ(team->m_dSoccerTeamData.m_pLinesPeople[0].front(), team->m_dSoccerTeamData.m_pGoalKeeper);
    // Red stands in the right region, so its start places come from the right-hand table, under
    // the same index as the member list.
    EXPECT_EQ(Member(4).Body()->Pos(), GameRegion::rightPitchGameStartPos[4]);
}

TEST_F(SoccerTeamTest, OneServerAndOneReceiverAtATime) {
    team->SetServer(10);
    team->SetServeReceiver(9);
    // Naming a new server must take the flag from member 10 and leave the receiver, member 9, as
    // he was.
    team->SetServer(3);
    EXPECT_EQ(team->m_dSoccerTeamData.teamServer, &Member(3));
    EXPECT_TRUE(Member(3).m_dMyPlayerBaseData.isServer);
    EXPECT_FALSE(Member(10).m_dMyPlayerBaseData.isServer);
    EXPECT_EQ(team->m_dSoccerTeamData.m_pReceivingPlayer, &Member(9));
    EXPECT_TRUE(Member(9).m_dMyPlayerBaseData.isServeReceiver);

    // An index of -1 means nobody: the pointer becomes null and the former holder loses his flag.
    team->SetServer(-1);
    team->SetServeReceiver(-1);
    EXPECT_EQ(team->m_dSoccerTeamData.teamServer, nullptr);
    EXPECT_FALSE(Member(3).m_dMyPlayerBaseData.isServer);
    EXPECT_EQ(team->m_dSoccerTeamData.m_pReceivingPlayer, nullptr);
    EXPECT_FALSE(Member(9).m_dMyPlayerBaseData.isServeReceiver);

    engine::LogCapture log;
    // The eleven members have indexes 0 to 10, so 11 is the first one past the end. It is refused
    // with a warning and no server is set.
    team->SetServer(11);
    EXPECT_EQ(team->m_dSoccerTeamData.teamServer, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no server at list index 11"));
}

TEST_F(SoccerTeamTest, TheClosestFootballerToTheBallIsNeverTheKeeperAndTiesKeepTheEarlierOne) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 40.0f});
    // The keeper stands right under the ball and would win if he counted. Members 2 and 5 are both
    // 1 m away across the pitch, and the tie goes to 2, the earlier in the list.
    Member(0).Body()->SetPosition({0.0f, 0.0f, 40.0f});
    Member(2).Body()->SetPosition({1.0f, 0.0f, 40.0f});
    Member(5).Body()->SetPosition({-1.0f, 0.0f, 40.0f});
    team->CalculateClosestPlayerToBall();
    EXPECT_EQ(team->m_dSoccerTeamData.m_pPlayerClosestToBall, &Member(2));
    // The distance is squared and includes height: 1 m across gives 1.0, and the ball's 0.1 m
    // above the ground adds 0.01.
    EXPECT_FLOAT_EQ(team->ClosestDistToBallSq(), 1.0f + 0.01f);
}

TEST_F(SoccerTeamTest, AServingSideTakesItsLastTwoMembersAsReceiverAndControllerAndMarksMoreReceiversOnAsk) {
    team->SetIsServeTeam(true);
    EXPECT_EQ(team->GetReceiver(), &Member(9));
    EXPECT_EQ(team->GetControllingPlayer(), &Member(10));
    team->FoulDeletePlayer(&Member(10));
    team->FoulDeletePlayer(&Member(4));
    // Two send-offs leave nine members, so the last two now have indexes 7 and 8. The roles must
    // follow the list's current end and not the fixed places 9 and 10.
    MyPlayerBase* lastTwo[] = {&Member(7), &Member(8)};
    team->SetIsServeTeam(true);
    EXPECT_EQ(team->GetServeReceiver(), lastTwo[0]);
    EXPECT_EQ(team->GetControllingPlayer(), lastTwo[1]);
    // Giving up the serve also clears the receiver and the controller, not just the serving flag.
    team->SetIsServeTeam(false);
    EXPECT_FALSE(team->GetIsServeTeam());
    EXPECT_EQ(team->GetReceiver(), nullptr);
    EXPECT_FALSE(team->InControl());

    team->SetServeReceiver(4);
    // Adds a receiver without clearing the earlier one: 4 and 6 are both flagged, while
    // GetReceiver names the latest. The -1 that follows changes nothing here, whereas
    // SetServeReceiver(-1) clears the flags of both, even of 4, who is no longer the current
    // receiver.
    team->SetRerveReceiverNotClear(6);
    team->SetRerveReceiverNotClear(-1);
    EXPECT_EQ(team->GetReceiver(), &Member(6));
    EXPECT_TRUE(Member(4).GetIsServeReceiver());
    EXPECT_TRUE(Member(6).GetIsServeReceiver());
    team->SetServeReceiver(-1);
    EXPECT_FALSE(Member(4).GetIsServeReceiver());
    EXPECT_FALSE(Member(6).GetIsServeReceiver());
}

// Red attacks the left goal, whose facing is +z: goal-side of the ball is +z.
TEST_F(SoccerTeamTest, TheUsersSwitchPrefersATeamMateGoalSideAndNearTheBallAndTakesAFarOneWhenAlone) {
    HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    // The three are held by pointer before the send-offs, which would shift their indexes.
    MyPlayerBase* current = &Member(9);
    MyPlayerBase* far = &Member(5);
    MyPlayerBase* near = &Member(3);
    // The keeper is only 1 m from the ball, nearer than either team-mate, yet the switch must not
    // choose him, not even when he is the only one left.
    Member(0).Body()->SetPosition({0.0f, 0.0f, 1.0f});
    current->Body()->SetPosition({0.5f, 0.0f, 0.0f});
    far->Body()->SetPosition({0.0f, 0.0f, -20.0f});
    near->Body()->SetPosition({0.0f, 0.0f, 5.0f});
    SendOffAllBut({current, far, near});
    EXPECT_EQ(team->GetNextControlPlayer(current), near);
    team->FoulDeletePlayer(near);
    EXPECT_EQ(team->GetNextControlPlayer(current), far);  // it scores 0.001
    team->FoulDeletePlayer(far);
    EXPECT_EQ(team->GetNextControlPlayer(current), nullptr);

    // With no outfield member left the last closest stays, at an infinite distance.
    team->m_dSoccerTeamData.m_pPlayerClosestToBall = current;
    team->FoulDeletePlayer(current);
    // Set again after the send-off, so the check starts from a known value whatever the send-off
    // did to this field.
    team->m_dSoccerTeamData.m_pPlayerClosestToBall = current;
    team->CalculateClosestPlayerToBall();
    EXPECT_EQ(team->GetPlayerCloestToBall(), current);
    EXPECT_EQ(team->ClosestDistToBallSq(), std::numeric_limits<float>::infinity());
}

TEST_F(SoccerTeamTest, TheNearestTeamMateSkipsTheKeeperButTheNearestFootballerCountsHim) {
    MyPlayerBase& player = Member(6);
    player.Body()->SetPosition({10.0f, 0.0f, 10.0f});
    // The keeper is 0.5 m away and member 2 is 2 m away, so the two searches differ only by
    // whether the keeper counts.
    Member(0).Body()->SetPosition({10.5f, 0.0f, 10.0f});
    Member(2).Body()->SetPosition({12.0f, 0.0f, 10.0f});
    EXPECT_EQ(team->GetPitchClosestPlayer(&player), &Member(0));
    EXPECT_EQ(team->GetMyTeamClosestPlayer(&player), &Member(2));
    SoccerTeam& opponents = *team->GetOpponents();
    // An opponent exactly 1 m away: a limit of 1.01 finds him and a limit of 1.0 does not, so the
    // comparison is strict.
    opponents.GetMembers()[4]->Body()->SetPosition({11.0f, 0.0f, 10.0f});
    EXPECT_TRUE(team->IfOppsCloestToPlayerIsLess(player.Pos(), 1.01f));
    EXPECT_FALSE(team->IfOppsCloestToPlayerIsLess(player.Pos(), 1.0f));
    EXPECT_EQ(team->GetPlayerFromID(player.ID()), &player);
    // The lookup covers the side's own members only; an opponent's ID gives null.
    EXPECT_EQ(team->GetPlayerFromID(opponents.GetMembers()[4]->ID()), nullptr);
}

TEST_F(SoccerTeamTest, AStandingTackleDrawsOnlyWhenTheCarrierIsInTouchAndMoving) {
    MyPlayerBase& stealer = Member(6);
    MyPlayerBase& carrier = *team->GetOpponents()->GetMembers()[9];
    struct Case {
        const char* name;
        Vector3 ball;
        Vector3 ballVelocity;
        float stealerX;
        float carrierX;
        Vector3 carrierVelocity;
        bool wins;
        size_t draws;
    };
    // Each row but the last is settled without a random draw. With the stealer 0.7 m from the
    // ball, a carrier who stands still or is 2.5 m off loses it outright; a stealer at 0.85 m, or
    // a moving ball 1 m high, fails outright. Only a running carrier 0.3 m from the ball leads to
    // a draw.
    const Case cases[] = {
        {"carrier still beside the ball", {0, 0.1f, 0}, {}, 0.7f, -0.3f, {}, true, 0},
        {"carrier out of touch", {0, 0.1f, 0}, {}, 0.7f, -2.5f, {3, 0, 0}, true, 0},
        {"stealer beyond 0.8 m", {0, 0.1f, 0}, {}, 0.85f, -0.3f, {3, 0, 0}, false, 0},
        {"high moving ball", {0, 1.0f, 0}, {1, 0, 0}, 0.5f, -0.3f, {3, 0, 0}, false, 0},
        {"running carrier in touch", {0, 0.1f, 0}, {}, 0.5f, -0.3f, {3, 0, 0}, false, 1},
    };
    for (const Case& c : cases) {
        HoldBallAt(*pitch, c.ball);
        pitch->Ball()->SetVelocity(c.ballVelocity);
        stealer.Body()->SetPosition({c.stealerX, 0.0f, 0.0f});
        carrier.Body()->SetPosition({c.carrierX, 0.0f, 0.0f});
        carrier.Body()->SetVelocity(c.carrierVelocity);
        // A tackler of no skill against a carrier of full control never wins the draw.
        stealer.m_dMyPlayerBaseData.m_pPlayerCapacity.StealProbability = 0.0f;
        carrier.m_dMyPlayerBaseData.m_pPlayerCapacity.ControlPower = 1.0f;
        // The draws are counted by how much the match's random sequence grows across the call, so
        // the length has to be read just before it.
        const int before = MatchState::Current().range.randomFloat.Length();
        EXPECT_EQ(team->CanStealBallSuccess(&stealer, &carrier), c.wins) << c.name;
        EXPECT_EQ(MatchState::Current().range.randomFloat.Length() - before, static_cast<int>(c.draws)) << c.name;
    }
}

TEST_F(SoccerTeamTest, TheComputersDefenderSlidesOnlyAtALowBallBetweenTheSlidingDistances) {
    MyPlayerBase& stealer = Member(6);
    // Held at 1.0 for all four cases, so that only ball height and distance decide.
    stealer.m_dMyPlayerBaseData.m_pPlayerCapacity.WantToDefendRadio = 1.0f;
    struct Case {
        float ballHeight;
        float distance;
        bool slides;
    };
    // The first case slides, at a ball 0.1 m high and 1.5 m away. Each of the others changes one
    // value: a ball at 0.6 m is too high, 0.5 m is too near and 2.1 m too far.
    for (const Case c : {Case{0.1f, 1.5f, true}, Case{0.6f, 1.5f, false}, Case{0.1f, 0.5f, false},
                         Case{0.1f, 2.1f, false}}) {
        HoldBallAt(*pitch, {0.0f, c.ballHeight, 0.0f});
        stealer.Body()->SetPosition({c.distance, 0.0f, 0.0f});
        EXPECT_EQ(team->HasNecessaryToSliddingBall(&stealer, nullptr), c.slides)
            << c.ballHeight << " m high, " << c.distance << " m away";
    }
}

TEST_F(SoccerTeamTest, AKeeperWithTheBallSendsTheStealerAndTheComputersOpponentBackOrTheUserOffTheBall) {
    // The red keeper: red is driven by the computer.
    RecordingState<CenterBack> stealer;
    RecordingState<CenterForward> opponent;
    auto* redBack = dynamic_cast<CenterBack*>(&Member(2));
    auto* blueForward = dynamic_cast<CenterForward*>(team->GetOpponents()->GetMembers()[9]);
    ASSERT_NE(redBack, nullptr);
    ASSERT_NE(blueForward, nullptr);
    // The recorders take the place of the role states, so each telegram lands in their received
    // lists. The machines keep pointers to these local objects, which must therefore outlive every
    // message sent here.
    redBack->GetFSM()->SetCurrentState(&stealer);
    blueForward->GetFSM()->SetCurrentState(&opponent);
    team->m_dSoccerTeamData.m_pPlayerStealing = redBack;
    team->GetOpponents()->m_dSoccerTeamData.m_pControllingPlayer = blueForward;
    team->SetGoalKeeperControlBall();
    EXPECT_TRUE(team->m_dSoccerTeamData.m_pGoalKeeperGetTheBall);
    EXPECT_EQ(stealer.received, std::vector<MessageType>{MessageType::Msg_ReturnCommonState});
    EXPECT_EQ(opponent.received, std::vector<MessageType>{MessageType::Msg_ReturnCommonState});
    team->SetGoalKeeperUnControlBall();
    EXPECT_FALSE(team->m_dSoccerTeamData.m_pGoalKeeperGetTheBall);

    // None to tell is no telegram.
    team->m_dSoccerTeamData.m_pPlayerStealing = nullptr;
    team->GetOpponents()->m_dSoccerTeamData.m_pControllingPlayer = nullptr;
    team->SetGoalKeeperControlBall();
    // Still the one telegram from the first call.
    EXPECT_EQ(stealer.received.size(), 1u);

    // The user's blue keeper: the user's footballer runs without the ball again.
    SoccerPitch::ComputerDrivesBothSides = false;
    // Loaded after the flag is changed, so that blue is built for the user. From here on team
    // still points into the earlier match, so the sides are fetched from the new pitch.
    pitch = LoadMatch();
    SoccerTeam& blue = *pitch->GetBlueTeam();
    ASSERT_FALSE(blue.IsComputerDriven());
    MyControlPlayer& user = *pitch->m_dSoccerPitchData.m_pControlledPlayer;
    // Starts the user in another state, so that reaching RunWithoutBall proves a change.
    user.SetControlPlayer(blue.GetMembers()[9]->Body(), MyControlPlayerStates::GameMiddleServe::GetInstance());
    auto* red = dynamic_cast<CenterBack*>(pitch->GetRedTeam()->GetMembers()[2]);
    ASSERT_NE(red, nullptr);
    RecordingState<CenterBack> redState;
    red->GetFSM()->SetCurrentState(&redState);
    pitch->GetRedTeam()->m_dSoccerTeamData.m_pControllingPlayer = red;
    blue.SetGoalKeeperControlBall();
    EXPECT_TRUE(user.GetFSM()->IsInState(MyControlPlayerStates::RunWithoutBall::GetInstance()));
    EXPECT_TRUE(redState.received.empty());
}

TEST_F(SoccerTeamTest, WinningTheBallGivesPossessionToTheMemberNearestIt) {
    HoldBallAt(*pitch, {3.0f, 0.1f, 3.0f});
    Member(7).Body()->SetPosition({3.0f, 0.0f, 3.5f});
    team->GetOpponents()->SetControllingPlayer(team->GetOpponents()->GetMembers()[9]);
    // No stealer is named, so the side has to find the new carrier itself: member 7, half a metre
    // from the ball.
    team->StealSuccessful(nullptr);
    EXPECT_EQ(team->GetControllingPlayer(), &Member(7));
    EXPECT_FALSE(team->GetOpponents()->InControl());
    EXPECT_EQ(pitch->m_dSoccerPitchData.m_pCurrentControlTeam, team_color::red);
    EXPECT_TRUE(team->TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::Attacking::GetInstance()));
    EXPECT_TRUE(
        team->GetOpponents()->TeamEntity()->GetFSM()->IsInState(SoccerTeamStates::Defending::GetInstance()));
    // Checked first, since two null pointers would also pass the equality below.
    ASSERT_NE(team->GetSupportingPlayer(), nullptr);
    EXPECT_EQ(team->GetSupportingPlayer(), team->GetBestSupportingAttacker());
}

}  // namespace
