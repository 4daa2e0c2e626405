// The World Cup rules: a group matchday with the group's other match, the group's end and the
// draw of the round of 16, the knockout rounds and the final.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/data/Amounts.h"
#include "game/data/GameData.h"
#include "game/match/pitch/GoalScoresController.h"
#include "game/ui/screens/UI_GameOver.h"

namespace {

constexpr int kGroupSize = 4;
constexpr int kGroups = 8;
constexpr int kGroupMatchdays = 3;
constexpr int kWinPoints = 3;
constexpr int kDrawPoints = 1;

// The round of 16 in bracket order, as entries of the groups' provisional list (winner of group
// g at 2g, runner-up at 2g + 1): W0, R1, W2, R3, W4, R5, W6, R7, W1, R0, W3, R2, W5, R4, W7, R6.
constexpr std::array<int, 16> kRoundOf16 = {0, 3, 4, 7, 8, 11, 12, 15, 2, 1, 6, 5, 10, 9, 14, 13};

// The computer sides' attribute bonus added when the user's run ends, by the stage it ends in.
constexpr std::array<int, Progress_1 + 1> kEndBonus = {0, 0, 1, 2, 3, 4, 5};

std::size_t At(int number) { return static_cast<std::size_t>(number); }

int GroupPoints(int slot) { return GameData::world_cup_scores[At(GameData::world_cup_group_32[At(slot)])]; }

// The user's run is over at that stage: the bonus is added, the country choice will offer to keep
// the team, and the stage is stored.
void EndRun(WorldCupProgress endStage, WorldCupProgress storedStage) {
    GameData::AddWorldCupAddCapacity(kEndBonus[At(endStage)]);
    GameData::SaveShouldShowHintsAtChooseChountry(true);
    GameData::SaveWorldCupCountryCurrentProgress(storedStage);
}

// The group's other match: the two slots holding neither the user's country nor the opponent,
// the earlier slot's goals drawn first.
void PlayGroupsOtherMatch(int userSlot, const GoalScoresController& score, engine::Random& random) {
    const int first = userSlot / kGroupSize * kGroupSize;
    std::vector<int> others;
    for (int slot = first; slot < first + kGroupSize; ++slot) {
        const int country = GameData::world_cup_group_32[At(slot)];
        if (country != score.BlueTeamID && country != score.RedTeamID) others.push_back(country);
    }
    if (others.size() != 2) return;
    const int earlierGoals = UI_GameOver::GetRandomScore(random);
    const int laterGoals = UI_GameOver::GetRandomScore(random);
    UI_GameOver::CalWorldCupModeScore(others[0], earlierGoals, others[1], laterGoals);
}

// The round of 16 from the user's group ranking; the other groups' qualifiers are drawn.
void DrawRoundOf16(int userSlot, const std::array<int, 4>& ranking, engine::Random& random) {
    const auto& draw = GameData::world_cup_group_32;
    const int userGroup = userSlot / kGroupSize;
    std::array<int, 2 * kGroups> qualifiers{};
    for (int group = 0; group < kGroups; ++group) {
        int winner = ranking[0];
        int runnerUp = ranking[1];
        if (group != userGroup) {
            const int a = random.Range(0, kGroupSize);
            int b = random.Range(0, kGroupSize);
            while (b == a) b = random.Range(0, kGroupSize);
            winner = group * kGroupSize + a;
            runnerUp = group * kGroupSize + b;
        }
        qualifiers[At(2 * group)] = draw[At(winner)];
        qualifiers[At(2 * group + 1)] = draw[At(runnerUp)];
    }
    for (std::size_t i = 0; i < kRoundOf16.size(); ++i) {
        GameData::world_cup_group_16[i] = qualifiers[At(kRoundOf16[i])];
    }
    GameData::SaveWorldCupCountryGroup16();
    GameData::SaveWorldCupCountryCurrentProgress(Progress_16);
}

void PlayGroupMatchday(const GoalScoresController& score, engine::Random& random) {
    UI_GameOver::CalWorldCupModeScore(score.BlueTeamID, score.BlueTeamScores, score.RedTeamID, score.RedTeamSocers);
    const int userSlot = UI_GameOver::WorldCupSlotOf(score.BlueTeamID);
    PlayGroupsOtherMatch(userSlot, score, random);
    GameData::SaveWorldCupCountryScores();

    int played = GameData::ReadWorldCupCurrentProgressSumSets();
    if (played < 0 || played >= kGroupMatchdays) {
        engine::Log::Warning("CalWorldCupScores: " + std::to_string(played) +
                             " group matchdays played is outside 0 to 2; counting from " +
                             std::to_string(std::clamp(played, 0, kGroupMatchdays - 1)));
        played = std::clamp(played, 0, kGroupMatchdays - 1);
    }
    ++played;
    GameData::SaveWorldCupCurrentProgressSumSets(played);
    if (played < kGroupMatchdays) return;

    const std::array<int, 4> ranking = UI_GameOver::RankWorldCupGroup(userSlot);
    if (ranking[0] == userSlot || ranking[1] == userSlot) {
        DrawRoundOf16(userSlot, ranking, random);
    } else {
        EndRun(Progress_32, Progress_GameOver);
    }
}

// The user went through: each pair of the round sends one country on, the user's pair the user,
// every other pair one of its two drawn; the next round and its stage are stored.
template <std::size_t N>
void GoThrough(void (*readRound)(), const std::array<int, N>& round, std::array<int, N / 2>& next, void (*saveNext)(),
               WorldCupProgress nextStage, int userCountry, engine::Random& random) {
    readRound();
    for (std::size_t k = 0; k < next.size(); ++k) {
        const int a = round[2 * k];
        const int b = round[2 * k + 1];
        if (a == userCountry || b == userCountry) {
            next[k] = userCountry;
        } else {
            next[k] = random.Range(0, 2) == 0 ? a : b;
        }
    }
    saveNext();
    GameData::SaveWorldCupCountryCurrentProgress(nextStage);
}

void GoThroughKnockout(WorldCupProgress stage, int userCountry, engine::Random& random) {
    switch (stage) {
        case Progress_16:
            GoThrough(&GameData::ReadWorldCupCountryGroup16, GameData::world_cup_group_16, GameData::world_cup_group_8,
                      &GameData::SaveWorldCupCountryGroup8, Progress_8, userCountry, random);
            break;
        case Progress_8:
            GoThrough(&GameData::ReadWorldCupCountryGroup8, GameData::world_cup_group_8, GameData::world_cup_group_4,
                      &GameData::SaveWorldCupCountryGroup4, Progress_4, userCountry, random);
            break;
        case Progress_4:
            GoThrough(&GameData::ReadWorldCupCountryGroup4, GameData::world_cup_group_4, GameData::world_cup_group_2,
                      &GameData::SaveWorldCupCountryGroup2, Progress_2, userCountry, random);
            break;
        default:
            break;
    }
}

}  // namespace

