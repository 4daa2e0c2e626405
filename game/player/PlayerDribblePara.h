#pragma once
// The computer's ball carrier: his next action and the team-mate chosen by his last decision.

class MyPlayerBase;

// Pass to the receiver, follow the side's planned path, shoot, or dribble fast.
enum class DribbleStates : int { Pass = 0, Dribble = 1, Shoot = 2, DribbleQuick = 3 };

struct PlayerDribblePara {
    MyPlayerBase* Receiver = nullptr;
    DribbleStates CurrentDribbleState = DribbleStates::Pass;
};
