#pragma once
// The front-end on the shipped players and teams (the first start's import), with helpers for the
// club-mode players: the acquired list, the transfer offer and the user's club record.

#include <vector>

#include "game/data/CountryTeamProperties.h"
#include "tests/game/ui/MenuFixture.h"

class ClubGainsTest : public MenuTest {
protected:
    static constexpr int kClub = 5;

    void SetUp() override;
    void TearDown() override;

    static void Acquire(const std::vector<int>& ids);
    static void Offer(const std::vector<int>& ids);
    // The user's club record: club kClub's initial one, a club chosen.
    static CountryTeamProperties ChooseClub();
    static std::vector<int> Acquired();
    static std::vector<int> ClubOthers();
};