void UI_GameOver::CalWorldCupModeScore(int team1Number, int score1, int team2Number, int score2) {
    if (!IsCompetitionTeam(team1Number, "CalWorldCupModeScore") ||
        !IsCompetitionTeam(team2Number, "CalWorldCupModeScore"))
        return;
    const auto add = [](int team, int points) {
        GameData::world_cup_scores[At(team)] = Amounts::Sum(GameData::world_cup_scores[At(team)], points);
    };
    if (score1 > score2) {
        add(team1Number, kWinPoints);
    } else if (score1 == score2) {
        add(team1Number, kDrawPoints);
        add(team2Number, kDrawPoints);
    } else {
        add(team2Number, kWinPoints);
    }
}

int UI_GameOver::WorldCupSlotOf(int country) {
    const auto& draw = GameData::world_cup_group_32;
    const auto it = std::find(draw.begin(), draw.end(), country);
    if (it != draw.end()) return static_cast<int>(it - draw.begin());
    engine::Log::Warning("World Cup: country " + std::to_string(country) +
                         " is not in the draw; group 0 stands for its group");
    return 0;
}

std::array<int, 4> UI_GameOver::RankWorldCupGroup(int userSlot) {
    const int first = std::clamp(userSlot, 0, GameData::TeamCount - 1) / kGroupSize * kGroupSize;
    std::array<int, 4> slots = {first, first + 1, first + 2, first + 3};
    std::stable_sort(slots.begin(), slots.end(), [userSlot](int a, int b) {
        if (GroupPoints(a) != GroupPoints(b)) return GroupPoints(a) > GroupPoints(b);
        return a == userSlot && b != userSlot;
    });
    return slots;
}

void UI_GameOver::CalWorldCupScores(bool FinshedGame, GoalScoresController& score, engine::Random& random) {
    LastWorldCupProgress = GameData::ReadWorldCupCountryCurrentProgress();
    const bool won = FinshedGame && score.BlueTeamScores >= score.RedTeamSocers;
    switch (LastWorldCupProgress) {
        case Progress_32:
            GameData::ReadWorldCupCountryScores();
            GameData::ReadWorldCupCountryGroup32();
            TakeUserResult(FinshedGame, score);
            PlayGroupMatchday(score, random);
            break;
        case Progress_16:
        case Progress_8:
        case Progress_4:
            if (won) {
                GoThroughKnockout(LastWorldCupProgress, score.BlueTeamID, random);
            } else {
                EndRun(LastWorldCupProgress, Progress_GameOver);
            }
            break;
        case Progress_2:
            EndRun(won ? Progress_1 : Progress_2, won ? Progress_1 : Progress_GameOver);
            break;
        default:
            break;
    }
}
