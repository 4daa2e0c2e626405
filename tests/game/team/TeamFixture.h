#pragma once
// A built match for the side's decisions: the red side (region right, attacking -z) and the blue
// side (region left, attacking +z), both driven by the computer, with helpers to place footballers,
// keep only some of a side, and listen to the telegrams a footballer's role machine receives.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/match/framework/State.h"
#include "game/match/framework/Telegram.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/framework/ProbeStates.h"
#include "tests/game/match/pitch/MatchFixture.h"

class TeamTest : public MatchTest {
protected:
    void SetUp() override { Load(); }
    void Load() {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        red = pitch->GetRedTeam();
        blue = pitch->GetBlueTeam();
    }

    static MyPlayerBase& Of(SoccerTeam* side, int index) { return *side->GetMembers()[static_cast<size_t>(index)]; }
    static void Place(MyPlayerBase& member, const engine::Vector3& at) { member.Body()->SetPosition(at); }
    // Every member of the side to one spot.
    static void PlaceAll(SoccerTeam* side, const engine::Vector3& at) {
        for (MyPlayerBase* member : side->GetMembers()) Place(*member, at);
    }
    // Sends off every outfield member of the side but those kept (the keeper always stays).
    static void KeepOnly(SoccerTeam* side, const std::vector<MyPlayerBase*>& kept) {
        const std::vector<MyPlayerBase*> members = side->GetMembers();
        for (MyPlayerBase* member : members) {
            if (std::find(kept.begin(), kept.end(), member) == kept.end()) side->FoulDeletePlayer(member);
        }
    }
    // Makes the recorder the footballer's current role state; he must be of that role class.
    template <class Role>
    static void Listen(MyPlayerBase& member, RecordingState<Role>& recorder) {
        auto* role = dynamic_cast<Role*>(&member);
        ASSERT_NE(role, nullptr);
        role->GetFSM()->SetCurrentState(&recorder);
    }

    SoccerPitch* pitch = nullptr;
    SoccerTeam* red = nullptr;
    SoccerTeam* blue = nullptr;
};
