/*
 * Plays a throw-in from both sides of the ball: one state walks the thrower through holding,
 * aiming, releasing and reporting, the other places a waiting footballer once, on entry. The
 * thrower's phases advance by at most one per Execute and share one timer. Receiver, release
 * offset and throw velocity are kept in the player's data, because they are worked out in one
 * phase and used in a later one. The velocity is fixed before the clip starts, so the thrower must
 * not move or turn between aiming and release.
 */
#include "game/behaviours/common/ThrowInStates.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/ball/SoccerBallData.h"
#include "game/match/framework/MessageDispatcher.h"
#include "game/match/framework/MyRange.h"
#include "game/match/framework/Region.h"
#include "game/match/framework/VectorCal.h"
#include "game/match/pitch/MatchState.h"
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

constexpr int kPitchPlane = 2;
// With no team-mate to throw to, the thrower throws this far into the pitch.
constexpr float kThrowWithoutReceiver = 10.0f;

void PlayClip(Player& body, animation_type clip) {
    if (body.animationCtrl != nullptr) body.animationCtrl->PlayAnimation(clip);
}

// The thrower's hands hold the ball, or give it back to the match.
void HoldTheBall(MyPlayerBase& thrower, bool hold) {
    if (SoccerBall* ball = thrower.Pitch()->Ball()) thrower.Body()->HoldTheBall(*ball, hold);
}

// The pitch hears of the throw before the receiver does, and control passes last. With no
// receiver, no controlling player is set here.
void AnnounceTheThrow(MyPlayerBase& thrower) {
    MyPlayerBaseData& d = thrower.m_dMyPlayerBaseData;
    d.timeRegulatorCommonStates.DisableRegulator();
    SoccerTeam& team = *thrower.Team();
    MessageDispatcher::GetInstance()->DispatchMsg(thrower.ID(), team.Pitch()->m_dSoccerPitchData.pitchEntity->ID(),
                                                  MessageType::Msg_HasKickedOff);
    SoccerTeam::SendToPlayer(d.receiver, MessageType::Msg_ReceiveBall, thrower.ID());
    if (d.receiver != nullptr) team.SetControllingPlayer(d.receiver);
}

// Shrinks the range by the margin at both ends: 0 to 10 with 0.5 allows 0.5 to 9.5. std::clamp is
// undefined when its bounds cross, so the range must be at least two margins wide.
float Clamped(float value, float low, float high, float margin) {
    return std::clamp(value, low + margin, high - margin);
}

}  // namespace

void CommonGameEdgeReserve::Enter(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    Player& body = *player->Body();
    const Vector3 out = player->Match().ball.m_vOutPos;
    // The sign of x picks the touchline, and 0 counts as the positive side. A ball out at x = 30
    // puts him at 31 facing -x; one at -30 puts him at -31 facing +x.
    const float outward = out.x >= 0.0f ? 1.0f : -1.0f;
    body.SetToDestation({out.x + outward * OutsideTheLine, 0.0f, out.z});
    body.SetRotation(Vector3{-outward, 0.0f, 0.0f});
    // The hold is timed from entry, so the update spent on choosing the receiver is part of it.
    d.timeRegulatorCommonStates.ResetPeriodTime(HoldTime);
    d.ServeStateCurrentState = ServeState::initServe;
    PlayClip(body, animation_type::Serve_jieWaiQiuWait);
    HoldTheBall(*player, true);
}

