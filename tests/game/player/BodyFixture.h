#pragma once
// A built match (see MatchFixture) whose bodies the tests step themselves, one logic step at a
// time, without running the match loop: the ball held still where a test puts it.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/pitch/MatchFixture.h"

class BodyTest : public MatchTest {
protected:
    static constexpr float kStep = 0.04f;

    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
        MatchState::Current().pitch.updateTime = kStep;
        HoldBallAt(*pitch, {0.0f, 0.11f, 0.0f});
    }

    Player& Blue(int slot) { return *pitch->GetBlueTeam()->GetMembers()[static_cast<size_t>(slot)]->Body(); }
    Player& Red(int slot) { return *pitch->GetRedTeam()->GetMembers()[static_cast<size_t>(slot)]->Body(); }
    // The 22 footballers, then the three referees.
    std::vector<Player*> AllBodies() {
        std::vector<Player*> bodies;
        for (SoccerTeam* team : {pitch->GetRedTeam(), pitch->GetBlueTeam()}) {
            for (MyPlayerBase* member : team->GetMembers()) bodies.push_back(member->Body());
        }
        const SoccerPitchData& d = pitch->m_dSoccerPitchData;
        for (Player* referee : {d.m_pLeftTopJudger, d.m_pRightDownJuder, d.m_pMainJuder}) bodies.push_back(referee);
        return bodies;
    }
    // Moves every other body far out of the way, so that a test's bodies meet nobody else.
    void ClearThePitchBut(std::initializer_list<Player*> kept) {
        float x = -300.0f;
        for (Player* body : AllBodies()) {
            if (std::find(kept.begin(), kept.end(), body) != kept.end()) continue;
            body->SetPosition({x, 0.0f, 500.0f});
            x += 20.0f;
        }
    }
    // One logic step of the given bodies.
    static void Step(std::initializer_list<Player*> bodies, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            MatchState::Current().clock.LogicTime += MatchState::Current().pitch.updateTime;
            for (Player* body : bodies) body->MyUpdate();
        }
    }
    static void Step(Player& body, int steps = 1) { Step({&body}, steps); }

    SoccerPitch* pitch = nullptr;
};
