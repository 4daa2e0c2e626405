#pragma once
// The team states. The global state turns the pitch's telegrams into the side's phase; the phase
// states have no behaviour yet. The restart states choose the side's taker when it serves and,
// until the team AI exists, let the scripted stand-in take the restart (StandInTaker).

#include "game/match/framework/State.h"

class SoccerTeamEntity;

namespace SoccerTeamStates {

class GlobalSoccerTeamState : public SingletonState<GlobalSoccerTeamState, SoccerTeamEntity> {
public:
    bool OnMessage(SoccerTeamEntity* entity, const Telegram& telegram) override;
};

class GameStart : public SingletonState<GameStart, SoccerTeamEntity> {};
class GameServe : public SingletonState<GameServe, SoccerTeamEntity> {};
class GameHasKickOff : public SingletonState<GameHasKickOff, SoccerTeamEntity> {};
class GameTutorial : public SingletonState<GameTutorial, SoccerTeamEntity> {};
class SlidingFouled : public SingletonState<SlidingFouled, SoccerTeamEntity> {};
class WinScores : public SingletonState<WinScores, SoccerTeamEntity> {};
class LoseScores : public SingletonState<LoseScores, SoccerTeamEntity> {};
// This side put the ball out of play; the other side did.
class KickOut : public SingletonState<KickOut, SoccerTeamEntity> {};
class OpponentKickOut : public SingletonState<OpponentKickOut, SoccerTeamEntity> {};
class OffsideShow : public SingletonState<OffsideShow, SoccerTeamEntity> {};
class GameOver : public SingletonState<GameOver, SoccerTeamEntity> {};
class Attacking : public SingletonState<Attacking, SoccerTeamEntity> {};
class Defending : public SingletonState<Defending, SoccerTeamEntity> {};

// The restarts: Enter chooses the taker on the serving side and starts the stand-in taker, which
// Execute runs and Exit stops.
class RestartState : public State<SoccerTeamEntity> {
public:
    void Execute(SoccerTeamEntity* entity) override;
    void Exit(SoccerTeamEntity* entity) override;
};
template <class Derived>
class SingletonRestartState : public RestartState {
public:
    static Derived* GetInstance() {
        static Derived instance;
        return &instance;
    }
};
class GameMiddleReserve : public SingletonRestartState<GameMiddleReserve> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameEdgeReserve : public SingletonRestartState<GameEdgeReserve> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameCornerReserve : public SingletonRestartState<GameCornerReserve> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameGoalReserve : public SingletonRestartState<GameGoalReserve> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameIndirectFreeKick : public SingletonRestartState<GameIndirectFreeKick> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameDirectFreeKick : public SingletonRestartState<GameDirectFreeKick> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GamePenalties : public SingletonRestartState<GamePenalties> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GamePenaltyShootout : public SingletonRestartState<GamePenaltyShootout> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

}  // namespace SoccerTeamStates
