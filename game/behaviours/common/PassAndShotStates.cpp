/*
 * Carries out the computer's pass and shot as a three-phase kick: prepare, run the clip, stay at
 * the end. The phase lives in the player's record and Enter resets it. Preparing fills in the
 * ball's velocity or relies on the one Enter stored, then starts the clip; while the clip runs,
 * its Kick step sends the ball off and informs the side. The pass then waits at the end, whereas
 * the shot asks to return to common play.
 */
#include "game/behaviours/common/PassAndShotStates.h"

#include "game/behaviours/common/KickProcedure.h"
#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/TimedKickClip.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/OpenPlayEvents.h"
#include "game/team/SoccerTeam.h"

namespace {

using engine::Vector3;

// Holds no data of its own: receiver and velocity come from the passer's record, so one instance
// serves all passers.
class PassKick final : public KickClipSteps {
public:
    void Kick(MyPlayerBase& passer) override {
        MyPlayerBaseData& d = passer.m_dMyPlayerBaseData;
        SoccerTeam& team = *passer.Team();
        SoccerPitch& pitch = *team.Pitch();
        SharedStateRules::PlaySound(AudioType::Ball_Shoot);
        passer.Body()->HitBall(d.shootSpeed);
        pitch.ShouldSaveCurrentFrameData();
        MyPlayerBase* receiver = d.receiver;
        // The receiver takes control and runs to the ball; the passer attacks.
        team.HasPass(&passer, receiver);
        // Tested after the side has been told of the pass; the result both marks the pitch's
        // offside receiver and goes along with the pass event.
        const bool offside = team.HasOffSide(&passer, receiver, d.shootSpeed);
        if (offside) pitch.HasOffsideSaveState(receiver);
        // With no receiver in the record the ball is still kicked, but no pass event is raised.
        if (receiver != nullptr) OpenPlayEvents::Pass(passer, *receiver, offside);
    }
};

class ShotKick final : public KickClipSteps {
public:
    void Kick(MyPlayerBase& shooter) override {
        const MyPlayerBaseData& d = shooter.m_dMyPlayerBaseData;
        SoccerTeam& team = *shooter.Team();
        SharedStateRules::PlaySound(AudioType::Ball_Shoot);
        // The shot goes through the side, not straight to the body as a pass does, and carries the
        // shooter's ID.
        team.ShootBall(d.shootSpeed, 0.0f, shooter.ID());
        team.Pitch()->ShouldSaveCurrentFrameData();
        OpenPlayEvents::Shot(shooter, d.shootTarget);
    }
};

// The kick's phases: the first step prepares it (and starts its clip), the clip runs to its end,
// then the kicker stays until the role machine moves him on.
template <class Prepare>
void StepTheKick(MyPlayerBase& player, KickClipSteps& steps, Prepare prepare) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    switch (d.currentShootState) {
        case ShootStates::InitState:
            // The phase is not advanced here: starting the clip sets PlayAnimation, and a prepare
            // that starts none leaves InitState, to be tried again if the state is still running.
            prepare();
            return;
        case ShootStates::PlayAnimation:
            // A false result from the clip's step marks its end, and the player then holds
            // EndState.
            if (!TimedKickClip::Step(player, steps)) d.currentShootState = ShootStates::EndState;
            return;
        case ShootStates::EndState:
            return;
    }
}

}  // namespace

void CommonReadyToPass::Enter(MyPlayerBase* player) {
    player->m_dMyPlayerBaseData.currentShootState = ShootStates::InitState;
    // Cleared before the new pass, so a receiver left from an earlier offside cannot be taken for
    // this one.
    GameFoulPara& foul = player->Pitch()->m_dSoccerPitchData.m_dFoulParameter;
    foul.hasOffside = false;
    foul.offsideReceiver = nullptr;
}

void CommonReadyToPass::Execute(MyPlayerBase* player) {
    static PassKick steps;
    StepTheKick(*player, steps, [player] {
        MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
        // Stopping comes first, so he is halted even if nobody can be found to pass to; the speed
        // is kept for choosing the kick.
        const float speed = KickProcedure::Stop(*player->Body());
        MyPlayerBase* chosen = d.m_dPlayerDribblePara.Receiver;
        // The chosen receiver may no longer belong to his side, so he is checked before use.
        d.receiver = player->IsCurrentTeamMate(chosen) ? chosen : player->Team()->GetPassPlayer(player);
        if (d.receiver == nullptr) {
            SharedStateRules::SendToSelf(*player, MessageType::Msg_Dribble);
            return;
        }
        // Must be set before the kick starts, because the turn and the slow-pass choice are both
        // taken from it.
        d.shootSpeed = SoccerTeam::GetSpeedPassToReceiver(player, d.receiver);
        KickProcedure::Start(*player, speed, true);
    });
}

void CommonReadyToShoot::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    d.currentShootState = ShootStates::InitState;
    d.shootTarget = player->Match().team.ShootTarget;
    // Fixed on entry from the ball's position at that moment; the later phases reuse it without
    // aiming again.
    d.shootSpeed = SoccerTeam::GetShootSpeed(SoccerBall::Pos(), d.shootTarget, player);
}

void CommonReadyToShoot::Execute(MyPlayerBase* player) {
    static ShotKick steps;
    // Stop is evaluated as an argument, so the body is halted before Start runs. The false keeps a
    // shot from getting the slow-pass clip, however weak it is.
    StepTheKick(*player, steps, [player] { KickProcedure::Start(*player, KickProcedure::Stop(*player->Body()), false); });
    // The ball has left him and his clip is over: he goes back to his side's play, where the
    // side goes after the ball should nobody else take it.
    if (player->m_dMyPlayerBaseData.currentShootState == ShootStates::EndState) {
        SharedStateRules::SendToSelf(*player, MessageType::Msg_ReturnCommonState);
    }
}
