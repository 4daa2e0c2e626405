#pragma once
// The 41 role states every outfield role class shares, one set of singletons per role class (the
// family of CenterBack is OutfieldRoleStates::...<CenterBack>). The global state maps the
// telegrams to the next state; every other state but TeamAttack and TeamDefending hosts one shared
// behaviour state in the player's sub machine. TeamAttack and TeamDefending move on at once to the
// attacking or defending state of the half the side defends; the five states that keep a stand
// point refresh it before each step of their behaviour; StealBall and BeStealed give way to
// ChaseBall once the side has the ball; the restarts host the taker's behaviour or the others' by
// the player's taker mark, and a throw-in first sets the stand point of the side's phase.

#include <optional>

#include "game/behaviours/common/GameStartStates.h"
#include "game/behaviours/common/KickOffStates.h"
#include "game/behaviours/common/MatchPhaseStates.h"
#include "game/behaviours/common/OpenPlayStates.h"
#include "game/behaviours/common/RoleHostingStates.h"
#include "game/behaviours/common/SharedStateShells.h"
#include "game/behaviours/common/TelegramStateMap.h"
#include "game/behaviours/common/ThrowInStates.h"
#include "game/match/framework/State.h"
#include "game/player/HostingState.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace OutfieldRoleStates {

using StandPoint = void (MyPlayerBase::*)();

// Hosts the shared state and refreshes the stand point before each of its steps.
template <class Role, class Shared, StandPoint Refresh>
class KeepingStandPoint : public HostingState<KeepingStandPoint<Role, Shared, Refresh>, Role> {
public:
    void Execute(Role* player) override {
        (player->*Refresh)();
        player->UpdateSharedState();
    }

protected:
    State<MyPlayerBase>* Hosted() const override { return Shared::GetInstance(); }
};

// Hosts the shared state; after each of its steps, once the side has the ball, changes to Chase
// (whatever state the step left the player in).
template <class Role, class Shared, class Chase>
class UntilTheSideHasTheBall : public HostingState<UntilTheSideHasTheBall<Role, Shared, Chase>, Role> {
public:
    void Execute(Role* player) override {
        player->UpdateSharedState();
        if (player->Team()->InControl()) player->GetFSM()->ChangeState(Chase::GetInstance());
    }

protected:
    State<MyPlayerBase>* Hosted() const override { return Shared::GetInstance(); }
};

// A restart: hosts the taker's shared state for the taker, the others' for everyone else.
template <class Derived, class Role, class Taker, class Other>
class RestartHosting : public SingletonState<Derived, Role> {
public:
    void Enter(Role* player) override { player->HostSharedState(TakerOrOther<Taker, Other>(*player)); }
    void Execute(Role* player) override { player->UpdateSharedState(); }
    void Exit(Role* player) override { player->ExitSharedState(); }
};

template <class Role, class Taker, class Other>
class Restart : public RestartHosting<Restart<Role, Taker, Other>, Role, Taker, Other> {};

template <class Role>
using GameStartState = WalkOnStartState<Role>;

template <class Role>
using AttackLeft =
    KeepingStandPoint<Role, CommonAttackSubStates::ArriveToDestination, &MyPlayerBase::SetAttackLeftStandPos>;
template <class Role>
using AttackRight =
    KeepingStandPoint<Role, CommonAttackSubStates::ArriveToDestination, &MyPlayerBase::SetAttackRightStandPos>;
template <class Role>
using DefendLeft =
    KeepingStandPoint<Role, CommonDefendSubStates::DefendInitState, &MyPlayerBase::SetDefendLeftStandPos>;
template <class Role>
using DefendRight =
    KeepingStandPoint<Role, CommonDefendSubStates::DefendInitState, &MyPlayerBase::SetDefendRightStandPos>;
// The supporter keeps the stand point of the left-half attack, whichever half his side attacks.
template <class Role>
using SupportAttack = KeepingStandPoint<Role, CommonSupportAttack, &MyPlayerBase::SetAttackLeftStandPos>;

// A side defending the left half attacks toward the right half.
template <class Role>
using TeamAttack = ByHalf<Role, AttackRight<Role>, AttackLeft<Role>>;
template <class Role>
using TeamDefending = ByHalf<Role, DefendLeft<Role>, DefendRight<Role>>;

