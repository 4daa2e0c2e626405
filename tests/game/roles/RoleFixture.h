#pragma once
// The match fixture with its match loaded, and footballers of any role built for one of its sides
// as the body builds them.

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/player/Player.h"
#include "game/player/PlayerRoleTable.h"
#include "game/roles/CreateRoleEntity.h"
#include "tests/game/match/pitch/MatchFixture.h"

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

    SoccerPitch* pitch = nullptr;
};
