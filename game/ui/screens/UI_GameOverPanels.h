#pragma once
// The five panels of the reward screen, plain holders of their template's elements: the match
// result with its coins (every match), the season's ranking, the league title, the World Cup
// title and a World Cup exit.

#include <array>

#include "engine/core/Component.h"

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

class UI_GameOver_GameCoins : public engine::Component {
public:
    // Home, away.
    std::array<engine::ScreenTexture*, 2> HomeAway{};
    // Win, draw, defeat, and a fourth entry that nothing reads.
    std::array<engine::ScreenTexture*, 4> WinLose{};
    engine::ScreenTexture* GameTitle = nullptr;
    engine::ScreenTexture* MyTeamHomeAway = nullptr;
    engine::ScreenTexture* MyTeamFlag = nullptr;
    engine::TextLabel* MyTeamName = nullptr;
    engine::TextLabel* MyTeamScore = nullptr;
    engine::ScreenTexture* OppTeamHomeAway = nullptr;
    engine::ScreenTexture* OppTeamFlag = nullptr;
    engine::TextLabel* OppTeamName = nullptr;
    engine::TextLabel* OppTeamScore = nullptr;
    engine::TextLabel* TotalEarned = nullptr;
};

class UI_GameOver_ClubChampions : public engine::Component {
public:
    engine::TextLabel* textEarnedMoney = nullptr;
    engine::TextLabel* textRanking = nullptr;
    engine::TextLabel* textEarnedPoints = nullptr;
};

class UI_GameOver_Silver : public engine::Component {
public:
    engine::TextLabel* GameWorldCupSilverEarned = nullptr;
    engine::TextLabel* textEarnedPoints = nullptr;
};

class UI_GameOver_Golden : public engine::Component {
public:
    engine::TextLabel* GameWorldCupGoldenEarned = nullptr;
    engine::TextLabel* textEarnedPoints = nullptr;
};

class UI_GameOver_WorldCupRanking : public engine::Component {
public:
    engine::TextLabel* earnedMoney = nullptr;
    engine::TextLabel* LastRanking = nullptr;
    engine::TextLabel* textEarnedPoints = nullptr;
};
