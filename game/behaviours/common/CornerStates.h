#pragma once
// The shared behaviour states of a corner.
//
// The computer's taker (CommonGameCornerReserve) stands at the corner flag by his corner foot,
// waits 2 s, runs up for his clip's reach time and crosses to the team-mate best placed in front
// of the goal, chosen and aimed (at his head) at the kick, just after the platform generator is
// reseeded; after the follow-through he names the side's receiving player, reports the corner
// taken and tells the player crossed to again, since the teams' switch to open play moved him on.
//
// Everyone else (CommonGameCornerNotReserve) is put on his corner spot by his corner index; the
// attackers run to their second spots 0.5 s later, the defenders 1 s later.
//
// The player crossed to (CommonGameCornerServeReceiveBall) faces the touchline the cross comes
// from, runs under the point where the ball's flight passes his head clip's height, waits and
// heads it: the header is made when his head point is within 1 m of the ball (the result is
// recorded, and a replay repeats it), and then every player hears the shot. A cross that never
// reaches that height sends him straight back to his common state, as does the header's end.

#include "game/match/framework/State.h"

class MyPlayerBase;

class CommonGameCornerReserve : public SingletonState<CommonGameCornerReserve, MyPlayerBase> {
public:
    static constexpr float WaitTime = 2.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGameCornerNotReserve : public SingletonState<CommonGameCornerNotReserve, MyPlayerBase> {
public:
    static constexpr float WaitTime = 0.5f;
    static constexpr float AttackersRunTime = 0.5f;
    static constexpr float DefendersRunTime = 1.0f;

    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};

class CommonGameCornerServeReceiveBall : public SingletonState<CommonGameCornerServeReceiveBall, MyPlayerBase> {
public:
    void Enter(MyPlayerBase* player) override;
    void Execute(MyPlayerBase* player) override;
};
