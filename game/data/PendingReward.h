#pragma once
// The season or cup reward that a match's result has fixed and the reward screen has not yet
// credited. It is stored in the frame of the result, with what the reward panels show, so that a
// run that ends before the reward is credited still credits it, once, when the game opens again.

enum class PendingRewardKind : int { None = 0, ClubSeason = 1, WorldCup = 2 };

struct PendingReward {
    PendingRewardKind kind = PendingRewardKind::None;
    int coins = 0;
    int points = 0;
    // A season: the user's final table position (0 = champion). A cup: the stage the run ended in
    // (a WorldCupProgress: the stage lost in, or Progress_1 for the title).
    int standing = 0;
};