void CommonGameEdgeReserve::Execute(MyPlayerBase* player) {
    MyPlayerBaseData& d = player->m_dMyPlayerBaseData;
    FlexibleTimeController& timer = d.timeRegulatorCommonStates;
    Player& body = *player->Body();
    switch (d.ServeStateCurrentState) {
        case ServeState::initServe:
            d.receiver = player->Team()->GetMyTeamClosestPlayer(player);
            // Flat leaves out the height difference, so he turns without tilting. With no
            // team-mate he keeps the facing into the pitch from Enter, which the throw without a
            // receiver then follows.
            if (d.receiver != nullptr) body.SetRotation((d.receiver->Pos() - body.Pos()).Flat());
            d.ServeStateCurrentState = ServeState::beforeServe;
            return;
        case ServeState::beforeServe: {
            if (!timer.IsTimeEnd()) return;
            // The clip's offset is given relative to the body, so it is turned by his present
            // angle. It is stored because the release puts the ball at this same offset, making
            // the flight start where the speed was computed from.
            d.ballOffset =
                VectorCal::TurnVec3WithAngle(AnimationPara::JieWaiQiuBallPosOffset, body.Angle(), kPitchPlane);
            const Vector3 release = body.Pos() + d.ballOffset;
            // The receiver's position is read now, after the hold, so a team-mate who has moved is
            // aimed at where he stands at this moment.
            const Vector3 target =
                d.receiver != nullptr ? d.receiver->Pos() : body.Pos() + body.Heading() * kThrowWithoutReceiver;
            d.shootSpeed = player->Team()->GetSpeedToDesEdgeServe(player, release, target);
            d.ServeStateCurrentState = ServeState::beginServe;
            return;
        }
        case ServeState::beginServe:
            PlayClip(body, animation_type::Serve_jieWaiQiu);
            timer.ResetPeriodTime(AnimationPara::JieWaiQiuReachTime);
            d.ServeStateCurrentState = ServeState::reachBallServe;
            return;
        case ServeState::reachBallServe: {
            if (!timer.IsTimeEnd()) return;
            // The hands let go first, so the ball is back with the match when it gets its position
            // and velocity.
            HoldTheBall(*player, false);
            SoccerBall* ball = player->Pitch()->Ball();
            ball->SetPosition(body.Pos() + d.ballOffset);
            ball->SetVelocity(d.shootSpeed);
            // This wait counts from the release, not from the start of the clip.
            timer.ResetPeriodTime(AnimationPara::JieWaiQiuOverTime);
            d.ServeStateCurrentState = ServeState::aniReturnServe;
            return;
        }
        case ServeState::aniReturnServe:
            if (!timer.IsTimeEnd()) return;
            timer.ResetPeriodTime(InPlayWait);
            d.ServeStateCurrentState = ServeState::overServe;
            return;
        case ServeState::overServe:
            // A ball already inside is reported at once; the timer only limits the wait for one
            // that stays out.
            if (player->Pitch()->PlayingArea()->Inside(SoccerBall::Pos()) || timer.IsTimeEnd()) {
                AnnounceTheThrow(*player);
            }
            return;
    }
}

void CommonGameEdgeNotReserve::Enter(MyPlayerBase* player) {
    // A reference into the player's data, so the nudges and limits below also change his stored
    // run destination, which thus stays equal to where he is put.
    Vector3& stand = player->m_dMyPlayerBaseData.m_pStandPositionParameter.runDestination;
    stand = player->GetEdgeServeStandPosition();
    // The limit is squared because the test compares squared distances.
    if (player->Team()->IfOppsCloestToPlayerIsLess(stand, CrowdedDistance * CrowdedDistance)) {
        // Both draws are positive, so the point shifts by about 0.71 to 1.41 m in all. Keep x
        // before z: swapping them would give each axis the other's draw.
        stand.x += MyRange::GetRandomFloat(MyRange::TickSeed(), LeastNudge, MostNudge);
        stand.z += MyRange::GetRandomFloat(MyRange::TickSeed(), LeastNudge, MostNudge);
        const Vector3& low = GameRegion::pitchLeftBottom;
        const Vector3& high = GameRegion::pitchRightTop;
        // Only a nudged point is limited. With high.x at 30, a point moved to 30.4 comes back to
        // 29.5.
        stand.x = Clamped(stand.x, low.x, high.x, InsideTheLines);
        stand.z = Clamped(stand.z, low.z, high.z, InsideTheLines);
    }
    Player& body = *player->Body();
    body.SetPosition(stand);
    body.SetCurrentRunMode(run_mode::Idle, Vector3::zero());
    // Comes after the placing, since the direction to the ball depends on where he stands.
    body.SetRotationToBall();
}
