#pragma once
// The role states every outfield role class shares: each state is a class template over the role
// class, named as the state, so every role class has singletons of its own (the StealBall of
// CenterForward is OutfieldRoleStates::StealBall<CenterForward>, also reached as
// CenterForwardStates::StealBall through the role's family StatesOf<CenterForward>). The global
// state maps the telegrams to the next state; every other state but TeamAttack and TeamDefending
// hosts one shared behaviour state in the player's sub machine. TeamAttack and TeamDefending move
// on at once to the attacking or defending state of the half the side defends; the four side
// states refresh the stand point before each step of their behaviour; BeStealed, and StealBall
// where the family says so, give way to ChaseBall once the side has the ball; the restarts host the
// taker's behaviour or the others' by the player's taker mark, read once on entry. Where the
// families differ is told by the role's Family (RoleStateFamily.h).

#include <optional>

#include "engine/core/Object.h"
#include "game/behaviours/common/GameStartStates.h"
#include "game/behaviours/common/CornerStates.h"
#include "game/behaviours/common/FreeKickStates.h"
#include "game/behaviours/common/GoalKickStates.h"
#include "game/behaviours/common/KickOffStates.h"
#include "game/behaviours/common/MatchPhaseStates.h"
#include "game/behaviours/common/OpenPlayStates.h"
#include "game/behaviours/common/PenaltyStates.h"
#include "game/behaviours/common/RoleHostingStates.h"
#include "game/behaviours/common/TelegramStateMap.h"
#include "game/behaviours/common/ThrowInStates.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Region.h"
#include "game/match/framework/State.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/Player.h"
#include "game/roles/template/RoleStateFamily.h"
#include "game/team/SoccerTeam.h"

