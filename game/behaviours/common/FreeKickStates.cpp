/*
 * Takes a free kick through two nested sequences: the outer one places the taker, waits, kicks and
 * reports, and the inner one chooses the ball's velocity and plays the kick clip. Direct and
 * indirect kicks share all of it and differ by a flag, which allows a shot when the taker's
 * CanShoot was set on entry. Entry must come first, since it resets both sequences, which live in
 * the taker's data along with the receiver, aim and ball velocity. The clip steps then read these
 * at the moment of the kick.
 */
#include "game/behaviours/common/FreeKickStates.h"

#include <cmath>

#include "game/behaviours/common/KickProcedure.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/TimedKickClip.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/Goal.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchEntity.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;
using Phase = GameIndirectFreeKickStates;

// Asked on each step, so for anyone else Execute does nothing and he stays as Enter left him.
bool TakesIt(const MyPlayerBase& player) { return player.GetIsServer() && player.Team()->IsComputerDriven(); }

// Everyone in place and idle: the taker at the ball, the others at their stand points facing it.
void PlaceForTheFreeKick(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    Player& body = *player.Body();
    if (player.GetIsServer()) {
        body.SetPosition(SoccerBall::Pos().Flat());
        // Both phases are still at their last values from an earlier kick; without this reset the
        // taker would carry on from there, perhaps straight at the report.
        d.currentShootState = ShootStates::InitState;
        d.indirectFreeKickCurrentState = Phase::InitState;
    } else {
        body.SetPosition(player.GetIndirectStandPosition());
        // Follows the move, because the direction to the ball depends on where he stands.
        body.SetRotationToBall();
    }
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
}

// The taker 0.7 m behind the ball on the line from `from` through it, facing `facing`.
void StandBehindTheBall(MyPlayerBase& taker, const Vector3& from, const Vector3& facing) {
    // With the ball at x 20 and the goal at x 50, away is -1 along x and the taker stands at 19.3.
    // The facing is worked out from his new position, so he must be moved first.
    const Vector3 ball = SoccerBall::Pos().Flat();
    const Vector3 away = (ball - from.Flat()).Normalized();
    Player& body = *taker.Body();
    body.SetPosition(ball + away * CommonGameIndirectFreeKick::BehindTheBall);
    body.SetRotation((facing - body.Pos()).Flat());
}

// CanShoot is set on entry to a direct kick only, so at an indirect one its old value must not
// count.
bool Shoots(const MyPlayerBase& taker, bool direct) { return direct && taker.m_dMyPlayerBaseData.CanShoot; }

// The first step: the taker (and at an indirect kick his receiver) in place for the kick.
void TakeUpPositions(MyPlayerBase& taker, bool direct) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    // The wait runs from this first step, not from Enter.
    d.timeRegulatorCommonStates.ResetPeriodTime(CommonGameIndirectFreeKick::WaitTime);
    SoccerTeam& team = *taker.Team();
    // A shot leaves d.receiver as it was, possibly a player from an earlier kick; the later steps
    // test for a shot before they use it.
    if (Shoots(taker, direct)) {
        const Vector3 goal = team.OpponentsGoal()->Center();
        StandBehindTheBall(taker, goal, goal);
        return;
    }
    d.receiver = team.GetMyTeamClosestPlayer(&taker);
    // With no team-mate to pass to, the taker stays at the ball where Enter put him, and the kick
    // is later skipped.
    if (d.receiver == nullptr) return;
    // A direct pass moves the taker alone; the receiver keeps his place.
    if (direct) {
        StandBehindTheBall(taker, d.receiver->Pos(), d.receiver->Pos());
        return;
    }
    Vector3 takerAt;
    Vector3 receiverAt;
    taker.GetIndirectServeBestReceivePosition(SoccerBall::Pos(), takerAt, receiverAt);
    // Both points are put on the ground before use, so neither player is lifted off it or tilted
    // toward the other.
    takerAt.y = 0.0f;
    receiverAt.y = 0.0f;
    d.receiver->Body()->SetPosition(receiverAt);
    d.receiver->Body()->SetRotation((takerAt - receiverAt).Flat());
    taker.Body()->SetPosition(takerAt);
    taker.Body()->SetRotation((receiverAt - takerAt).Flat());
}

// A passed free kick: the ball leaves and is tested for offside, the snapshot kept at the kick.
class FreeKickPass final : public KickClipSteps {
public:
    // The snapshot is saved at each pass, offside or not; the receiver is recorded as well when
    // the test finds him offside.
    void Kick(MyPlayerBase& taker) override {
        const MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
        SoccerPitch& pitch = *taker.Pitch();
        SharedStateRules::PlaySound(AudioType::Ball_Shoot);
        taker.Body()->HitBall(d.shootSpeed);
        pitch.ShouldSaveCurrentFrameData();
        if (taker.Team()->HasOffSide(&taker, d.receiver, d.shootSpeed)) pitch.HasOffsideSaveState(d.receiver);
    }
};

