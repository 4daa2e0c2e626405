#pragma once
// The competition rules with no screen and no match: a fresh store, a test host that records the
// analytics events, a seeded generator for the simulated scores and draws, and score records
// made as a match would leave them.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/host/Host.h"
#include "engine/host/TestHost.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_GameOver.h"
#include "tests/game/data/TempStore.h"

class RulesTest : public ::testing::Test {
protected:
    using Flurry = AndroidZandorInteract::FlurryType;
    using Event = std::pair<Flurry, int>;

    RulesTest() {
        engine::Host::Install(&host);
        AndroidZandorInteract::isDebugMode = false;
        AndroidZandorInteract::IsTVModeGame = false;
        UI_GameOver::LastWorldCupProgress = Progress_GameOver;
    }
    ~RulesTest() override { engine::Host::Install(nullptr); }

    static GoalScoresController Result(int user, int userGoals, int opponent, int opponentGoals) {
        return GoalScoresController(user, "Blue", userGoals, opponent, "Red", opponentGoals);
    }

    // The analytics events sent so far, in order.
    std::vector<Event> Events() const {
        std::vector<Event> events;
        for (const engine::HostCall& call : host.Calls()) {
            if (call.name == "SendAnalyticsEvent") events.emplace_back(static_cast<Flurry>(call.args[0]), call.args[1]);
        }
        return events;
    }

    struct Earnings {
        int earnedCoins = -1, earnedPoints = -1, LastEarnedCoins = -1, LastEarnedPoints = -1;
    };
    static Earnings Coins(bool finished, const GoalScoresController& score) {
        Earnings e;
        UI_GameOver::CalGameCoins(finished, score, e.earnedCoins, e.earnedPoints, e.LastEarnedCoins,
                                  e.LastEarnedPoints);
        return e;
    }

    TempStore store;
    engine::TestHost host;
    engine::Random random{2024};
};
