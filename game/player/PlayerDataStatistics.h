#pragma once
// A footballer's goals and fouls in this match. The foul judge counts fouls (a second one is a
// red card); nothing counts goals yet.

struct PlayerDataStatistics {
    PlayerDataStatistics() = default;
    PlayerDataStatistics(int foul, int goal) : getGoalNumber(goal), foulNumber(foul) {}

    void AddFoulNumber() { ++foulNumber; }
    void AddGetGoalNumber() { ++getGoalNumber; }

    int getGoalNumber = 0;
    int foulNumber = 0;
};
