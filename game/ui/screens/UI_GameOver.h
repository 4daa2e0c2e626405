#pragma once
// The game-over screen: the statistics of a match played to its end. Its first frame runs the
// match's result step (MatchResult), then it shows its Next button; Next or the back key leads,
// one frame later, to the reward screen with the panel the result has chosen.
//
// Its class-wide operations and tables are the competition rules (UI_GameOverRules.cpp,
// UI_GameOverWorldCup.cpp, UI_GameOverCoins.cpp): they turn the end of one match into the new
// state of the club league or the World Cup, simulating the computer's other fixtures, and into
// the user's earnings. They need no screen and no match: the match's score record comes in, the
// competition lives in the store through GameData, and the simulated scores and qualifiers are
// drawn from the generator handed in (the platform's by default).

#include <array>
#include <optional>

#include "engine/core/Random.h"
#include "game/data/PendingReward.h"
#include "game/data/WorldCupProgress.h"
#include "game/ui/framework/UIScreen.h"

class GoalScoresController;
class MyButton;
class UI_GameOver_IJC;

namespace engine {
class ScreenTexture;
class TextLabel;
}  // namespace engine

enum class GameOverProgress : int { CalScoreAndCoins = 0, ShowGameOver = 1, ChooseShowWitch = 2, Null = 3 };

class UI_GameOver : public UIScreenPattern<UI_GameOver> {
public:
    // --- The screen ---
    // A statistics row: the user's side in entry 0, the computer's in entry 1.
    using Row = std::array<engine::TextLabel*, 2>;

    // The statistics of the score record, user's side first: goals, shots on target, possession
    // (each side's share of the time either side had the ball), bookings, fouls, corners,
    // offsides, penalties scored of those taken (0 without any) and two pass rates drawn from the
    // generator in [60, 85).
    struct Statistics {
        std::array<std::array<int, 2>, 9> rows{};
    };
    static Statistics StatisticsOf(const GoalScoresController& score,
                                   engine::Random& random = engine::Random::Platform());

    // Set in the template.
    UI_GameOver_IJC* uiGameOverIJC = nullptr;
    engine::ScreenTexture* guiBlueTeamFlag = nullptr;
    engine::ScreenTexture* guiRedTeamFlag = nullptr;
    engine::TextLabel* textBlueTeamName = nullptr;
    engine::TextLabel* textRedTeamName = nullptr;
    engine::TextLabel* textBlueTeamScore = nullptr;
    engine::TextLabel* textRedTeamScore = nullptr;
    MyButton* bt_Exit = nullptr;
    Row Goal{}, ShootInTarget{}, Possession{}, Bookings{}, Fouls{}, Corners{}, Offsides{}, GoalPersent{}, Passings{};
    engine::Object* objectNextButton = nullptr;
    engine::Object* objectTeamScore = nullptr;

    GameOverProgress currentState = GameOverProgress::CalScoreAndCoins;

    void EnableButtons() override;
    void DisableButtons() override;

    // --- Competition rules: tables ---
    // Cumulative chances of a simulated side scoring 0, 1, 2, 3, 4 or 5 goals.
    static constexpr int scoreMax = 6;
    static constexpr std::array<float, scoreMax> ScoreProbability = {0.2f, 0.4f, 0.6f, 0.8f, 0.9f, 1.0f};
    // Match coins by [difficulty: easy, normal, hard][result: win, draw, loss].
    static constexpr std::array<std::array<int, 3>, 3> coins = {{{60, 20, 5}, {60, 20, 5}, {60, 20, 5}}};
    // Season-end coins and points by final table position (0 = champion).
    static constexpr std::array<int, 32> ClubCoins = {3200, 2500, 2000, 1500, 1200, 960, 840, 720, 600, 600, 600,
                                                      600,  500,  500,  500,  500,  400, 400, 400, 400, 300, 300,
                                                      300,  300,  200,  200,  200,  200, 100, 100, 100, 0};
    static constexpr std::array<int, 32> ClubPoints = {25, 15, 10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The user's World Cup stage before the latest cup match.
    static inline WorldCupProgress LastWorldCupProgress = Progress_GameOver;

    // --- Competition rules: operations ---
    // Applies a league match. The caller has counted the round first, so the stored rounds played
    // is the round just played, 1 to 31 (any other count is a damaged season: it is reset and the
    // match counts as round 1). An unfinished match (quit or forfeit) is written into the score
    // record as the user's 0:3 defeat. The other 15 fixtures of the round are simulated.
    static void CalClubScores(bool FinshedGame, GoalScoresController& score,
                              engine::Random& random = engine::Random::Platform());
    // Applies a World Cup match by the stored stage: a group matchday (an unfinished match is
    // written as 0:3), then the group's end and the round of 16; a knockout round or the final,
    // which an unfinished match loses.
    static void CalWorldCupScores(bool FinshedGame, GoalScoresController& score,
                                  engine::Random& random = engine::Random::Platform());
    // Runs after the mode's rules: credits the match coins of a finished match at once and
    // answers them; at a season's or a cup run's end also fixes its reward (answered in the last
    // two, stored as pending for the reward screen to credit) and sends the end's analytics; the
    // season end also counts the season and resets the table for the next one. earnedPoints is 0.
    static void CalGameCoins(bool isFinishedGame, const GoalScoresController& score, int& earnedCoins,
                             int& earnedPoints, int& LastEarnedCoins, int& LastEarnedPoints);
    // Adds one league result to the loaded table (not stored).
    static void CalClubModeScore(int team1Number, int score1, int team2Number, int score2);
    // Adds one group result to the loaded group points (not stored).
    static void CalWorldCupModeScore(int team1Number, int score1, int team2Number, int score2);
    // A simulated side's goals, 0 to 5: ScoreForDraw of a draw in [0, 1].
    static int GetRandomScore(engine::Random& random = engine::Random::Platform());
    // The smallest goal count whose cumulative chance is at least r.
    static int ScoreForDraw(float r);

    // --- Competition rules: the World Cup group, as the rules and the group table see it ---
    // The first slot of the loaded draw that holds the country; slot 0, with a warning, when none does.
    static int WorldCupSlotOf(int country);
    // The four slots of the user's group in the loaded draw, ranked: more group points first; on
    // equal points the user's slot, then the earlier slot.
    static std::array<int, 4> RankWorldCupGroup(int userSlot);

protected:
    void OnShow(const UIShowArguments&) override;
    void OnFrame() override;

public:
    // Writes the user's 0:3 defeat into the score record.
    static void WriteGiveUpScore(GoalScoresController& score);

private:
    // The user's goals and the opponent's: a finished match as played, with its goal events sent
    // by difficulty; an unfinished one written as 0:3, without events.
    static void TakeUserResult(bool FinshedGame, GoalScoresController& score);
    // Whether the number is a team's (0 to 31); a warning, naming the rule, when it is not.
    static bool IsCompetitionTeam(int number, const char* rule);
    // A new season of the same fixture order: the table and the round scores cleared, new home
    // flags, no round played.
    static void StartNextSeason();
    // After the season's last round: the reward of the user's final position; the season is
    // counted and the next one started.
    static std::optional<PendingReward> SeasonEndReward(int userClub);
};
