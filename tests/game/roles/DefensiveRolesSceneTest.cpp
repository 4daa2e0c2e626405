// The defensive roles in whole sides built by the match: a 5-3-2 against a 4-2-3-1 and against a
// 4-4-2 with a holding midfielder, each way round, so that every one of the eight classes plays in
// the left half. After the sides' start every x base is its row's, and a left-half side that
// defends stands by the funnel, at one role update, as its back lines drop deep.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <utility>

#include "engine/json/Json.h"
#include "game/data/GameData.h"
#include "game/roles/backline/BacklineRoles.h"
#include "game/roles/defmid/DefendingMidfieldRoles.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "game/team/SoccerTeamStates.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/player/StoredPlayers.h"

namespace {

using F = team_formation;

struct Formations {
    team_formation blue;
    team_formation red;
};

// The x base of each class after its side's start, for a side of the left half that kicks off
// first and one that waits, then the same for the right half.
struct StartRow {
    float leftKicksOff;
    float leftWaits;
    float rightKicksOff;
    float rightWaits;
};
const std::map<std::type_index, StartRow>& StartRows() {
    static const std::map<std::type_index, StartRow> rows{
        {typeid(LeftBackRules), {-25.48562f, -22.48562f, 25.48562f, 22.48562f}},
        {typeid(RightBackRules), {25.48562f, 22.48562f, -25.48562f, -22.48562f}},
        {typeid(LeftCenterBackRules), {-11.5f, -8.5f, 11.5f, 8.5f}},
        {typeid(RightCenterBackRules), {11.5f, 8.5f, -11.5f, -8.5f}},
        {typeid(CenterBackRules), {1.5f, 1.5f, -1.5f, -1.5f}},
        {typeid(DefendingMidfielderRules), {1.5f, 1.5f, -1.5f, -1.5f}},
        {typeid(LeftDefendingMidfielderRules), {-14.06948f, -14.06948f, 11.06948f, 11.06948f}},
        {typeid(RightDefendingMidfielderRules), {14.06948f, 14.06948f, -11.06948f, -11.06948f}},
    };
    return rows;
}

// The stand x of each class in a defending side of the left half with its lines 1 and 2 at z =
// -10, -25 and -40.
constexpr float kLineZ[] = {-10.0f, -25.0f, -40.0f};
const std::map<std::type_index, std::array<float, 3>>& DefendLeftRows() {
    static const std::map<std::type_index, std::array<float, 3>> rows{
        {typeid(LeftBackRules), {-22.48562f, -17.89832f, -14.81101f}},
        {typeid(RightBackRules), {22.48562f, 17.89832f, 14.81101f}},
        {typeid(LeftCenterBackRules), {-8.5f, -7.0f, -7.0f}},
        {typeid(RightCenterBackRules), {8.5f, 7.0f, 7.0f}},
        {typeid(CenterBackRules), {1.5f, 1.5f, 1.5f}},
        {typeid(DefendingMidfielderRules), {1.5f, 1.5f, 1.5f}},
        {typeid(LeftDefendingMidfielderRules), {-14.06948f, -14.06948f, -14.06948f}},
        {typeid(RightDefendingMidfielderRules), {14.06948f, 14.06948f, 14.06948f}},
    };
    return rows;
}

const std::type_info& RulesOf(const MyPlayerBase& member) {
    const auto* role = dynamic_cast<const OutfieldRoleView*>(&member);
    return role != nullptr ? role->RulesType() : typeid(void);
}

class DefensiveRolesSceneTest : public MatchTest, public ::testing::WithParamInterface<Formations> {
protected:
    void SetUp() override {
        StorePlayersOfTeams(kUserTeam, kOpponentTeam);
        for (const auto& [team, formation] : {std::pair{kUserTeam, GetParam().blue},
                                              std::pair{kOpponentTeam, GetParam().red}}) {
            CountryTeamProperties record = Record(team);
            record.teamSquad = static_cast<int>(formation);
            GameData::SaveTeamsClubInitialData(team, engine::json::Write(record));
        }
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }

    // The side's team state, entered: it resets its members for the phase (GameStart for the
    // coming kick-off, attacking on the side that takes it) and tells them.
    static void Enter(SoccerTeam* side, State<SoccerTeamEntity>* phase) {
        side->TeamEntity()->GetFSM()->ChangeState(phase);
    }

    SoccerPitch* pitch = nullptr;
};

TEST_P(DefensiveRolesSceneTest, EverySideStartsOnItsRowsAndDefendsTheLeftHalfByTheFunnel) {
    for (SoccerTeam* side : {pitch->GetBlueTeam(), pitch->GetRedTeam()}) {
        Enter(side, SoccerTeamStates::GameStart::GetInstance());
        const bool leftHalf = side->m_dSoccerTeamData.m_pTeamRegion == team_region::left;
        const bool kicksOff = side->m_dSoccerTeamData.isServeTeam;
        for (const MyPlayerBase* member : side->GetMembers()) {
            const auto row = StartRows().find(RulesOf(*member));
            if (row == StartRows().end()) continue;
            const AboutStandPositionParameter& stand = member->m_dMyPlayerBaseData.m_pStandPositionParameter;
            const StartRow& x = row->second;
            const float expected = leftHalf ? (kicksOff ? x.leftKicksOff : x.leftWaits)
                                            : (kicksOff ? x.rightKicksOff : x.rightWaits);
            EXPECT_FLOAT_EQ(stand.xBaseStandPos, expected) << side->Name() << " slot " << stand.standIndex;
            EXPECT_EQ(stand.xSrcBaseStandPos, stand.xBaseStandPos) << side->Name() << " slot " << stand.standIndex;
        }
    }

    SoccerTeam* left = pitch->GetBlueTeam();
    ASSERT_EQ(left->m_dSoccerTeamData.m_pTeamRegion, team_region::left);
    int checked = 0;
    for (size_t depth = 0; depth < std::size(kLineZ); ++depth) {
        Enter(left, SoccerTeamStates::Defending::GetInstance());
        left->m_dSoccerTeamData.m_dPlayersLines[1] = kLineZ[depth];
        left->m_dSoccerTeamData.m_dPlayersLines[2] = kLineZ[depth];
        for (MyPlayerBase* member : left->GetMembers()) member->Update();
        for (const MyPlayerBase* member : left->GetMembers()) {
            const auto row = DefendLeftRows().find(RulesOf(*member));
            if (row == DefendLeftRows().end()) continue;
            const AboutStandPositionParameter& stand = member->m_dMyPlayerBaseData.m_pStandPositionParameter;
            const std::string at = "slot " + std::to_string(stand.standIndex) + " at z " + std::to_string(kLineZ[depth]);
            EXPECT_NEAR(stand.runDestination.x, row->second[depth], 2e-4f) << at;
            EXPECT_EQ(stand.runDestination.z, kLineZ[depth]) << at;
            ++checked;
        }
    }
    // The side of the left half fields five or six of the eight classes.
    EXPECT_GE(checked, 3 * 5);
}

std::string FormationName(team_formation formation) {
    static const char* const names[] = {"442_1", "442_2", "442_3", "433_1", "433_2", "4231_1",
                                        "4231_2", "532",   "4321",  "4141",  "541",   "3412"};
    return names[static_cast<int>(formation)];
}

std::string PairName(const ::testing::TestParamInfo<Formations>& info) {
    return "Blue" + FormationName(info.param.blue) + "Red" + FormationName(info.param.red);
}

INSTANTIATE_TEST_SUITE_P(FormationPairs, DefensiveRolesSceneTest,
                         ::testing::Values(Formations{F::m_d_532, F::m_d_4231_2}, Formations{F::m_d_4231_2, F::m_d_532},
                                           Formations{F::m_d_532, F::m_d_442_2}, Formations{F::m_d_442_2, F::m_d_532}),
                         PairName);

}  // namespace