template <class Role>
using Wait = Hosting<Role, CommonWait>;
template <class Role>
using RunToReceiceBall = Hosting<Role, CommonRuntoReceiveBall>;
template <class Role>
using ChaseBall = Hosting<Role, CommonChaseBall>;
template <class Role>
using BeControlled = Hosting<Role, CommonBeControlled>;
template <class Role>
using Dribble = Hosting<Role, CommonDribble>;
template <class Role>
using DribbleToTurn = Hosting<Role, CommonDribbleToTurn>;
template <class Role>
using ReadyToPass = Hosting<Role, CommonReadyToPass>;
template <class Role>
using ReadyToShoot = Hosting<Role, CommonReadyToShoot>;
template <class Role>
using StealBall = UntilTheSideHasTheBall<Role, StealBallSubStates::StealBallStartState, ChaseBall<Role>>;
template <class Role>
using BeStealed = UntilTheSideHasTheBall<Role, CommonBeStealed, ChaseBall<Role>>;
template <class Role>
using SlidingBallDropDown = Hosting<Role, CommonSlidingDropDown>;
template <class Role>
using SlidingFouled = Hosting<Role, CommonSlidingFouled>;

template <class Role>
using GameMiddleReserve = Restart<Role, CommonGameMiddleReserve, CommonGameMiddleNotReserve>;
template <class Role>
using GameCornerReserve = Restart<Role, CommonGameCornerReserve, CommonGameCornerNotReserve>;
template <class Role>
using GameCornerServeReceiveBall = Hosting<Role, CommonGameCornerServeReceiveBall>;
template <class Role>
using GameGoalReserve = Hosting<Role, CommonGameGoalReserve>;
template <class Role>
using GameGoalReturnBack = Hosting<Role, CommonGameGoalServeReturnBack>;
template <class Role>
using GoalServeRunToReceiveBall = Hosting<Role, CommonGoalServeRunToReceiveBall>;
template <class Role>
using GoalKeeperGetTheBall = Hosting<Role, CommonGoalKeeperGetTheBall>;
template <class Role>
using GameIndirectFreeKick = Hosting<Role, CommonGameIndirectFreeKick>;
template <class Role>
using GameDirectFreeKick = Hosting<Role, CommonGameDirectFreeKick>;
template <class Role>
using GamePenalties = Hosting<Role, CommonGamePenalties>;
template <class Role>
using GamePenaltyShootout = Hosting<Role, CommonGamePenaltyShootout>;
template <class Role>
using ReturnToKickOffPlace = Hosting<Role, ReturnToKickOff>;
template <class Role>
using KickOut = Hosting<Role, CommonKickOut>;
template <class Role>
using OppoentKickOut = Hosting<Role, CommonOppoentKickOut>;
template <class Role>
using WinScores = Hosting<Role, CommonWinScores>;
template <class Role>
using LoseScores = Hosting<Role, CommonLoseScores>;
template <class Role>
using HasOffside = Hosting<Role, CommonHasOffside>;
template <class Role>
using GameOver = Hosting<Role, CommonGameOver>;

// A throw-in: the stand point of the side's phase for the half it defends (attacking when it
// throws), then the thrower's behaviour or the others'.
template <class Role>
class GameEdgeReserve
    : public RestartHosting<GameEdgeReserve<Role>, Role, CommonGameEdgeReserve, CommonGameEdgeNotReserve> {
public:
    void Enter(Role* player) override {
        const SoccerTeam& team = *player->Team();
        const bool throws = team.GetIsServeTeam();
        switch (team.m_dSoccerTeamData.m_pTeamRegion) {
            case team_region::left:
                throws ? player->SetAttackRightStandPos() : player->SetDefendLeftStandPos();
                break;
            case team_region::right:
                throws ? player->SetAttackLeftStandPos() : player->SetDefendRightStandPos();
                break;
        }
        RestartHosting<GameEdgeReserve, Role, CommonGameEdgeReserve, CommonGameEdgeNotReserve>::Enter(player);
    }
};

// The goal-kick receiver's run; the taker's kick stops him where he is, in the same state.
template <class Role>
class GameGoalRunToReceiveBall : public HostingState<GameGoalRunToReceiveBall<Role>, Role> {
public:
    bool OnMessage(Role* player, const Telegram& telegram) override {
        if (telegram.msg != MessageType::Msg_GameGoalStopRun) return false;
        player->Body()->SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
        return true;
    }

protected:
    State<MyPlayerBase>* Hosted() const override { return CommonGameGoalServeRunToReceiveBall::GetInstance(); }
};

