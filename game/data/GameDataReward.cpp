// The pending season or cup reward of GameData.
#include "game/data/GameData.h"

namespace {

// Reading and saving share these keys, so changing one orphans the value already stored under it.
constexpr const char* kKindKey = "Pending_Reward_Kind_Name";
constexpr const char* kCoinsKey = "Pending_Reward_Coins_Name";
constexpr const char* kPointsKey = "Pending_Reward_Points_Name";
constexpr const char* kStandingKey = "Pending_Reward_Standing_Name";

}  // namespace

PendingReward GameData::ReadPendingReward() {
    PendingReward reward;
    reward.kind = static_cast<PendingRewardKind>(
        StoredValue::ReadIndex(kKindKey, 0, 0, static_cast<int>(PendingRewardKind::WorldCup)));
    // With no reward pending, the other stored values are ignored and the remaining fields keep
    // their defaults.
    if (reward.kind == PendingRewardKind::None) return reward;
    reward.coins = StoredValue::ReadAmount(kCoinsKey, 0);
    reward.points = StoredValue::ReadAmount(kPointsKey, 0);
    // The standing picks a panel's text: a table position, or a World Cup stage.
    const int lastStanding = reward.kind == PendingRewardKind::ClubSeason ? TeamCount - 1 : Progress_1;
    // The kind must be known by now, because it sets the upper limit for the standing.
    reward.standing = StoredValue::ReadIndex(kStandingKey, 0, 0, lastStanding);
    return reward;
}

// Saving a reward of kind None is enough to clear a pending one, since ReadPendingReward stops at
// the kind.
void GameData::SavePendingReward(const PendingReward& reward) {
    StoredValue::SaveInt(kKindKey, static_cast<int>(reward.kind));
    StoredValue::SaveInt(kCoinsKey, reward.coins);
    StoredValue::SaveInt(kPointsKey, reward.points);
    StoredValue::SaveInt(kStandingKey, reward.standing);
}
