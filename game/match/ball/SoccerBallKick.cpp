// The kick-speed tables and the helpers that size a kick for a target.
#include <algorithm>

#include "game/match/ball/BallRollModel.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"

namespace {

using engine::Vector3;

constexpr float kMaxTableSpeed = 34.0f;
// At and above this ground speed the lift stays at its highest.
constexpr float kTopLiftSpeed = 35.0f;
constexpr float kTopLift = 22.0f;
// A target below the kicking point is aimed just above it.
constexpr float kLowestAim = 0.001f;

// The vertical speed that has the ball `rise` metres higher after `time` seconds of flight; a kick
// that arrives at once (a target at the ball's own spot) gets none.
float LiftToMeet(float rise, float time) {
    if (time <= 0.0f) return 0.0f;
    return (rise + GlobalDefine::g * time * time / 2.0f) / time;
}

}  // namespace

const std::array<float, SoccerBall::SpeedTableSize> SoccerBall::Yspeeds{
    0, 0, 0, 0, 0, 0, 3, 4, 4, 6, 6, 7, 7, 8, 9, 9, 9, 10, 11, 12, 12, 12, 12, 12, 12, 13, 14, 15, 16, 18, 19, 20, 21,
    22, 22};

const std::array<float, SoccerBall::SpeedTableSize> SoccerBall::XZSpeedDis{
    0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   0.0f,   3.03f,  4.47f,  5.31f,   8.08f,   9.32f,   11.7f,
    13.14f, 15.96f, 19.03f, 20.87f, 22.72f, 26.43f, 30.39f, 34.59f, 37.04f,  39.5f,   41.95f,  44.41f,
    46.86f, 52.32f, 58.02f, 63.96f, 70.15f, 79.57f, 86.27f, 93.22f, 100.41f, 107.85f, 112.336f};

Vector3 SoccerBall::getBallFlyingToPositionSpeed(const Vector3& ballPos, const Vector3& destination, float XZspeed) {
    const Vector3 ground = (destination - ballPos).Flat();
    Vector3 kick = ground.Normalized() * XZspeed;
    const float dist = ground.Magnitude();
    if (dist <= BallRollModel::StopDistance(XZspeed)) {
        kick.y = LiftToMeet(destination.y - ballPos.y, BallRollModel::TimeToRoll(XZspeed, dist));
    }
    return kick;
}

float SoccerBall::GetHitBallYSpeed(float XZSpeed) {
    if (XZSpeed < 0.0f) return 0.0f;
    if (XZSpeed >= kTopLiftSpeed) return kTopLift;
    return Yspeeds[static_cast<size_t>(XZSpeed)];
}

float SoccerBall::GetXZPassSpeedDependDistance(float dist) {
    if (dist <= 0.0f) return 0.0f;
    if (dist >= XZSpeedDis.back()) return kMaxTableSpeed;
    int i = 0;
    while (i < SpeedTableSize - 2 && dist >= XZSpeedDis[i + 1]) ++i;
    return static_cast<float>(i) + (dist - XZSpeedDis[i]) / (XZSpeedDis[i + 1] - XZSpeedDis[i]);
}

float SoccerBall::GetYShootSpeed(float XZspeed, const Vector3& from, const Vector3& to) {
    const float cap = GetHitBallYSpeed(XZspeed);
    const float d = (to - from).Flat().Magnitude();
    if (d >= BallRollModel::StopDistance(XZspeed)) return cap;
    return std::clamp(LiftToMeet(to.y - from.y, BallRollModel::TimeToRoll(XZspeed, d)), 0.0f, cap);
}

Vector3 SoccerBall::GetMaxSpeedShootVelocity(const Vector3& from, Vector3 to, float XZspeed) {
    if (to.y < from.y) to.y = from.y + kLowestAim;
    const Vector3 ground = (to - from).Flat();
    Vector3 shot = ground.Normalized() * XZspeed;
    shot.y = GetYShootSpeed(XZspeed, from, to);
    const float d = ground.Magnitude();
    if (d <= BallRollModel::StopDistance(XZspeed)) {
        shot.y = std::min(shot.y, LiftToMeet(to.y - from.y, BallRollModel::TimeToRoll(XZspeed, d)));
    }
    return shot;
}
