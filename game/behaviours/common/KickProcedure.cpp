/*
 * Prepares a computer kick in the player's record and starts its clip. A caller stops the body
 * first and passes on the speed that Stop returns, because the choice between standing and running
 * kinds needs the speed from before the halt. The ball is not struck here; that is left to the
 * steps of the timed clip.
 */
#include "game/behaviours/common/KickProcedure.h"

#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/TimedKickClip.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace KickProcedure {

namespace {

using engine::Vector3;

void StartTheClip(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    TimedKickClip::Start(player, TimedKickClip::ClipOf(d.shootType));
    d.currentShootState = ShootStates::PlayAnimation;
}

}  // namespace

float Stop(Player& body) {
    const float speed = body.GetCurrentSpeed();
    body.SetCurrentRunMode(run_mode::AppointVel, Vector3::zero());
    body.SetVelocity(Vector3::zero());
    return speed;
}

void Start(MyPlayerBase& player, float speedBefore, bool isPass) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    // shootSpeed must be set before this call, as the turn is measured toward it.
    d.tempAngle = SharedStateRules::SignedTurn(player.Heading(), d.shootSpeed);
    d.turnAngle = d.tempAngle;
    // Compared as squares: a pass at 9 m/s gives 81 and is slow, one at exactly 10 gives 100 and
    // is not.
    const bool slowPass = isPass && d.shootSpeed.SqrMagnitude() < SlowPassSpeedSqr;
    d.shootType = TimedKickClip::KindOf(d.turnAngle, speedBefore, slowPass);
    // The kind is chosen from the raw turn, so this replacement must come after KindOf; tempAngle
    // keeps the raw value.
    d.turnAngle = TimedKickClip::ClipTurn(d.turnAngle);
    StartTheClip(player);
}

void StartWithoutTurn(MyPlayerBase& player, float speedBefore) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.tempAngle = 0.0f;
    d.turnAngle = 0.0f;
    d.shootType = TimedKickClip::KindOf(0.0f, speedBefore, false);
    StartTheClip(player);
}

}  // namespace KickProcedure