// The state a footballer falls back to when his behaviour ends, by his side's phase; none leaves
// him where he is.
template <class Role>
State<Role>* CommonStateFor(team_state phase) {
    switch (phase) {
        case team_state::gameStart:
        case team_state::defendKickOff:
        case team_state::attackKickOff:
            return Wait<Role>::GetInstance();
        case team_state::defending:
            return TeamDefending<Role>::GetInstance();
        case team_state::attacking:
            return TeamAttack<Role>::GetInstance();
        case team_state::kickOut:
            return KickOut<Role>::GetInstance();
        case team_state::OpponentKickOut:
            return OppoentKickOut<Role>::GetInstance();
        case team_state::winScores:
            return WinScores<Role>::GetInstance();
        case team_state::loseScores:
            return LoseScores<Role>::GetInstance();
        case team_state::gameOver:
        case team_state::OffsideShow:
        case team_state::SlidingFouled:
            return nullptr;
    }
    return nullptr;
}

template <class Role>
class GlobalPlayerState : public SingletonState<GlobalPlayerState<Role>, Role> {
public:
    bool OnMessage(Role* player, const Telegram& telegram) override {
        StateMachine<Role>& machine = *player->GetFSM();
        switch (telegram.msg) {
            case MessageType::Msg_RunToPursitBall:
                // A footballer already winning the ball, or just robbed of it, carries on.
                if (!machine.IsInState(StealBall<Role>::GetInstance()) &&
                    !machine.IsInState(BeStealed<Role>::GetInstance())) {
                    machine.ChangeState(StealBall<Role>::GetInstance());
                }
                return true;
            case MessageType::Msg_ReturnCommonState: {
                State<Role>* common = CommonStateFor<Role>(player->Team()->m_dSoccerTeamData.m_pCurrentTeamState);
                if (common == nullptr) return false;
                machine.ChangeState(common);
                return true;
            }
            default:
                break;
        }
        return ApplyTelegramMap(machine, kRows, telegram.msg).value_or(false);
    }

private:
    template <template <class> class S>
    static State<Role>* Of() {
        return S<Role>::GetInstance();
    }
    using M = MessageType;
    static constexpr TelegramRow<Role> kRows[] = {
        {M::Msg_GameOver, &Of<GameOver>, false},
        {M::Msg_ReturnToKickOffPosition, &Of<ReturnToKickOffPlace>, true},
        {M::Msg_Defending, &Of<TeamDefending>, true},
        {M::Msg_Attacking, &Of<TeamAttack>, true},
        {M::Msg_ReceiveBall, &Of<RunToReceiceBall>, true},
        {M::Msg_SupportAttack, &Of<SupportAttack>, false},
        {M::Msg_Wait, &Of<Wait>, true},
        {M::Msg_Dribble, &Of<Dribble>, true},
        {M::Msg_DribbleToTurn, &Of<DribbleToTurn>, true},
        {M::Msg_ReadyToShoot, &Of<ReadyToShoot>, false},
        {M::Msg_ReadyToPass, &Of<ReadyToPass>, false},
        {M::Msg_BeControlled, &Of<BeControlled>, true},
        {M::Msg_SlidingBallDropDown, &Of<SlidingBallDropDown>, false},
        {M::Msg_SlidingFouled, &Of<SlidingFouled>, false},
        {M::Msg_BeStealed, &Of<BeStealed>, true},
        {M::Msg_WinScores, &Of<WinScores>, true},
        {M::Msg_LoseScores, &Of<LoseScores>, true},
        {M::Msg_KickOut, &Of<KickOut>, true},
        {M::Msg_OppoentsKickOut, &Of<OppoentKickOut>, true},
        {M::Msg_GameMiddleReserve, &Of<GameMiddleReserve>, true},
        {M::Msg_GameEdgeReserve, &Of<GameEdgeReserve>, true},
        {M::Msg_GameCornerReserve, &Of<GameCornerReserve>, true},
        {M::Msg_GameGoalReserve, &Of<GameGoalReserve>, true},
        {M::Msg_GameIndirectFreeKick, &Of<GameIndirectFreeKick>, false},
        {M::Msg_GameDirectFreeKick, &Of<GameDirectFreeKick>, false},
        {M::Msg_GamePenalties, &Of<GamePenalties>, false},
        {M::Msg_GamePenaltyShootout, &Of<GamePenaltyShootout>, false},
        {M::Msg_GameGoalRunToReceiveBall, &Of<GameGoalRunToReceiveBall>, true},
        {M::Msg_GameGoalReturnBack, &Of<GameGoalReturnBack>, true},
        {M::Msg_GameCorenerReceiveBall, &Of<GameCornerServeReceiveBall>, false},
        {M::Msg_GoalKeeperGetTheBall, &Of<GoalKeeperGetTheBall>, false},
        {M::Msg_GoalServeRunToReceiveBall, &Of<GoalServeRunToReceiveBall>, false},
        {M::Msg_HasOffside, &Of<HasOffside>, false},
    };
};

}  // namespace OutfieldRoleStates
