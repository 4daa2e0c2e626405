#pragma once
// The team states. The global state turns the pitch's telegrams into the side's phase; a restart
// forgets the pass pending in the play that stopped. Each state records the phase for the members
// to fall back to and tells the members; in open play Attacking and Defending keep the lines,
// running positions, path and marking up to date on their timers.
// The restart states choose the taker (and at a kick-off and a throw-in the receivers); the
// members' behaviours, or the user, take the restart.

#include "game/match/framework/MessageType.h"
#include "game/match/framework/State.h"
#include "game/team/TeamState.h"

class SoccerTeamEntity;

namespace SoccerTeamStates {

class GlobalSoccerTeamState : public SingletonState<GlobalSoccerTeamState, SoccerTeamEntity> {
public:
    bool OnMessage(SoccerTeamEntity* entity, const Telegram& telegram) override;
};

// The side has the ball in open play: every member reset for attacking and told, a fresh 0.5 s
// update timer and the attack lines at once; each step the lines on the pitch's line timers, the
// running positions on the update timer and, for a side the computer drives, the carrier's path
// every 3 s; an opponent's touch takes away the side's awaited pass.
class Attacking : public SingletonState<Attacking, SoccerTeamEntity> {
public:
    static constexpr float UpdateTime = 0.5f;

    void Enter(SoccerTeamEntity* entity) override;
    void Execute(SoccerTeamEntity* entity) override;
};

// The other side has the ball: no supporter, stealer or marked attackers; every member reset for
// defending and told, but for one just robbed of the ball; the update timer runs out at once (a
// 2 s one until the side first attacks). Each step the defence lines, and the marking on the
// update timer.
class Defending : public SingletonState<Defending, SoccerTeamEntity> {
public:
    static constexpr float FirstUpdateTime = 2.0f;

    void Enter(SoccerTeamEntity* entity) override;
    void Execute(SoccerTeamEntity* entity) override;
};

// A restart has been taken: the side that took it gives its receiver the ball (the user's when
// the user plays the side) and attacks; the other defends. It lasts only its own Enter.
class GameHasKickOff : public SingletonState<GameHasKickOff, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

// The line-up: every member reset for the coming kick-off, attacking when the side takes it.
class GameStart : public SingletonState<GameStart, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

// The tutorial clears the pitch: every member off it and waiting; the phase is not recorded.
class GameTutorial : public SingletonState<GameTutorial, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

// A keeper holds the ball: the side waits, its phase unchanged.
class GameServe : public SingletonState<GameServe, SoccerTeamEntity> {};

// Records the phase and tells every member the telegram.
void RecordAndTell(SoccerTeamEntity& entity, team_state phase, MessageType telegram);
template <class Derived, team_state Phase, MessageType Telegram>
class PhaseBroadcastState : public SingletonState<Derived, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override { RecordAndTell(*entity, Phase, Telegram); }
};
class GameOver : public PhaseBroadcastState<GameOver, team_state::gameOver, MessageType::Msg_GameOver> {};
// This side put the ball out of play; the other side did.
class KickOut : public PhaseBroadcastState<KickOut, team_state::kickOut, MessageType::Msg_KickOut> {};
class OpponentKickOut
    : public PhaseBroadcastState<OpponentKickOut, team_state::OpponentKickOut, MessageType::Msg_OppoentsKickOut> {};
class WinScores : public PhaseBroadcastState<WinScores, team_state::winScores, MessageType::Msg_WinScores> {};
class LoseScores : public PhaseBroadcastState<LoseScores, team_state::loseScores, MessageType::Msg_LoseScores> {};

// An offside is shown: recorded only; the members hear of it from the pitch.
class OffsideShow : public SingletonState<OffsideShow, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

// A slide was a foul: the fouler of the fouling side goes to his foul state, and everyone of both
// sides but the fouler and the fouled footballer waits and turns toward the fouler.
class SlidingFouled : public SingletonState<SlidingFouled, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

// The kick-off: the side that takes it makes its second-last member the taker and its controller
// and its last the receiver; both sides reset their members for the kick-off and tell them.
class GameMiddleReserve : public SingletonState<GameMiddleReserve, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

// The throw-in: the side that takes it marks the taker and the receivers of its formation's table
// for the flank, makes the taker its controller standing just outside the touchline, and sets its
// attack lines; the other side sets its defence lines. Both tell their members.
class GameEdgeReserve : public SingletonState<GameEdgeReserve, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

// The other restarts: Enter chooses the taker on the serving side.
class GameCornerReserve : public SingletonState<GameCornerReserve, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameGoalReserve : public SingletonState<GameGoalReserve, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameIndirectFreeKick : public SingletonState<GameIndirectFreeKick, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GameDirectFreeKick : public SingletonState<GameDirectFreeKick, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GamePenalties : public SingletonState<GamePenalties, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};
class GamePenaltyShootout : public SingletonState<GamePenaltyShootout, SoccerTeamEntity> {
public:
    void Enter(SoccerTeamEntity* entity) override;
};

}  // namespace SoccerTeamStates
