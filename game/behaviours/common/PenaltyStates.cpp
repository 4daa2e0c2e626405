/*
 * Stands every footballer in place for a penalty or a shoot-out kick and then runs the taker's
 * shot. Both states share the same two helpers and differ only in the stand point given to the
 * players who do not take the kick. Entry places the player and, for the taker, resets the phase
 * and the timer that the later steps read. Each Execute then advances the taker's phase: wait,
 * kick clip, stand still.
 */
#include "game/behaviours/common/PenaltyStates.h"

#include "game/behaviours/common/KickProcedure.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/TimedKickClip.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/player/PlayerCapacitySteeringClass.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// The taker ignores standPoint and goes to a fixed spot from the region table; the others use it.
// Only the taker's phase and timer are reset, because nobody else gets past the first check in
// StepThePenalty.
void PlaceForThePenalty(MyPlayerBase& player, const Vector3& standPoint) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    Player& body = *player.Body();
    if (player.GetIsServer()) {
        // A side shoots at the half it does not defend: defending the right half means the
        // left-pitch spot and a facing of z = -1, otherwise the right-pitch spot and z = +1.
        const bool defendsRight = SharedStateRules::DefendsTheRightHalf(player);
        body.SetToDestation(defendsRight ? GameRegion::penaltiesPlayerLeftPitchPostion
                                         : GameRegion::penaltiesPlayerRightPitchPostion);
        body.SetRotation(Vector3{0.0f, 0.0f, defendsRight ? -1.0f : 1.0f});
        d.currentShootState = ShootStates::InitState;
        // The player's other states use this timer too, so a new controller replaces whatever they
        // left in it before the wait is set.
        d.timeRegulatorCommonStates = FlexibleTimeController{};
        d.timeRegulatorCommonStates.ResetPeriodTime(CommonGamePenalties::WaitTime);
    } else {
        body.SetToDestation(standPoint);
    }
    body.SetRotationToBall();
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(animation_type::Run_idle);
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

// The shot: the aim drawn now, the ball kicked at it, the keeper and the pitch told at once.
class PenaltyShot final : public KickClipSteps {
public:
    // The order matters: the target must be final before the speed is worked out from it, and the
    // ball must be hit before the others are told of the shot.
    void Kick(MyPlayerBase& taker) override {
        MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
        SoccerTeam& team = *taker.Team();
        // The answer of the shot test is not looked at; the kick goes ahead either way.
        team.CanShoot(&taker);
        // A reference, so the redrawn aim also replaces the match's shared shoot target, not just
        // the taker's own copy.
        engine::Vector3& aim = team.Match().team.ShootTarget;
        aim = PlayerCapacitySteeringClass::GetAIPlayerPenalityShootPosition(&taker, aim);
        d.shootTarget = aim;
        d.shootSpeed = SoccerTeam::GetShootSpeed(SoccerBall::Pos(), d.shootTarget, &taker);
        taker.Body()->HitBall(d.shootSpeed);
        taker.Pitch()->ShouldSaveCurrentFrameData();
        MessageDispatcher& dispatcher = *MessageDispatcher::GetInstance();
        // A side without a keeper is passed over, but the pitch is told in either case.
        if (const MyPlayerBase* keeper = team.GetOpponents()->m_dSoccerTeamData.m_pGoalKeeper) {
            dispatcher.DispatchMsg(0, keeper->ID(), MessageType::Msg_GamePenaltiesHasShoot);
        }
        dispatcher.DispatchMsg(0, taker.Pitch()->m_dSoccerPitchData.pitchEntity->ID(),
                               MessageType::Msg_GamePenaltiesHasShoot);
        SharedStateRules::PlaySound(AudioType::Ball_Shoot);
        OpenPlayEvents::Shot(taker, d.shootTarget);
    }
};

void StepThePenalty(MyPlayerBase& taker) {
    static PenaltyShot shot;
    if (!taker.GetIsServer() || !taker.Team()->IsComputerDriven()) return;
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    switch (d.currentShootState) {
        case ShootStates::InitState:
            // Until the wait is over each step returns here and the phase stays InitState.
            if (!d.timeRegulatorCommonStates.IsTimeEnd()) return;
            KickProcedure::StartWithoutTurn(taker, taker.Body()->GetCurrentSpeed());
            return;
        case ShootStates::PlayAnimation:
            // The clip is stepped once per Execute and calls Kick through shot; when Step returns
            // false the taker moves to EndState, which does nothing more.
            if (!TimedKickClip::Step(taker, shot)) d.currentShootState = ShootStates::EndState;
            return;
        case ShootStates::EndState:
            return;
    }
}

}  // namespace

void CommonGamePenalties::Enter(MyPlayerBase* player) {
    PlaceForThePenalty(*player, player->GetGamePenaltiesStandPosition());
}

void CommonGamePenalties::Execute(MyPlayerBase* player) { StepThePenalty(*player); }

void CommonGamePenaltyShootout::Enter(MyPlayerBase* player) {
    PlaceForThePenalty(*player, player->GetGamePenaltiesShoutOutStandPosition());
}

void CommonGamePenaltyShootout::Execute(MyPlayerBase* player) { StepThePenalty(*player); }
