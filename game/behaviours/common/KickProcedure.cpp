#include "game/behaviours/common/KickProcedure.h"

#include <limits>

#include "game/behaviours/common/SharedStateRules.h"
#include "game/behaviours/common/TimedKickClip.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"

namespace KickProcedure {

namespace {

using engine::Vector3;
using A = AnimationPara;

constexpr float kNoTurn = std::numeric_limits<float>::infinity();
// A kicker at this speed or slower (m/s) kicks standing.
constexpr float kStandingSpeed = 0.1f;

// The shots and the quick passes share the shot clip's times; only the back kinds turn.
KickClip ShotClip(animation_type clip, bool turns) {
    return {clip,
            A::IdleShootSumTime,
            A::IdleShootReachTime,
            A::IdleShootMoveBeginTime,
            A::IdleShootMoveEndTime,
            turns ? A::IdleShootTurnBeginTime : kNoTurn,
            A::IdleShootTurnEndTime,
            A::IdleShootBeginNextAnimationTime,
            A::IdleShootBallOffset};
}

// The slow front pass turns toward the ball's way until the foot meets it.
const KickClip kSlowPass{animation_type::Kick_passBall,
                         A::ZhongChangKaiQiuSumTime,
                         A::ZhongChangKaiQiuReachTime,
                         0.0f,
                         A::ZhongChangKaiQiuReachTime,
                         0.0f,
                         A::ZhongChangKaiQiuReachTime,
                         A::ZhongChangKaiQiuSumTime,
                         A::ZhongChangKaiQiuBallOffset};

KickClip ClipOf(ShootType kind) {
    switch (kind) {
        case ShootType::RunShootFront: return ShotClip(animation_type::Shoot_Running, false);
        case ShootType::RunShootBack: return ShotClip(animation_type::Shoot_Running, true);
        case ShootType::IdleShootFront: return ShotClip(animation_type::Shoot_Idle, false);
        case ShootType::IdleShootBack: return ShotClip(animation_type::Shoot_Idle, true);
        case ShootType::PassFrontSlowSpeed: return kSlowPass;
    }
    return kSlowPass;
}

void StartTheClip(MyPlayerBase& player) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    TimedKickClip::Start(player, ClipOf(d.shootType));
    d.currentShootState = ShootStates::PlayAnimation;
}

}  // namespace

float Stop(Player& body) {
    const float speed = body.GetCurrentSpeed();
    body.SetCurrentRunMode(run_mode::AppointVel, Vector3::zero());
    body.SetVelocity(Vector3::zero());
    return speed;
}

ShootType KindOf(float turnAngle, float speed, bool slowPass) {
    const bool running = speed > kStandingSpeed;
    if (SharedStateRules::IsBackKick(turnAngle)) return running ? ShootType::RunShootBack : ShootType::IdleShootBack;
    if (slowPass) return ShootType::PassFrontSlowSpeed;
    return running ? ShootType::RunShootFront : ShootType::IdleShootFront;
}

void Start(MyPlayerBase& player, float speedBefore, bool isPass) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.tempAngle = SharedStateRules::SignedTurn(player.Heading(), d.shootSpeed);
    d.turnAngle = d.tempAngle;
    const bool slowPass = isPass && d.shootSpeed.SqrMagnitude() < SlowPassSpeedSqr;
    d.shootType = KindOf(d.turnAngle, speedBefore, slowPass);
    if (d.turnAngle > SharedStateRules::turnAngleEdge) d.turnAngle -= 360.0f;
    StartTheClip(player);
}

void StartWithoutTurn(MyPlayerBase& player, float speedBefore) {
    MyPlayerBaseData& d = player.m_dMyPlayerBaseData;
    d.tempAngle = 0.0f;
    d.turnAngle = 0.0f;
    d.shootType = KindOf(0.0f, speedBefore, false);
    StartTheClip(player);
}

}  // namespace KickProcedure
