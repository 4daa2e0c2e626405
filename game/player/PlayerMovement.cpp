// The body's run modes and the moves its movement states make.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationController.h"
#include "game/player/CommonPlayerMoveControl.h"
#include "game/player/Player.h"

namespace {

namespace M = CommonPlayerMoveControl;

// The movement state of a mode; null for PathFollowing, which is only recorded.
State<Player>* MoveStateOf(run_mode mode) {
    // A mode with no case here ends at the null below, so SetCurrentRunMode records it but leaves
    // the running movement state in place.
    switch (mode) {
        case run_mode::Arrive:
            return M::Arrive::GetInstance();
        case run_mode::Seek:
            return M::Seek::GetInstance();
        case run_mode::PursuitBall:
            return M::PursuitBall::GetInstance();
        case run_mode::Dribble:
            return M::Dribble::GetInstance();
        case run_mode::Walk:
            return M::Walk::GetInstance();
        case run_mode::RockControl:
            return M::RockControl::GetInstance();
        case run_mode::Idle:
            return M::Idle::GetInstance();
        case run_mode::IdleTowardsBall:
            return M::IdleTowardsBall::GetInstance();
        case run_mode::AppointVel:
            return M::AppointVelocity::GetInstance();
        case run_mode::ArriveTowardsBall:
            return M::ArriveTowardsPosition::GetInstance();
        case run_mode::PathFollowing:
            break;
    }
    return nullptr;
}

}  // namespace

// Stores what the mode needs, then switches the movement state by hand: Exit of the old state, the
// new state set, then its Enter. Asking again for a mode that is already running leaves and enters
// its state anew, except for the two arrive modes, which are only retargeted.
void Player::SetCurrentRunMode(run_mode runMode, const engine::Vector3& para, bool UseQuickRun) {
    PlayerData& d = m_dPlayerData;
    if (!d.steering || !d.m_pPlayerMoveMachine) {
        engine::Log::Warning(Owner().Name() + ": a run mode was asked for before the body was built");
        return;
    }
    MySteeringBehaviorsData& steering = d.steering->m_dMySteeringBehaviorsData;
    const run_mode current = d.m_pRunPara.currentRunMode;
    switch (runMode) {
        case run_mode::Arrive:
        case run_mode::ArriveTowardsBall:
            d.m_pMoveParameter.runDestination = para;
            // A plain Arrive clears the flag even when UseQuickRun is passed, so a quick run
            // toward the ball cannot carry over into it.
            steering.runModePara_Arrive.RunQuick = runMode == run_mode::ArriveTowardsBall && UseQuickRun;
            // The state is kept only when the very same mode is asked for; a change between Arrive
            // and ArriveTowardsBall goes through Exit and Enter.
            if (current == runMode) {
                RetargetArrive(runMode, para);
                return;
            }
            break;
        case run_mode::Seek:
        case run_mode::Walk:
        case run_mode::AppointVel:
            d.m_pMoveParameter.runDestination = para;
            break;
        case run_mode::Dribble:
            // Here para is a switch and not a position: an x of 1 asks for the quick dribble, 0
            // for the normal one, and runDestination keeps its old value.
            steering.runModePara_Dribble.runQuick = para.x > 0.0f;
            break;
        default:
            break;
    }
    State<Player>* next = MoveStateOf(runMode);
    if (next != nullptr) {
        SimpleStateMachine<Player>& machine = *d.m_pPlayerMoveMachine;
        // The machine may have no current state yet, in which case only the new one is entered.
        if (State<Player>* old = machine.GetCurrentState()) old->Exit(this);
        machine.SetCurrentState(next);
        next->Enter(this);
    }
    // Recorded last: during Enter the mode still reads the old one.
    d.m_pRunPara.currentRunMode = runMode;
}

// Aims a running arrive at a new point without leaving its state. The caller must have written
// runDestination first, since the steering target is taken from there.
void Player::RetargetArrive(run_mode runMode, const engine::Vector3& para) {
    PlayerData& d = m_dPlayerData;
    RunModePara_Arrive& arrive = d.steering->m_dMySteeringBehaviorsData.runModePara_Arrive;
    arrive.target = d.m_pMoveParameter.runDestination;
    arrive.deceleration = Deceleration::fast;
    arrive.myself = m_player;
    arrive.moveType = ArriveMoveType::MoveFront;
    // The steering is given Arrive for both modes, with the velocity the body already has; only
    // the run record tells the two modes apart.
    d.steering->SetRunModePara(run_mode::Arrive, std::monostate{}, d.m_pRunPara.m_vVelocity);
    d.m_pRunPara.m_TimeRegulator.ReSetTimeRegulator();
    d.m_pRunPara.m_dDesPosition = para;
    d.m_pRunPara.currentRunMode = runMode;
}

void Player::Translate(bool ySetZero) {
    const engine::Vector3 position = Pos();
    engine::Vector3 addTransform = GetVelocity() * Match().pitch.updateTime;
    // Replaces the vertical step, whatever the velocity: at height 0.3 the step becomes -0.3 and
    // the body ends at 0.
    if (ySetZero) addTransform.y = -position.y;
    SetPosition(position + addTransform);
}

// Compares squared lengths, which saves the root, so the radius must be squared too. Height counts
// in the distance, and a body exactly on the radius has not arrived.
bool Player::IfArriveDestination() const {
    return engine::Vector3::SqrDistance(Pos(), m_dPlayerData.m_pRunPara.m_dDesPosition) <
           ParamLoader::arriveDisRadiusSqr;
}

void Player::DealWithRunAnimation() {
    if (animationCtrl != nullptr) animationCtrl->PlayRun(GetCurrentSpeed());
}

void Player::DealWithRunAnimationTowardsBall(animation_type animationType) {
    if (animationCtrl != nullptr) animationCtrl->PlayRunWithHeadTurnning(GetCurrentSpeed(), animationType);
}
