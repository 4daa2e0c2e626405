// How a receiver, computer or user, meets a pass: whether he can stop the ball now, whether he
// should chase it, and where and when he meets it.

#include <cmath>

#include "game/match/ball/SoccerBall.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/framework/MathCal.h"
#include "game/match/framework/Region.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/tables/ParamLoader.h"
#include "game/player/AnimationPara.h"
#include "game/player/MyPlayerBase.h"

namespace {

using engine::Vector3;

// A ball counts as moving above this squared speed.
constexpr float kMovingBallSqr = 0.1f;
constexpr float kChaseBallHeight = 0.5f;
// The height of the ball in the chest-stop clip, where a high pass is met.
constexpr float kChestStopBallHeight = AnimationPara::StopBallChestBallOffset.y;

// The ball's velocity points away from the point.
bool MovingAwayFrom(const Vector3& velocity, const Vector3& ballPos, const Vector3& point) {
    return Vector3::Dot(velocity, (point - ballPos).Flat()) < 0.0f;
}

}  // namespace

bool MyPlayerBase::CanReceiverStopBall(const MyPlayerBase* player, const SoccerBall* tempBall) const {
    if (player == nullptr || tempBall == nullptr) return false;
    const Vector3 b = SoccerBall::Pos();
    const SoccerBall* live = m_dMyPlayerBaseData.ball != nullptr ? m_dMyPlayerBaseData.ball : tempBall;
    if (b.y > ParamLoader::PlayerStopBallHighHighest && live->GetVelocity().SqrMagnitude() > kMovingBallSqr)
        return false;
    if (b.y > ParamLoader::PlayerStopBallLowHighest && MovingAwayFrom(tempBall->GetVelocity(), b, player->Pos())) {
        return false;
    }
    return Vector3::SqrDistance(b.Flat(), player->Pos()) <= ParamLoader::PlayerStopBallXZsqr;
}

bool MyPlayerBase::ShouldChaseBall(const SoccerBall* tempBall, const Vector3& playerPos) const {
    if (tempBall == nullptr) return false;
    const Vector3 b = SoccerBall::Pos();
    const Vector3 velocity = tempBall->GetVelocity();
    if (MovingAwayFrom(velocity, b, playerPos) || b.y >= kChaseBallHeight) return false;
    return velocity.SqrMagnitude() < ParamLoader::chaseBallSpeedSqr;
}

void MyPlayerBase::GetReceiveBallPosition(const SoccerBall* tempBall, const Vector3& playerPos,
                                          Vector3& runToDestination, float& time) const {
    if (tempBall == nullptr) return;
    const Vector3 b = SoccerBall::Pos();
    const Vector3 velocity = tempBall->GetVelocity();
    if (velocity.SqrMagnitude() < ParamLoader::chaseBallSpeedSqr) {
        runToDestination = b;
        return;
    }
    // Where the rolling ball stops, kept on the pitch along its line.
    const auto runToStop = [&] {
        Vector3 from = b;
        Vector3 stop = tempBall->GetBallStopPosition();
        MathCal::GetLineInPitch(from, stop);
        runToDestination = stop;
    };
    if (MovingAwayFrom(velocity, b, playerPos)) return runToStop();

    const Vector3 foot = MathCal::GetPointAndLineIntersection(b, b + velocity, playerPos);
    Vector3 predictedPos;
    Vector3 predictedVel;
    float predictedTime = 0.0f;
    if (!tempBall->GetPositionAndVelocityAppointZPos(foot.z, predictedPos, predictedVel, predictedTime)) {
        return runToStop();
    }
    time = predictedTime;
    if (predictedPos.y <= ParamLoader::PlayerStopBallChestHighest) {
        runToDestination = foot;
        return;
    }
    // Too high to stop there: meet it where it has fallen to chest height.
    const float v = predictedVel.y;
    const float h = predictedPos.y;
    constexpr float halfG = GlobalDefine::g / 2.0f;
    const float fall = (v + std::sqrt(std::fabs(v * v - 4.0f * halfG * (kChestStopBallHeight - h)))) / (2.0f * halfG);
    runToDestination = tempBall->GetBallFutureXZPosition(time + fall);
    time += fall;
    const SoccerPitch* pitch = Pitch();
    if (pitch != nullptr && pitch->PlayingArea() != nullptr && !pitch->PlayingArea()->Inside(runToDestination)) {
        runToDestination = playerPos;
        time = 0.0f;
    }
}
