// The World Cup operations of GameData: the user's stage, the group draw and the next opponent.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/data/GameData.h"
#include "game/match/tables/GameParam.h"

namespace {

constexpr const char* kProgressKey = "World_Cup_Current_Progress_Name";
constexpr int kGroups = 8;
constexpr int kPots = 4;
constexpr int kGroupMatchdays = 3;

// The stored form of each stage: the number of teams left, -1 once the user is out.
constexpr std::array<int, Progress_1 + 1> kStoredProgress = {-1, 32, 16, 8, 4, 2, 1};

// The first entry holding the country, or entry 0 when none does.
template <std::size_t N>
std::size_t EntryOf(const std::array<int, N>& table, int country) {
    const auto it = std::find(table.begin(), table.end(), country);
    return it == table.end() ? 0 : static_cast<std::size_t>(std::distance(table.begin(), it));
}

// The other member of the country's knockout pair (entries 2k and 2k + 1 meet).
template <std::size_t N>
int KnockoutOpponent(const std::array<int, N>& table, int country) {
    return table[EntryOf(table, country) ^ 1u];
}

int GroupOpponent(int leftTeamNumber) {
    GameData::ReadWorldCupCountryGroup32();
    int played = GameData::ReadWorldCupCurrentProgressSumSets();
    if (played < 0 || played >= kGroupMatchdays) {
        engine::Log::Error("ReadWorldCupCurrentProgressSumSets is out range!");
        played = std::clamp(played, 0, kGroupMatchdays - 1);
    }
    const auto& groups = GameData::world_cup_group_32;
    // The user meets the other three members of the group in slot order.
    const std::size_t first = EntryOf(groups, leftTeamNumber) / kPots * kPots;
    const std::size_t met = first + static_cast<std::size_t>(played);
    const bool alreadyPassed = std::find(groups.begin() + first, groups.begin() + met + 1, leftTeamNumber) !=
                               groups.begin() + met + 1;
    return groups[alreadyPassed ? met + 1 : met];
}

}  // namespace

WorldCupProgress GameData::ReadWorldCupCountryCurrentProgress() {
    const int stored = StoredValue::ReadInt(kProgressKey, kStoredProgress[Progress_32]);
    for (int progress = Progress_32; progress <= Progress_1; ++progress) {
        if (kStoredProgress[static_cast<std::size_t>(progress)] == stored) return static_cast<WorldCupProgress>(progress);
    }
    return Progress_GameOver;
}

void GameData::SaveWorldCupCountryCurrentProgress(WorldCupProgress currentProgress) {
    const bool known = currentProgress >= Progress_GameOver && currentProgress <= Progress_1;
    StoredValue::SaveInt(kProgressKey, kStoredProgress[static_cast<std::size_t>(known ? currentProgress : Progress_32)]);
}

void GameData::ReSplitGroupWorldCup() {
    world_cup_scores.fill(0);
    SaveWorldCupCountryScores();
    SaveWorldCupCurrentProgressSumSets(0);
    SaveWorldCupCountryCurrentProgress(Progress_32);

    auto pots = GameParam::WorldCupResplitGroup;
    engine::Random& random = engine::Random::Platform();
    // Each pot is dealt to the groups in random order, one country per group.
    for (int g = 0; g < kGroups; ++g) {
        for (int k = 0; k < kPots; ++k) {
            const int a = random.Range(g, kGroups);
            std::swap(pots[k][g], pots[k][a]);
            world_cup_group_32[static_cast<std::size_t>(kPots * g + k)] = pots[k][g];
        }
    }
    SaveWorldCupCountryGroup32();
    SaveWorldCupHasSplitGroup(true);
}

int GameData::GetWorldCupNextTeamNumber(int leftTeamNumber) {
    switch (ReadWorldCupCountryCurrentProgress()) {
        case Progress_32:
            return GroupOpponent(leftTeamNumber);
        case Progress_16:
            ReadWorldCupCountryGroup16();
            return KnockoutOpponent(world_cup_group_16, leftTeamNumber);
        case Progress_8:
            ReadWorldCupCountryGroup8();
            return KnockoutOpponent(world_cup_group_8, leftTeamNumber);
        case Progress_4:
            ReadWorldCupCountryGroup4();
            return KnockoutOpponent(world_cup_group_4, leftTeamNumber);
        case Progress_2:
            ReadWorldCupCountryGroup2();
            return leftTeamNumber == world_cup_group_2[0] ? world_cup_group_2[1] : world_cup_group_2[0];
        default:
            return 0;
    }
}
