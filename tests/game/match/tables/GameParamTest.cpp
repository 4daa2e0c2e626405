/*
 * Pins down the constant tables of GameParam: formations, rating weights and country pots. Each
 * test first checks a rule that covers a whole table, then compares single entries with literals,
 * because two swapped entries can leave the rule intact. Changing one of those entries means
 * changing its literal here too.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "game/match/tables/GameParam.h"

namespace {

// A row is looked up by its enumerator's value, so the order of team_formation and of the table's
// rows must agree.
int Formation(team_formation f) { return static_cast<int>(f); }

TEST(GameParamTest, EveryFormationFieldsAKeeperAndTenDistinctOutfieldRoles) {
    ASSERT_EQ(GameParam::GameFormationElevenPeople.size(), 12u);
    for (const auto& row : GameParam::GameFormationElevenPeople) {
        ASSERT_EQ(row.size(), 11u);
        EXPECT_EQ(row[0], PlayerRole::goal_keeper);
        std::set<PlayerRole> outfield;
        for (std::size_t slot = 1; slot < row.size(); ++slot) {
            EXPECT_LE(static_cast<int>(row[slot]), static_cast<int>(PlayerRole::center_back)) << slot;
            outfield.insert(row[slot]);
        }
        // The set drops repeats, so ten entries remain only if the ten outfield slots all differ.
        EXPECT_EQ(outfield.size(), 10u);
    }
    const auto& table = GameParam::GameFormationElevenPeople;
    EXPECT_EQ(table[Formation(team_formation::m_d_442_1)][9], PlayerRole::left_center_winger);
    EXPECT_EQ(table[Formation(team_formation::m_d_4231_2)][7], PlayerRole::attacking_midfielder);
    EXPECT_EQ(table[Formation(team_formation::m_d_532)][2], PlayerRole::center_back);
    EXPECT_EQ(table[Formation(team_formation::m_d_4141)][3], PlayerRole::left_WingerBack);
    EXPECT_EQ(table[Formation(team_formation::m_d_3412)][10], PlayerRole::right_center_winger);
}

TEST(GameParamTest, RatingWeightsAddUpToOne) {
    using G = GameParam;
    // The 0.0f start makes accumulate add in float; an int 0 would cut each partial sum to a whole
    // number.
    for (const G::Radio& radio : {G::GK_Radio, G::CB_Radio, G::RB_Radio, G::LB_Radio, G::RWB_Radio, G::LWB_Radio,
                                  G::CDM_Radio, G::RDM_Radio, G::LDM_Radio, G::CM_Radio, G::RM_Radio, G::LM_Radio,
                                  G::CAM_Radio, G::RAM_Radio, G::LAM_Radio, G::RW_Radio, G::LW_Radio, G::RF_Radio,
                                  G::LF_Radio, G::CF_Radio, G::ST_Radio})
        EXPECT_NEAR(std::accumulate(radio.begin(), radio.end(), 0.0f), 1.0f, 1e-6f);
    EXPECT_EQ(G::GK_Radio[5], 0.7f);
    EXPECT_EQ(G::CB_Radio[2], 0.4f);
    EXPECT_EQ(G::ST_Radio[1], 0.5f);
    EXPECT_EQ(G::LAM_Radio[3], 0.3f);
}

TEST(GameParamTest, FourPotsOfEightHoldEveryCountryOnce) {
    std::set<int> ids;
    for (const auto& pot : GameParam::WorldCupResplitGroup) ids.insert(pot.begin(), pot.end());
    // Thirty-two distinct ids with 0 the lowest and 31 the highest leave no gap between them.
    EXPECT_EQ(ids.size(), 32u);
    EXPECT_EQ(*ids.begin(), 0);
    EXPECT_EQ(*ids.rbegin(), 31);
    EXPECT_EQ(GameParam::WorldCupResplitGroup[0][0], 3);
    EXPECT_EQ(GameParam::WorldCupResplitGroup[3][7], 0);
}

}  // namespace
