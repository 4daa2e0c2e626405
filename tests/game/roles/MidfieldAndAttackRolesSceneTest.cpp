// The midfield and attacking roles in whole sides built by the match, both 4-3-3 and both driven by
// the computer: once a side's team state has reset and told its members, one role update puts the
// central midfielders where the ball-following rule says and the midfielder, the wingers and the
// centre forward on their line's point. The side of the right half stands as the side of the left
// half turned about the centre spot.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/roles/attack/AttackRoles.h"
#include "game/roles/forward/ForwardRoles.h"
#include "game/roles/midfield/MidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/roles/RoleFixture.h"
#include "tests/game/player/StoredPlayers.h"

namespace {

using engine::Vector3;

class MidfieldAndAttackRolesSceneTest : public MatchTest {
protected:
    void SetUp() override {
        StorePlayersOfTeams(kUserTeam, kOpponentTeam);
        for (const int team : {kUserTeam, kOpponentTeam}) {
            CountryTeamProperties record = Record(team);
            record.teamSquad = static_cast<int>(team_formation::m_d_433_1);
            GameData::SaveTeamsClubInitialData(team, engine::json::Write(record));
        }
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        ASSERT_EQ(pitch->GetBlueTeam()->m_dSoccerTeamData.m_pTeamRegion, team_region::left);
    }

    // The side's team state, entered: it resets its members for the phase and tells them.
    static void Enter(SoccerTeam* side, State<SoccerTeamEntity>* phase) {
        side->TeamEntity()->GetFSM()->ChangeState(phase);
    }
    // One role update of every member of the side with his line 3 at z and lines 4 and 5 beyond.
    static void UpdateTheRoles(SoccerTeam* side, float z, const Vector3& ball) {
        const float ahead = side->m_dSoccerTeamData.m_pTeamRegion == team_region::left ? 1.0f : -1.0f;
        side->m_dSoccerTeamData.m_dPlayersLines[3] = z;
        side->m_dSoccerTeamData.m_dPlayersLines[4] = z + ahead * 10.0f;
        side->m_dSoccerTeamData.m_dPlayersLines[5] = z + ahead * 20.0f;
        PutTheBall(ball);
        for (MyPlayerBase* member : side->GetMembers()) member->Update();
    }
    // The left and right central midfielders' points for the ball; the other midfield and attacking
    // members at the x base on their line.
    static void ExpectTheStandPoints(const SoccerTeam* side, const Vector3& left, const Vector3& right,
                                     const std::string& at) {
        int centrals = 0;
        int others = 0;
        for (const MyPlayerBase* member : side->GetMembers()) {
            const AboutStandPositionParameter& stand = member->m_dMyPlayerBaseData.m_pStandPositionParameter;
            const std::string who = at + " slot " + std::to_string(stand.standIndex);
            const bool isLeft = dynamic_cast<const LeftCenterMidfielder*>(member) != nullptr;
            if (isLeft || dynamic_cast<const RightCenterMidfielder*>(member) != nullptr) {
                const Vector3& expected = isLeft ? left : right;
                EXPECT_NEAR(stand.runDestination.x, expected.x, 0.005f) << who;
                EXPECT_EQ(stand.runDestination.y, 0.0f) << who;
                EXPECT_NEAR(stand.runDestination.z, expected.z, 0.005f) << who;
                ++centrals;
            } else if (dynamic_cast<const Midfielder*>(member) != nullptr ||
                       dynamic_cast<const LeftWinger*>(member) != nullptr ||
                       dynamic_cast<const RightWinger*>(member) != nullptr ||
                       dynamic_cast<const CenterForward*>(member) != nullptr) {
                const float lineZ = side->m_dSoccerTeamData.m_dPlayersLines[static_cast<size_t>(stand.ZLineIndex)];
                EXPECT_EQ(stand.runDestination.x, stand.xBaseStandPos) << who;
                EXPECT_EQ(stand.runDestination.z, lineZ) << who;
                ++others;
            }
        }
        EXPECT_EQ(centrals, 2) << at;
        EXPECT_EQ(others, 4) << at;
    }

    SoccerPitch* pitch = nullptr;
};

struct Case {
    Vector3 ball;
    Vector3 left;
    Vector3 right;
};

// Defending, the central midfielders 11.06948 m out on line 3 at z = -20 (the right half's side at
// +20, with the ball turned about the centre spot).
TEST_F(MidfieldAndAttackRolesSceneTest, DefendingCentralMidfieldersFollowTheBallAndTheOthersStandOnTheirLines) {
    SoccerTeam* blue = pitch->GetBlueTeam();
    SoccerTeam* red = pitch->GetRedTeam();
    Enter(blue, SoccerTeamStates::Defending::GetInstance());
    Enter(red, SoccerTeamStates::Defending::GetInstance());
    const Case cases[] = {
        {{25.0f, 0.1f, 30.0f}, {13.2991f, 0.0f, 13.78f}, {20.9742f, 0.0f, 15.5503f}},
        {{-25.0f, 3.0f, -30.0f}, {-16.8764f, 0.0f, -24.1685f}, {-10.5452f, 0.0f, -25.9925f}},
        {{-5.0f, 0.1f, -15.0f}, {-11.06948f, 0.0f, -20.0f}, {9.3227f, 0.0f, -19.4565f}},
    };
    for (const Case& c : cases) {
        const std::string at = "ball at x " + std::to_string(c.ball.x);
        UpdateTheRoles(blue, -20.0f, c.ball);
        ExpectTheStandPoints(blue, c.left, c.right, "blue " + at);
        const auto turned = [](const Vector3& p) { return Vector3{-p.x, p.y, -p.z}; };
        UpdateTheRoles(red, 20.0f, turned(c.ball));
        ExpectTheStandPoints(red, turned(c.left), turned(c.right), "red " + at);
    }
}

// Attacking, the central midfielders 14.06948 m out on line 3 at z = 5.
TEST_F(MidfieldAndAttackRolesSceneTest, AttackingCentralMidfieldersFollowTheBallAndTheOthersStandOnTheirLines) {
    SoccerTeam* blue = pitch->GetBlueTeam();
    Enter(blue, SoccerTeamStates::Attacking::GetInstance());
    const Case cases[] = {
        {{-20.0f, 0.1f, 25.0f}, {-15.7356f, 0.0f, 10.6189f}, {-2.7523f, 0.0f, 14.875f}},
        {{0.0f, 2.0f, 25.0f}, {-8.6305f, 0.0f, 12.7316f}, {8.6305f, 0.0f, 12.7316f}},
    };
    for (const Case& c : cases) {
        UpdateTheRoles(blue, 5.0f, c.ball);
        ExpectTheStandPoints(blue, c.left, c.right, "ball at x " + std::to_string(c.ball.x));
    }
}

}  // namespace