class FreeKickShot final : public KickClipSteps {
public:
    // Unlike a pass, a shot has no offside test. The aim reported is the one stored on entry, the
    // same that the velocity was worked out from.
    void Kick(MyPlayerBase& shooter) override {
        const MyPlayerBaseData& d = shooter.m_dMyPlayerBaseData;
        SharedStateRules::PlaySound(AudioType::Ball_Shoot);
        shooter.Team()->ShootBall(d.shootSpeed, 0.0f, shooter.ID());
        shooter.Pitch()->ShouldSaveCurrentFrameData();
        OpenPlayEvents::Shot(shooter, d.shootTarget);
    }
};

// The kick procedure: the first step chooses the kick, then the clip runs to its end.
void StepTheKick(MyPlayerBase& taker, bool shoots) {
    static FreeKickPass pass;
    static FreeKickShot shot;
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    switch (d.currentShootState) {
        // The velocity is worked out once, after the wait, and kept in the player's data until the
        // clip reaches the kick some steps later.
        case ShootStates::InitState: {
            const float speed = KickProcedure::Stop(*taker.Body());
            d.shootSpeed = shoots ? SoccerTeam::GetShootSpeed(SoccerBall::Pos(), d.shootTarget, &taker)
                                  : SoccerTeam::GetSpeedPassToReceiver(&taker, d.receiver);
            KickProcedure::Start(taker, speed, !shoots);
            return;
        }
        case ShootStates::PlayAnimation:
            // The two step classes are siblings with no common type for the conditional, so one is
            // cast to the base and the other converts to it.
            if (!TimedKickClip::Step(taker, shoots ? static_cast<KickClipSteps&>(shot) : pass)) {
                d.currentShootState = ShootStates::EndState;
            }
            return;
        case ShootStates::EndState:
            return;
    }
}

// The pitch is told for shots and passes alike, and also when nobody could be passed to, so that
// the restart does not hang. The receiver is told and made controller just after a pass.
void Report(MyPlayerBase& taker, bool shoots) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    MessageDispatcher::GetInstance()->DispatchMsg(taker.ID(), taker.Pitch()->m_dSoccerPitchData.pitchEntity->ID(),
                                                  MessageType::Msg_HasKickedOff);
    if (shoots || d.receiver == nullptr) return;
    SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_ReceiveBall, taker.ID());
    taker.Team()->SetControllingPlayer(d.receiver);
}

void StepTheFreeKick(MyPlayerBase& taker, bool direct) {
    MyPlayerBaseData& d = taker.m_dMyPlayerBaseData;
    // Worked out anew each step but from a mark set on entry, so the choice between shot and pass
    // holds for the whole kick.
    const bool shoots = Shoots(taker, direct);
    switch (d.indirectFreeKickCurrentState) {
        case Phase::InitState:
            TakeUpPositions(taker, direct);
            d.indirectFreeKickCurrentState = Phase::Waiting;
            return;
        case Phase::Waiting:
            if (d.timeRegulatorCommonStates.IsTimeEnd()) d.indirectFreeKickCurrentState = Phase::PlayShootAnimation;
            return;
        case Phase::PlayShootAnimation:
            // Nobody to pass to: the restart is reported and play goes on.
            if (!shoots && d.receiver == nullptr) {
                d.indirectFreeKickCurrentState = Phase::Finish;
                return;
            }
            StepTheKick(taker, shoots);
            // Checked in the step that ends the clip, so the report begins on the very next one.
            if (d.currentShootState == ShootStates::EndState) d.indirectFreeKickCurrentState = Phase::Finish;
            return;
        case Phase::Finish:
            Report(taker, shoots);
            return;
    }
}

}  // namespace

void CommonGameIndirectFreeKick::Enter(MyPlayerBase* player) { PlaceForTheFreeKick(*player); }

void CommonGameIndirectFreeKick::Execute(MyPlayerBase* player) {
    if (TakesIt(*player)) StepTheFreeKick(*player, false);
}

void CommonGameDirectFreeKick::Enter(MyPlayerBase* player) {
    PlaceForTheFreeKick(*player);
    if (!player->GetIsServer()) return;
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    // The ball must lie strictly inside the width on either side: x of 28.9 or -28.9 passes, 29
    // does not. The side's own test comes last and is skipped if an earlier one fails; the aim
    // copied below is then left unused, as the kick becomes a pass.
    d.CanShoot = player->InHotRegion() && std::fabs(SoccerBall::Pos().x) < ShootingWidth &&
                 player->Team()->CanShoot(player);
    // The aim found now is the one kicked at.
    d.shootTarget = player->Match().team.ShootTarget;
}

void CommonGameDirectFreeKick::Execute(MyPlayerBase* player) {
    if (TakesIt(*player)) StepTheFreeKick(*player, true);
}
