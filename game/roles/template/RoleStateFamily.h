#pragma once
// How the state family of an outfield role differs from the others, given by the role's rules as
// `Family`: the defensive families hold 41 states, the midfield and attacking ones 39, and the
// centre forward keeps winning the ball after his side has it.

struct RoleStateFamily {
    // The direct free kick and the goal-kick receiver's run (Msg_GameDirectFreeKick and
    // Msg_GoalServeRunToReceiveBall) are states of the family; elsewhere those kinds change nothing.
    bool directFreeKickAndGoalServeRun = true;
    // The supporter keeps the stand point of the left-half attack, and a throw-in first sets the
    // stand point of the side's phase; elsewhere the two only host their behaviours.
    bool standPointForSupportAndThrowIn = true;
    // Winning the ball gives way to chasing it once the side has it; elsewhere only a telegram
    // ends it.
    bool stealBallEndsWithPossession = true;

    static constexpr RoleStateFamily Defensive() { return {true, true, true}; }
    static constexpr RoleStateFamily MidfieldAndAttack() { return {false, false, true}; }
    static constexpr RoleStateFamily CenterForward() { return {false, false, false}; }
};
