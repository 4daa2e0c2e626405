#pragma once
// The officials' states, shared by the three referees; an official's progress lives in his record.
// The global state maps the pitch's telegrams to the next state.

#include "game/match/framework/State.h"

class Referee;

namespace RefereeStates {

class GlobalPlayerState : public SingletonState<GlobalPlayerState, Referee> {
public:
    bool OnMessage(Referee* referee, const Telegram& telegram) override;
};

// At his start spot, idle: the state at construction, and the walk-on.
class GameStartState : public SingletonState<GameStartState, Referee> {
public:
    void Enter(Referee* referee) override;
};
class WalkToPitch : public SingletonState<WalkToPitch, Referee> {
public:
    void Enter(Referee* referee) override;
};

// An assistant keeps level with the last outfield footballer of the side defending his half,
// stopping 3 m short of anyone near his run target.
class TopLeftRefereeMoves : public SingletonState<TopLeftRefereeMoves, Referee> {
public:
    void Enter(Referee* referee) override;
    void Execute(Referee* referee) override;
};
class DownRefereeMoves : public SingletonState<DownRefereeMoves, Referee> {
public:
    void Enter(Referee* referee) override;
    void Execute(Referee* referee) override;
};

// The main referee runs to the fouler, shows the card and lets the fouled footballer fall; then
// he raises the foul record's beginServeTag.
class UpCard : public SingletonState<UpCard, Referee> {
public:
    void Enter(Referee* referee) override;
    void Execute(Referee* referee) override;
};

// An assistant's signals: a throw-in, a ball over the goal line and an offside. He keeps them up
// until the next Msg_GameServe.
class OutOfBounds : public SingletonState<OutOfBounds, Referee> {
public:
    void Enter(Referee* referee) override;
    void Execute(Referee* referee) override;
};
class CornerBall : public SingletonState<CornerBall, Referee> {
public:
    void Enter(Referee* referee) override;
    void Execute(Referee* referee) override;
};
class Offside : public SingletonState<Offside, Referee> {
public:
    void Enter(Referee* referee) override;
};

}  // namespace RefereeStates
