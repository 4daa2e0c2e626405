#pragma once
// The match fixture with its match loaded, footballers of any role built for one of its sides as
// the body builds them, the checks of how they are built and reset, and the ball put where the stand rules read it.

#include <memory>
#include <string>
#include <initializer_list>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector3.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/Player.h"
#include "game/player/PlayerRoleTable.h"
#include "game/roles/CreateRoleEntity.h"
#include "game/roles/template/OutfieldRoleView.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

// The ball as the stand rules read it, with the third its z lies in.
inline void PutTheBall(const engine::Vector3& at) {
    MatchState::Current().ball.m_vPosition = at;
    MatchState::Current().ball.ballRegion = at.z <= GameRegion::region2Left ? 1 : at.z <= GameRegion::region3Left ? 2 : 3;
}

class RoleTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }
    // A footballer of that role for the side, on his role's line with its unsigned x base.
    std::unique_ptr<MyPlayerBase> Build(PlayerRole role, SoccerTeam* team) {
        Player* body = engine::Scene::CreateObject("body")->Add<Player>();
        const PlayerRoleRow& row = PlayerRoleTable::RowOf(role);
        std::unique_ptr<MyPlayerBase> entity = CreateRoleEntity(kUserTeam * 100 + 4, body, team, role, 4, row.zLine,
                                                                row.xBaseStandPos, row.side, PlayerCustom{},
                                                                row.lineKind, "XX");
        // The snapshot reaches the entity through its body.
        body->m_player = entity.get();
        return entity;
    }
    static AboutStandPositionParameter& Stand(MyPlayerBase& player) {
        return player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    }
    static const AboutStandPositionParameter& Stand(const MyPlayerBase& player) {
        return player.m_dMyPlayerBaseData.m_pStandPositionParameter;
    }

    // The side that defends that half: blue the left one, red the right one.
    SoccerTeam* SideOf(team_region region) const {
        return region == team_region::left ? pitch->GetBlueTeam() : pitch->GetRedTeam();
    }
    static const std::type_info& RulesOf(const MyPlayerBase& player) {
        return dynamic_cast<const OutfieldRoleView&>(player).RulesType();
    }
    static std::string Named(PlayerRole role) { return "role " + std::to_string(static_cast<int>(role)); }

    // What a role value builds: the role's rules, its line, its unsigned x base, side and line kind.
    struct BuiltRowOf {
        PlayerRole role;
        const std::type_info& rules;
        int line;
        float xBase;
        StandLeftOrRight side;
        PlayerFourPosition lineKind;
    };
    // Each row's footballer as built, with no reset kept and no stand point yet.
    void ExpectBuilt(std::initializer_list<BuiltRowOf> rows) {
        for (const BuiltRowOf& row : rows) {
            const std::unique_ptr<MyPlayerBase> player = Build(row.role, pitch->GetBlueTeam());
            const AboutStandPositionParameter& stand = Stand(*player);
            const std::string at = Named(row.role);
            EXPECT_EQ(RulesOf(*player), row.rules) << at;
            EXPECT_EQ(player->Role(), row.role) << at;
            EXPECT_EQ(stand.zSrcLineIndex, row.line) << at;
            EXPECT_EQ(stand.ZLineIndex, row.line) << at;
            EXPECT_FLOAT_EQ(stand.xBaseStandPos, row.xBase) << at;
            EXPECT_EQ(stand.xSrcBaseStandPos, 0.0f) << at;
            EXPECT_EQ(stand.m_StandLeftRight, row.side) << at;
            EXPECT_EQ(stand.m_PlayerFourPosition, row.lineKind) << at;
            EXPECT_EQ(stand.runDestination, engine::Vector3::zero()) << at;
        }
    }

    // The x base a reset gives the role for a side of the left half attacking and defending, then
    // for one of the right half.
    struct ResetRowOf {
        PlayerRole role;
        float leftAttacking;
        float leftDefending;
        float rightAttacking;
        float rightDefending;
    };
    // Each row in both halves and both phases: the row's x base, kept as the last reset's, the
    // player back on his own line without a run offset, his stand point untouched.
    void ExpectResets(std::initializer_list<ResetRowOf> rows) {
        for (const ResetRowOf& row : rows) {
            for (const team_region region : {team_region::left, team_region::right}) {
                for (const bool attacking : {true, false}) {
                    const std::unique_ptr<MyPlayerBase> player = Build(row.role, SideOf(region));
                    AboutStandPositionParameter& stand = Stand(*player);
                    const int ownLine = stand.zSrcLineIndex;
                    stand.ZLineIndex = ownLine == 5 ? 1 : 5;
                    stand.runOffset = {2.0f, 0.5f, 1.0f};
                    stand.runDestination = {3.0f, 0.25f, -7.0f};
                    player->ResetXBaseAndZBaseStandPos(attacking);

                    const bool left = region == team_region::left;
                    const float x = left ? (attacking ? row.leftAttacking : row.leftDefending)
                                         : (attacking ? row.rightAttacking : row.rightDefending);
                    const std::string at = Named(row.role) + (left ? " left" : " right") +
                                           (attacking ? " attacking" : " defending");
                    EXPECT_FLOAT_EQ(stand.xBaseStandPos, x) << at;
                    EXPECT_EQ(stand.xSrcBaseStandPos, stand.xBaseStandPos) << at;
                    EXPECT_EQ(stand.ZLineIndex, ownLine) << at;
                    EXPECT_EQ(stand.runOffset, engine::Vector3::zero()) << at;
                    EXPECT_EQ(stand.runDestination, (engine::Vector3{3.0f, 0.25f, -7.0f})) << at;
                }
            }
        }
    }

    SoccerPitch* pitch = nullptr;
};
