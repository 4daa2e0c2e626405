// The user's earnings: the match coins, and the reward of a league season or a World Cup run
// when the match has just ended it.
#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "game/ui/screens/UI_GameOver.h"

namespace {

using Flurry = AndroidZandorInteract::FlurryType;

constexpr int kWinColumn = 0;
constexpr int kDrawColumn = 1;
constexpr int kLossColumn = 2;
// Coins for each goal of the winning margin.
constexpr int kGoalBonus = 5;

// A World Cup run's reward and its analytics value.
struct CupReward {
    int coins;
    int points;
    int result;
};
// By the stage the run ended in: out in the group (not last of it), the round of 16, the
// quarter-final, the semi-final, the final; the title. Last of the group earns nothing and reports 0.
constexpr std::array<CupReward, Progress_1 + 1> kCupRewards = {
    {{0, 0, 0}, {40, 0, 1}, {80, 0, 2}, {120, 0, 3}, {200, 1, 4}, {300, 2, 5}, {500, 5, 6}}};
constexpr CupReward kLastOfGroup = {0, 0, 0};

std::size_t At(int number) { return static_cast<std::size_t>(number); }

int MatchCoins(const GoalScoresController& score) {
    const int myGoals = score.BlueTeamScores;
    const int oppGoals = score.RedTeamSocers;
    const int column = myGoals > oppGoals ? kWinColumn : myGoals == oppGoals ? kDrawColumn : kLossColumn;
    const int row = GameData::ReadSettingDifficultyLevel();
    const int bonus = std::max(0, kGoalBonus * (myGoals - oppGoals));
    return bonus + UI_GameOver::coins[At(row)][At(column)];
}

// Three countries of the user's group with more points than the user's (ties do not count): the
// ranking puts the user ahead of every level country, so the user is last only then.
bool IsLastOfGroup(int userCountry) {
    GameData::ReadWorldCupCountryGroup32();
    GameData::ReadWorldCupCountryScores();
    const int userSlot = UI_GameOver::WorldCupSlotOf(userCountry);
    return UI_GameOver::RankWorldCupGroup(userSlot).back() == userSlot;
}

// The reward of the run the match has just ended, if it has: the title, or an exit.
std::optional<PendingReward> CupRunReward(int userCountry) {
    const WorldCupProgress before = UI_GameOver::LastWorldCupProgress;
    const WorldCupProgress now = GameData::ReadWorldCupCountryCurrentProgress();
    const bool title = now == Progress_1 && before == Progress_2;
    const bool exit = now == Progress_GameOver && before >= Progress_32 && before <= Progress_2;
    if (!title && !exit) return std::nullopt;
    const WorldCupProgress endStage = title ? Progress_1 : before;
    const CupReward& reward =
        endStage == Progress_32 && IsLastOfGroup(userCountry) ? kLastOfGroup : kCupRewards[At(endStage)];
    AndroidZandorInteract::FlurryTouched(Flurry::cupResul, reward.result);
    return PendingReward{PendingRewardKind::WorldCup, reward.coins, reward.points, endStage};
}

// Keeps the reward for the reward screen to credit. One still pending from an earlier match,
// which nothing has credited, is credited now rather than overwritten.
void KeepPending(const PendingReward& reward) {
    const PendingReward earlier = GameData::ReadPendingReward();
    if (earlier.kind != PendingRewardKind::None) {
        engine::Log::Warning("CalGameCoins: an earlier reward of " + std::to_string(earlier.coins) + " coins and " +
                             std::to_string(earlier.points) + " points was still pending; credited now");
        GameData::AddMySumCoins(earlier.coins);
        GameData::AddMySumPoints(earlier.points);
    }
    GameData::SavePendingReward(reward);
}

}  // namespace

void UI_GameOver::CalGameCoins(bool isFinishedGame, const GoalScoresController& score, int& earnedCoins,
                               int& earnedPoints, int& LastEarnedCoins, int& LastEarnedPoints) {
    earnedCoins = 0;
    earnedPoints = 0;
    LastEarnedCoins = 0;
    LastEarnedPoints = 0;
    if (isFinishedGame) {
        earnedCoins = MatchCoins(score);
        GameData::AddMySumCoins(earnedCoins);
    }

    std::optional<PendingReward> reward;
    switch (GameData::ReadCurrentSelectWhichGameMode()) {
        case GM_Country:
            reward = CupRunReward(score.BlueTeamID);
            break;
        case GM_Club:
            reward = SeasonEndReward(score.BlueTeamID);
            break;
        default:
            break;
    }
    if (!reward) return;
    LastEarnedCoins = reward->coins;
    LastEarnedPoints = reward->points;
    KeepPending(*reward);
}

std::optional<PendingReward> UI_GameOver::SeasonEndReward(int userClub) {
    if (GameData::ReadClubModePlayedSumNumber() != GameData::LeagueMatchdays) return std::nullopt;
    GameData::ReadClubModeTeamCurrentRanking();
    const int position = IsCompetitionTeam(userClub, "CalGameCoins")
                             ? GameData::club_mode_team_current_ranking[At(userClub)]
                             : GameData::TeamCount - 1;
    GameData::AddClubModePlayedStage(1);
    const int seasons = GameData::ReadClubModePlayedStage();
    AndroidZandorInteract::FlurryTouched(Flurry::leagueResult, position + 1);
    AndroidZandorInteract::FlurryTouched(Flurry::season_Start, seasons);
    StartNextSeason();
    return PendingReward{PendingRewardKind::ClubSeason, ClubCoins[At(position)], ClubPoints[At(position)], position};
}
