#pragma once
// A built match in which every footballer stands far off the pitch, apart and facing +z, neither
// side serves or has the ball, and the ball is held still on the centre spot: each test places
// only the players it needs. Every player has a stored base record of 50 in each attribute and no
// training gains. The random source starts empty on a counting clock; ScriptDraws lets the rules
// under test take chosen values in order, and DrawsTaken tells how many they took.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "game/match/pitch/MatchState.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"
#include "tests/game/player/StoredPlayers.h"

class PlayerAgentTest : public MatchTest {
protected:
    void SetUp() override {
        engine::Clock::SetSource(std::make_unique<engine::CountingTickSource>(7));
        StorePlayersOfTeams(kUserTeam, kOpponentTeam);
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        for (SoccerTeam* team : {&Red(), &Blue()}) team->SetIsServeTeam(false);
        float x = 200.0f;
        for (SoccerTeam* team : {&Red(), &Blue()}) {
            for (MyPlayerBase* member : team->GetMembers()) Place(*member, {x += 10.0f, 0.0f, 0.0f});
        }
        HoldBallAt(*pitch, {0.0f, 0.1f, 0.0f});
    }
    void TearDown() override {
        engine::Clock::SetSource(nullptr);
    }

    SoccerTeam& Red() const { return *pitch->GetRedTeam(); }
    SoccerTeam& Blue() const { return *pitch->GetBlueTeam(); }
    // Members by list index: 0 the keeper.
    MyPlayerBase& RedMember(int i) const { return *Red().GetMembers()[static_cast<size_t>(i)]; }
    MyPlayerBase& BlueMember(int i) const { return *Blue().GetMembers()[static_cast<size_t>(i)]; }

    static void Place(MyPlayerBase& player, const engine::Vector3& at, float yaw = 0.0f) {
        player.Body()->SetPosition(at);
        player.Body()->SetRotation(yaw);
    }
    void BallAt(const engine::Vector3& at, const engine::Vector3& velocity = {}) const {
        HoldBallAt(*pitch, at);
        pitch->Ball()->SetVelocity(velocity);
    }

    static void ScriptDraws(const std::vector<float>& draws) {
        MatchState::Current().range.randomFloat = RecordedList<float>(draws);
        MatchState::Current().range.randomFloatCurrentIndex = 0;
        MatchState::Current().pitchReplay.isPlayingBack = true;
    }
    static int DrawsTaken() { return MatchState::Current().range.randomFloatCurrentIndex; }

    SoccerPitch* pitch = nullptr;
};