namespace OutfieldRoleStates {

// A state of the family built on a shape: its own name and its own single instance.
template <class Derived, class Shape>
class Named : public Shape {
public:
    static Derived* GetInstance() {
        static Derived instance;
        return &instance;
    }
};

using StandPoint = void (MyPlayerBase::*)();

// Hosts the shared state and refreshes the stand point before each of its steps.
template <class Role, class Shared, StandPoint Refresh>
class KeepingStandPoint : public Hosting<Role, Shared> {
public:
    void Execute(Role* player) override {
        (player->*Refresh)();
        player->UpdateSharedState();
    }
};

// A restart: hosts the taker's shared state for the taker, the others' for everyone else.
template <class Role, class Taker, class Other>
class Restart : public State<Role> {
public:
    void Enter(Role* player) override { player->HostSharedState(TakerOrOther<Taker, Other>(*player)); }
    void Execute(Role* player) override { player->UpdateSharedState(); }
    void Exit(Role* player) override { player->ExitSharedState(); }
};

template <class Role>
class GameStartState final : public Named<GameStartState<Role>, WalkOnStartState<Role>> {};

template <class Role>
class ChaseBall;

// A computer side's ball is loose when the side still controls it but its controlling footballer
// has gone back to his attacking stand point, as a shooter does once his shot has left him; the
// ball must still be in play and in nobody's hands.
inline bool TheSidesBallIsLoose(const SoccerTeam& team) {
    if (!team.IsComputerDriven() || team.m_dSoccerTeamData.m_pCurrentTeamState != team_state::attacking) return false;
    const MyPlayerBase* controlling = team.GetControllingPlayer();
    if (controlling == nullptr) return false;
    const auto& sub = controlling->m_dMyPlayerBaseData.m_pSubMathchine;
    if (sub == nullptr || !sub->IsInState(CommonAttackSubStates::ArriveToDestination::GetInstance())) return false;
    const SoccerBall* ball = team.Pitch()->Ball();
    if (ball == nullptr || !ball->Owner().IsActiveInHierarchy()) return false;
    const Region* playingArea = team.Pitch()->PlayingArea();
    return playingArea == nullptr || playingArea->Inside(SoccerBall::Pos());
}

// The attacking stand point; the side's outfield footballer nearest a loose ball of the side goes
// after it instead.
template <class Role, StandPoint Refresh>
class AttackingStandPoint : public KeepingStandPoint<Role, CommonAttackSubStates::ArriveToDestination, Refresh> {
public:
    void Execute(Role* player) override {
        KeepingStandPoint<Role, CommonAttackSubStates::ArriveToDestination, Refresh>::Execute(player);
        SoccerTeam& team = *player->Team();
        if (!TheSidesBallIsLoose(team)) return;
        team.CalculateClosestPlayerToBall();
        if (team.m_dSoccerTeamData.m_pPlayerClosestToBall == player) {
            player->GetFSM()->ChangeState(ChaseBall<Role>::GetInstance());
        }
    }
};

template <class Role>
class AttackLeft final : public Named<AttackLeft<Role>, AttackingStandPoint<Role, &MyPlayerBase::SetAttackLeftStandPos>> {
};
template <class Role>
class AttackRight final
    : public Named<AttackRight<Role>, AttackingStandPoint<Role, &MyPlayerBase::SetAttackRightStandPos>> {};
template <class Role>
class DefendLeft final
    : public Named<DefendLeft<Role>, KeepingStandPoint<Role, CommonDefendSubStates::DefendInitState,
                                                       &MyPlayerBase::SetDefendLeftStandPos>> {};
template <class Role>
class DefendRight final
    : public Named<DefendRight<Role>, KeepingStandPoint<Role, CommonDefendSubStates::DefendInitState,
                                                        &MyPlayerBase::SetDefendRightStandPos>> {};

// A side defending the left half attacks toward the right half.
template <class Role>
class TeamAttack final : public Named<TeamAttack<Role>, ByHalf<Role, AttackRight<Role>, AttackLeft<Role>>> {};
template <class Role>
class TeamDefending final : public Named<TeamDefending<Role>, ByHalf<Role, DefendLeft<Role>, DefendRight<Role>>> {};

// The defensive supporter keeps the stand point of the left-half attack, whichever half his side
// attacks.
template <class Role>
class SupportAttack final : public Named<SupportAttack<Role>, Hosting<Role, CommonSupportAttack>> {
public:
    void Execute(Role* player) override {
        if constexpr (Role::Family.standPointForSupportAndThrowIn) player->SetAttackLeftStandPos();
        player->UpdateSharedState();
    }
};

template <class Role>
class Wait final : public Named<Wait<Role>, Hosting<Role, CommonWait>> {};
template <class Role>
class RunToReceiceBall final : public Named<RunToReceiceBall<Role>, Hosting<Role, CommonRuntoReceiveBall>> {};
template <class Role>
class ChaseBall final : public Named<ChaseBall<Role>, Hosting<Role, CommonChaseBall>> {};
template <class Role>
class BeControlled final : public Named<BeControlled<Role>, Hosting<Role, CommonBeControlled>> {};
template <class Role>
class Dribble final : public Named<Dribble<Role>, Hosting<Role, CommonDribble>> {};
template <class Role>
class DribbleToTurn final : public Named<DribbleToTurn<Role>, Hosting<Role, CommonDribbleToTurn>> {};
template <class Role>
class ReadyToPass final : public Named<ReadyToPass<Role>, Hosting<Role, CommonReadyToPass>> {};
template <class Role>
class ReadyToShoot final : public Named<ReadyToShoot<Role>, Hosting<Role, CommonReadyToShoot>> {};
template <class Role>
class SlidingBallDropDown final : public Named<SlidingBallDropDown<Role>, Hosting<Role, CommonSlidingDropDown>> {};
template <class Role>
class SlidingFouled final : public Named<SlidingFouled<Role>, Hosting<Role, CommonSlidingFouled>> {};

// Run after the step of the behaviour: once the side has the ball, the player chases it, from
// whatever state that step's telegrams left him in.
template <class Role>
void ChaseOnceTheSideHasTheBall(Role* player) {
    if (player->Team()->InControl()) player->GetFSM()->ChangeState(ChaseBall<Role>::GetInstance());
}

template <class Role>
class StealBall final : public Named<StealBall<Role>, Hosting<Role, StealBallSubStates::StealBallStartState>> {
public:
    void Execute(Role* player) override {
        player->UpdateSharedState();
        if constexpr (Role::Family.stealBallEndsWithPossession) ChaseOnceTheSideHasTheBall(player);
    }
};
template <class Role>
class BeStealed final : public Named<BeStealed<Role>, Hosting<Role, CommonBeStealed>> {
public:
    void Execute(Role* player) override {
        player->UpdateSharedState();
        ChaseOnceTheSideHasTheBall(player);
    }
};

template <class Role>
class GameMiddleReserve final
    : public Named<GameMiddleReserve<Role>, Restart<Role, CommonGameMiddleReserve, CommonGameMiddleNotReserve>> {};
template <class Role>
class GameCornerReserve final
    : public Named<GameCornerReserve<Role>, Restart<Role, CommonGameCornerReserve, CommonGameCornerNotReserve>> {};

// A throw-in. The defensive families first take the stand point of the side's phase for the half
// it defends (attacking when it throws).
template <class Role>
class GameEdgeReserve final
    : public Named<GameEdgeReserve<Role>, Restart<Role, CommonGameEdgeReserve, CommonGameEdgeNotReserve>> {
public:
    void Enter(Role* player) override {
        if constexpr (Role::Family.standPointForSupportAndThrowIn) SetThePhasesStandPoint(*player);
        Restart<Role, CommonGameEdgeReserve, CommonGameEdgeNotReserve>::Enter(player);
    }

private:
    static void SetThePhasesStandPoint(Role& player) {
        const SoccerTeam& team = *player.Team();
        const bool throws = team.GetIsServeTeam();
        switch (team.m_dSoccerTeamData.m_pTeamRegion) {
            case team_region::left:
                throws ? player.SetAttackRightStandPos() : player.SetDefendLeftStandPos();
                break;
            case team_region::right:
                throws ? player.SetAttackLeftStandPos() : player.SetDefendRightStandPos();
                break;
        }
    }
};

template <class Role>
class GameCornerServeReceiveBall final
    : public Named<GameCornerServeReceiveBall<Role>, Hosting<Role, CommonGameCornerServeReceiveBall>> {};
template <class Role>
class GameGoalReserve final : public Named<GameGoalReserve<Role>, Hosting<Role, CommonGameGoalReserve>> {};
template <class Role>
class GameGoalReturnBack final : public Named<GameGoalReturnBack<Role>, Hosting<Role, CommonGameGoalServeReturnBack>> {
};
template <class Role>
class GoalKeeperGetTheBall final
    : public Named<GoalKeeperGetTheBall<Role>, Hosting<Role, CommonGoalKeeperGetTheBall>> {};
template <class Role>
class GameIndirectFreeKick final
    : public Named<GameIndirectFreeKick<Role>, Hosting<Role, CommonGameIndirectFreeKick>> {};
template <class Role>
class GamePenalties final : public Named<GamePenalties<Role>, Hosting<Role, CommonGamePenalties>> {};
template <class Role>
class GamePenaltyShootout final : public Named<GamePenaltyShootout<Role>, Hosting<Role, CommonGamePenaltyShootout>> {
};
template <class Role>
class ReturnToKickOffPlace final : public Named<ReturnToKickOffPlace<Role>, Hosting<Role, ReturnToKickOff>> {};
template <class Role>
class KickOut final : public Named<KickOut<Role>, Hosting<Role, CommonKickOut>> {};
template <class Role>
class OppoentKickOut final : public Named<OppoentKickOut<Role>, Hosting<Role, CommonOppoentKickOut>> {};
template <class Role>
class WinScores final : public Named<WinScores<Role>, Hosting<Role, CommonWinScores>> {};
template <class Role>
class LoseScores final : public Named<LoseScores<Role>, Hosting<Role, CommonLoseScores>> {};
template <class Role>
class HasOffside final : public Named<HasOffside<Role>, Hosting<Role, CommonHasOffside>> {};
template <class Role>
class GameOver final : public Named<GameOver<Role>, Hosting<Role, CommonGameOver>> {};

// The goal-kick receiver's run; the taker's kick stops him where he is, in the same state.
template <class Role>
class GameGoalRunToReceiveBall final
    : public Named<GameGoalRunToReceiveBall<Role>, Hosting<Role, CommonGameGoalServeRunToReceiveBall>> {
public:
    bool OnMessage(Role* player, const Telegram& telegram) override {
        if (telegram.msg != MessageType::Msg_GameGoalStopRun) return false;
        player->Body()->SetCurrentRunMode(run_mode::Idle, engine::Vector3::zero());
        return true;
    }
};

// The two states of the defensive families only.
template <class Role>
class GameDirectFreeKick final : public Named<GameDirectFreeKick<Role>, Hosting<Role, CommonGameDirectFreeKick>> {
};
template <class Role>
class GoalServeRunToReceiveBall final
    : public Named<GoalServeRunToReceiveBall<Role>, Hosting<Role, CommonGoalServeRunToReceiveBall>> {};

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

// One map and one set of answers for every family; a family without the direct free kick and the
// goal-kick receiver's run leaves their kinds alone.
template <class Role>
class GlobalPlayerState final : public SingletonState<GlobalPlayerState<Role>, Role> {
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
        if (const std::optional<bool> answer = ApplyTelegramMap(machine, kRows, telegram.msg)) return *answer;
        if constexpr (Role::Family.directFreeKickAndGoalServeRun) {
            return ApplyTelegramMap(machine, kDefensiveRows, telegram.msg).value_or(false);
        }
        return false;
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
        {M::Msg_GamePenalties, &Of<GamePenalties>, false},
        {M::Msg_GamePenaltyShootout, &Of<GamePenaltyShootout>, false},
        {M::Msg_GameGoalRunToReceiveBall, &Of<GameGoalRunToReceiveBall>, true},
        {M::Msg_GameGoalReturnBack, &Of<GameGoalReturnBack>, true},
        {M::Msg_GameCorenerReceiveBall, &Of<GameCornerServeReceiveBall>, false},
        {M::Msg_GoalKeeperGetTheBall, &Of<GoalKeeperGetTheBall>, false},
        {M::Msg_HasOffside, &Of<HasOffside>, false},
    };
    static constexpr TelegramRow<Role> kDefensiveRows[] = {
        {M::Msg_GameDirectFreeKick, &Of<GameDirectFreeKick>, false},
        {M::Msg_GoalServeRunToReceiveBall, &Of<GoalServeRunToReceiveBall>, false},
    };
};

