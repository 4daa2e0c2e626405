// The team states of the kick-off and the throw-in: the taker, the receivers and the phase of
// each side, and what the members are told; the throw-in's ball velocity.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/behaviours/common/KickOffStates.h"
#include "game/behaviours/common/ThrowInStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/Telegram.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/team/SetPieceFixture.h"

namespace {

using engine::Vector3;
using M = MessageType;

class SetPieceStatesTest : public SetPieceTest {
protected:
    static State<MyPlayerBase>* SubState(const MyPlayerBase& member) {
        return member.m_dMyPlayerBaseData.m_pSubMathchine->GetCurrentState();
    }
    static std::vector<int> Receivers(const SoccerTeam& team) {
        std::vector<int> slots;
        for (size_t i = 0; i < team.GetMembers().size(); ++i) {
            if (team.GetMembers()[i]->GetIsServeReceiver()) slots.push_back(static_cast<int>(i));
        }
        return slots;
    }
};

// The kicking side's second-last member takes it, its last receives it; each side is reset and
// tells its members, whose roles host the taker's or the others' behaviour.
TEST_F(SetPieceStatesTest, AtAKickOffTheSecondLastMemberTakesItAndTheLastReceivesIt) {
    for (const int sentOff : {0, 1}) {
        if (sentOff > 0) Red().FoulDeletePlayer(Red().GetMembers()[4]);
        // Marks the other side still carries are cleared.
        Blue().SetServer(3);
        Blue().SetServeReceiver(4);
        EXPECT_TRUE(Restart(Red(), M::Msg_GameMiddleReserve, true));
        const std::vector<MyPlayerBase*>& members = Red().GetMembers();
        const size_t count = members.size();
        MyPlayerBase* taker = members[count - 2];
        EXPECT_EQ(Red().GetServer(), taker);
        EXPECT_EQ(Red().GetReceiver(), members[count - 1]);
        EXPECT_EQ(Receivers(Red()), std::vector<int>{static_cast<int>(count - 1)});
        EXPECT_EQ(Red().GetControllingPlayer(), taker);
        EXPECT_EQ(Blue().GetServer(), nullptr);
        EXPECT_EQ(Blue().GetReceiver(), nullptr);
        EXPECT_EQ(Red().m_dSoccerTeamData.m_pCurrentTeamState, team_state::attackKickOff);
        EXPECT_EQ(Blue().m_dSoccerTeamData.m_pCurrentTeamState, team_state::defendKickOff);
        for (SoccerTeam* team : {&Blue(), &Red()}) {
            for (const MyPlayerBase* member : team->GetMembers()) {
                const bool takes = member == taker;
                EXPECT_EQ(SubState(*member),
                          takes ? static_cast<State<MyPlayerBase>*>(CommonGameMiddleReserve::GetInstance())
                                : CommonGameMiddleNotReserve::GetInstance())
                    << team->Name() << " slot " << member->m_dMyPlayerBaseData.m_pStandPositionParameter.standIndex;
                const AboutStandPositionParameter& stand = member->m_dMyPlayerBaseData.m_pStandPositionParameter;
                EXPECT_EQ(stand.ZLineIndex, stand.zSrcLineIndex);
            }
        }
    }
}

// The throw-in table for every formation and flank: the first slot within the live list throws,
// the others are marked to receive, the last of them the side's receiver. Slots beyond the list
// are dropped (a side of eight or seven players).
TEST_F(SetPieceStatesTest, TheThrowInTableNamesTheThrowerAndReceiversForEveryFormationAndFlank) {
    // By formation: the left-named roles' flank, then the other, thrower first.
    const std::array<std::array<std::array<int, 4>, 2>, 12> table{{
        {{{5, 6, 1, 9}, {8, 4, 7, 10}}},
        {{{6, 5, 8, 1}, {7, 5, 8, 4}}},
        {{{5, 9, 1, 7}, {6, 10, 4, 8}}},
        {{{5, 1, 8, 6}, {7, 4, 10, 6}}},
        {{{6, 5, 8, 1}, {7, 5, 10, 4}}},
        {{{5, 7, 1, 10}, {6, 9, 4, 10}}},
        {{{5, 7, 1, 8}, {6, 7, 4, 10}}},
        {{{6, 4, 9, 1}, {8, 5, 10, 3}}},
        {{{6, 7, 10, 5}, {9, 8, 10, 5}}},
        {{{6, 7, 10, 5}, {9, 8, 10, 5}}},
        {{{4, 6, 1, 10}, {5, 7, 3, 10}}},
        {{{6, 4, 8, 1}, {7, 5, 8, 3}}},
    }};
    for (const size_t players : {size_t{11}, size_t{8}, size_t{7}}) {
        while (Red().GetMembers().size() > players) Red().FoulDeletePlayer(Red().GetMembers().back());
        for (size_t formation = 0; formation < table.size(); ++formation) {
            // Red defends the right half: its left-named roles play on the +x flank.
            for (const auto& [outX, flank] : {std::pair{20.0f, 0}, std::pair{-20.0f, 1}}) {
                Red().m_dSoccerTeamData.m_pTeamFormation = static_cast<team_formation>(formation);
                MatchState::Current().ball.m_vOutPos = {outX, 0.0f, 10.0f};
                Red().SetServeReceiver(-1);
                EXPECT_TRUE(Restart(Red(), M::Msg_GameEdgeReserve, true));
                std::vector<int> kept;
                for (const int slot : table[formation][static_cast<size_t>(flank)]) {
                    if (slot < static_cast<int>(players)) kept.push_back(slot);
                }
                const std::string at = std::to_string(players) + " players, formation " + std::to_string(formation) +
                                       ", flank " + std::to_string(flank);
                ASSERT_FALSE(kept.empty()) << at;
                MyPlayerBase* thrower = Red().GetMembers()[static_cast<size_t>(kept.front())];
                EXPECT_EQ(Red().GetServer(), thrower) << at;
                EXPECT_EQ(Red().GetControllingPlayer(), thrower) << at;
                std::vector<int> receivers(kept.begin() + 1, kept.end());
                std::sort(receivers.begin(), receivers.end());
                receivers.erase(std::unique(receivers.begin(), receivers.end()), receivers.end());
                EXPECT_EQ(Receivers(Red()), receivers) << at;
                if (kept.size() > 1) {
                    EXPECT_EQ(Red().GetReceiver(), Red().GetMembers()[static_cast<size_t>(kept.back())]) << at;
                }
                EXPECT_EQ(SubState(*thrower), CommonGameEdgeReserve::GetInstance()) << at;
            }
        }
    }
}

// Formation 0 on both flanks: 5 throws to 6, 1 and 9; 8 to 4, 7 and 10. A second throw-in keeps
// the first one's receiver marks, and the side's receiver is the last slot of the second.
TEST_F(SetPieceStatesTest, TwoThrowInsInARowKeepTheFirstOnesReceiversToo) {
    Red().m_dSoccerTeamData.m_pTeamFormation = team_formation::m_d_442_1;
    MatchState::Current().ball.m_vOutPos = {30.0f, 0.0f, 5.0f};
    EXPECT_TRUE(Restart(Red(), M::Msg_GameEdgeReserve, true));
    EXPECT_EQ(Red().GetServer(), Red().GetMembers()[5]);
    EXPECT_EQ(Receivers(Red()), (std::vector<int>{1, 6, 9}));
    MatchState::Current().ball.m_vOutPos = {-30.0f, 0.0f, 5.0f};
    EXPECT_TRUE(Restart(Red(), M::Msg_GameEdgeReserve, true));
    EXPECT_EQ(Red().GetServer(), Red().GetMembers()[8]);
    EXPECT_EQ(Receivers(Red()), (std::vector<int>{1, 4, 6, 7, 9, 10}));
    EXPECT_EQ(Red().GetReceiver(), Red().GetMembers()[10]);
    // The other side: its phase, and its members wait at their stand points.
    EXPECT_EQ(Blue().m_dSoccerTeamData.m_pCurrentTeamState, team_state::defendKickOff);
    EXPECT_EQ(Red().m_dSoccerTeamData.m_pCurrentTeamState, team_state::attackKickOff);
    for (const MyPlayerBase* member : Blue().GetMembers()) {
        if (member->Role() == PlayerRole::goal_keeper) continue;
        EXPECT_EQ(SubState(*member), CommonGameEdgeNotReserve::GetInstance());
    }
}

// A served ball goes at the passer's pass speed for the distance, lifted to meet the target's
// height, never steeper down than 10 m/s nor higher than the kick table allows.
TEST_F(SetPieceStatesTest, AServedBallGoesAtPassSpeedWithItsLiftLimited) {
    const MyPlayerBase& passer = *Red().GetMembers()[6];
    struct Case {
        Vector3 from;
        Vector3 to;
    };
    for (const Case& c :
         {Case{{30.0f, 2.0f, 0.0f}, {20.0f, 0.0f, 5.0f}}, Case{{30.0f, 2.0f, 0.0f}, {28.0f, 60.0f, 0.0f}},
          Case{{30.0f, 30.0f, 0.0f}, {29.0f, 0.0f, 0.0f}}}) {
        const Vector3 v = Red().GetSpeedToDesEdgeServe(&passer, c.from, c.to);
        const float speed = PlayerCapacitySteeringClass::GetPassXZSpeed(passer.Capacity().PassPower, c.from, c.to);
        const Vector3 expected = SoccerBall::getBallFlyingToPositionSpeed(c.from, c.to, speed);
        EXPECT_NEAR(v.x, expected.x, 1e-5f);
        EXPECT_NEAR(v.z, expected.z, 1e-5f);
        EXPECT_FLOAT_EQ(v.y, std::clamp(expected.y, -10.0f, SoccerBall::GetHitBallYSpeed(speed)));
        EXPECT_GE(v.y, -10.0f);
        EXPECT_LE(v.y, SoccerBall::GetHitBallYSpeed(speed));
    }
    // Up to a height out of reach: the most the kick table gives; down a steep drop: -10 m/s.
    EXPECT_FLOAT_EQ(Red().GetSpeedToDesEdgeServe(&passer, {30.0f, 2.0f, 0.0f}, {28.0f, 60.0f, 0.0f}).y,
                    SoccerBall::GetHitBallYSpeed(PlayerCapacitySteeringClass::GetPassXZSpeed(
                        passer.Capacity().PassPower, {30.0f, 2.0f, 0.0f}, {28.0f, 60.0f, 0.0f})));
    EXPECT_FLOAT_EQ(Red().GetSpeedToDesEdgeServe(&passer, {30.0f, 30.0f, 0.0f}, {29.0f, 0.0f, 0.0f}).y, -10.0f);
}

}  // namespace
