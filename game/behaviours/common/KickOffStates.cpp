/*
 * Sets up the kick-off formation and runs the computer's kick-off as a chain of timed phases. Both
 * formation states share one placing routine and differ in whether the taker is moved. The taker's
 * state keeps its phase and its timer in the player's record: Enter arms them, and Execute handles
 * one phase per call, setting the timer for the next wait before moving on. The last phase hands
 * play to the pitch first and to the receiver afterwards.
 */
#include "game/behaviours/common/KickOffStates.h"

#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/AnimationController.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

constexpr Vector3 kFacingMinusX{-1.0f, 0.0f, 0.0f};
constexpr Vector3 kFacingPlusX{1.0f, 0.0f, 0.0f};

void StandOnTheSpot(Player& body) {
    body.SetToDestation(GameRegion::kickOffPos);
    body.SetRotation(kFacingMinusX);
}

// A body without an animation controller just skips the clip; the kick-off phases run on the
// timer, so they advance all the same.
void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

// The receiver beside the spot, the others (the taker too, when he is placed) at their places;
// then all stand idle.
void TakeKickOffPlace(MyPlayerBase& player, bool placeTheTaker) {
    Player& body = *player.Body();
    // The taker is tested first, so a player marked as both taker and receiver is treated as the
    // taker.
    if (player.GetIsServer()) {
        // When he is not to be placed, the taker keeps his position and rotation but still gets
        // the idle clip and run mode below.
        if (placeTheTaker) StandOnTheSpot(body);
    } else if (player.GetIsServeReceiver()) {
        body.SetToDestation(GameRegion::kickOffReceivePos);
        body.SetRotation(kFacingPlusX);
    } else {
        body.SetToDestation(player.GetMiddleServeStandPosition());
        body.SetRotationToBall();
    }
    PlayClip(body, animation_type::Run_idle);
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

}  // namespace

void ReturnToKickOff::Enter(MyPlayerBase* player) { TakeKickOffPlace(*player, true); }

void CommonGameMiddleNotReserve::Enter(MyPlayerBase* player) { TakeKickOffPlace(*player, false); }

void CommonGameMiddleReserve::Enter(MyPlayerBase* player) {
    Player& body = *player->Body();
    StandOnTheSpot(body);
    player->m_dMyPlayerBaseData.middleServeCurrentState = MiddleServeState::Wait;
    // The phase and the timer must be set together, since Execute reads the timer as the wait of
    // whichever phase is stored.
    player->m_dMyPlayerBaseData.timeRegulatorCommonStates.ResetPeriodTime(WaitTime);
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

void CommonGameMiddleReserve::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    FlexibleTimeController& timer = d.timeRegulatorCommonStates;
    switch (d.middleServeCurrentState) {
        case MiddleServeState::Wait:
            if (!timer.IsTimeEnd()) return;
            // From here the timer measures the clip up to the moment of the kick.
            timer.ResetPeriodTime(AnimationPara::ZhongChangKaiQiuReachTime);
            PlayClip(*player->Body(), animation_type::Serve_zhongChangKaiQiu);
            d.middleServeCurrentState = MiddleServeState::PlayKickOffAni;
            return;
        case MiddleServeState::PlayKickOffAni:
            if (!timer.IsTimeEnd()) return;
            // The rest of the clip is timed from here, one step before the ball is hit, so that
            // step counts as part of the remaining time.
            timer.ResetPeriodTime(AnimationPara::ZhongChangKaiQiuOverTime);
            d.middleServeCurrentState = MiddleServeState::HitBall;
            return;
        case MiddleServeState::HitBall:
            // This phase has no timer test: the ball leaves on the first call after the reach time
            // has ended, and the phase moves on at once so that it is hit only once.
            player->Body()->HitBall(Vector3{-KickSpeed, 0.0f, 0.0f});
            d.middleServeCurrentState = MiddleServeState::KickOffOver;
            return;
        case MiddleServeState::KickOffOver: {
            if (!timer.IsTimeEnd()) return;
            timer.DisableRegulator();
            // The pitch starts open play and both sides switch to it before the receiver is told.
            SoccerTeam& team = *player->Team();
            MessageDispatcher::GetInstance()->DispatchMsg(
                player->ID(), team.Pitch()->m_dSoccerPitchData.pitchEntity->ID(), MessageType::Msg_HasKickedOff);
            // Looked up after the pitch has been told, so it is the receiver as the side has him
            // at that point.
            MyPlayerBase* receiver = team.GetReceiver();
            SoccerTeam::SendToPlayer(receiver, MessageType::Msg_ReceiveBall, player->ID());
            // Without a receiver the side's controller is left as it was.
            if (receiver != nullptr) team.SetControllingPlayer(receiver);
            return;
        }
    }
}