// The two states only the defensive families hold.
template <class Role, bool = Role::Family.directFreeKickAndGoalServeRun>
struct DefensiveRestartStates {};
template <class Role>
struct DefensiveRestartStates<Role, true> {
    using GameDirectFreeKick = OutfieldRoleStates::GameDirectFreeKick<Role>;
    using GoalServeRunToReceiveBall = OutfieldRoleStates::GoalServeRunToReceiveBall<Role>;
};

// A role's whole family under one name: using CenterForwardStates = StatesOf<CenterForward>.
template <class Role>
struct StatesOf : DefensiveRestartStates<Role> {
    using ChaseBall = OutfieldRoleStates::ChaseBall<Role>;
    using StealBall = OutfieldRoleStates::StealBall<Role>;
    using BeStealed = OutfieldRoleStates::BeStealed<Role>;
    using Dribble = OutfieldRoleStates::Dribble<Role>;
    using DribbleToTurn = OutfieldRoleStates::DribbleToTurn<Role>;
    using Wait = OutfieldRoleStates::Wait<Role>;
    using BeControlled = OutfieldRoleStates::BeControlled<Role>;
    using SupportAttack = OutfieldRoleStates::SupportAttack<Role>;
    using AttackLeft = OutfieldRoleStates::AttackLeft<Role>;
    using AttackRight = OutfieldRoleStates::AttackRight<Role>;
    using TeamAttack = OutfieldRoleStates::TeamAttack<Role>;
    using TeamDefending = OutfieldRoleStates::TeamDefending<Role>;
    using DefendLeft = OutfieldRoleStates::DefendLeft<Role>;
    using DefendRight = OutfieldRoleStates::DefendRight<Role>;
    using RunToReceiceBall = OutfieldRoleStates::RunToReceiceBall<Role>;
    using ReadyToShoot = OutfieldRoleStates::ReadyToShoot<Role>;
    using ReadyToPass = OutfieldRoleStates::ReadyToPass<Role>;
    using SlidingBallDropDown = OutfieldRoleStates::SlidingBallDropDown<Role>;
    using SlidingFouled = OutfieldRoleStates::SlidingFouled<Role>;
    using GameStartState = OutfieldRoleStates::GameStartState<Role>;
    using ReturnToKickOffPlace = OutfieldRoleStates::ReturnToKickOffPlace<Role>;
    using WinScores = OutfieldRoleStates::WinScores<Role>;
    using LoseScores = OutfieldRoleStates::LoseScores<Role>;
    using KickOut = OutfieldRoleStates::KickOut<Role>;
    using OppoentKickOut = OutfieldRoleStates::OppoentKickOut<Role>;
    using GameEdgeReserve = OutfieldRoleStates::GameEdgeReserve<Role>;
    using GameMiddleReserve = OutfieldRoleStates::GameMiddleReserve<Role>;
    using GameCornerReserve = OutfieldRoleStates::GameCornerReserve<Role>;
    using GameGoalReserve = OutfieldRoleStates::GameGoalReserve<Role>;
    using GameGoalReturnBack = OutfieldRoleStates::GameGoalReturnBack<Role>;
    using GameGoalRunToReceiveBall = OutfieldRoleStates::GameGoalRunToReceiveBall<Role>;
    using GameCornerServeReceiveBall = OutfieldRoleStates::GameCornerServeReceiveBall<Role>;
    using GoalKeeperGetTheBall = OutfieldRoleStates::GoalKeeperGetTheBall<Role>;
    using HasOffside = OutfieldRoleStates::HasOffside<Role>;
    using GameIndirectFreeKick = OutfieldRoleStates::GameIndirectFreeKick<Role>;
    using GamePenalties = OutfieldRoleStates::GamePenalties<Role>;
    using GameOver = OutfieldRoleStates::GameOver<Role>;
    using GamePenaltyShootout = OutfieldRoleStates::GamePenaltyShootout<Role>;
    using GlobalPlayerState = OutfieldRoleStates::GlobalPlayerState<Role>;
};

}  // namespace OutfieldRoleStates
