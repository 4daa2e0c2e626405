#pragma once
// A built match for the restarts: both sides, and the restart telegram as the pitch sends it.

#include <gtest/gtest.h>

#include "game/match/framework/Telegram.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/team/SoccerTeam.h"
#include "game/team/SoccerTeamEntity.h"
#include "tests/game/match/pitch/MatchFixture.h"

class SetPieceTest : public MatchTest {
protected:
    void SetUp() override {
        pitch = LoadMatch();
        ASSERT_NE(pitch, nullptr);
    }
    SoccerTeam& Blue() { return *pitch->GetBlueTeam(); }
    SoccerTeam& Red() { return *pitch->GetRedTeam(); }
    // The restart as the pitch tells it: the serving side's flag set, then the telegram to the
    // sides, the serving side first unless told otherwise. Whether both entities answered it.
    bool Restart(SoccerTeam& serving, MessageType msg, bool servingFirst = true) {
        serving.SetIsServeTeam(true);
        serving.GetOpponents()->SetIsServeTeam(false);
        SoccerTeam* first = servingFirst ? &serving : serving.GetOpponents();
        bool answered = true;
        for (SoccerTeam* team : {first, first->GetOpponents()}) {
            answered = team->TeamEntity()->HandleMessage(Telegram(0.0f, 0, team->TeamEntity()->ID(), msg)) && answered;
        }
        return answered;
    }

    SoccerPitch* pitch = nullptr;
};
