/*
 * Converts a ball state to plain doubles and back, narrowing each component to float on the way to
 * the ball.
 */
#include "game/control/recorder/BallPos.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"
#include "game/match/ball/SoccerBall.h"

BallPos BallPos::Of(const engine::Vector3& position, const engine::Vector3& velocity) {
    return {position.x, position.y, position.z, velocity.x, velocity.y, velocity.z};
}

void BallPos::ResumBall(SoccerBall& ball) const {
    const auto f = [](double value) { return static_cast<float>(value); };
    ball.Owner().GetTransform().SetPosition({f(positionX), f(positionY), f(positionZ)});
    // A ball without a physics body still gets its position; the velocity is then dropped.
    if (engine::physics::PhysicsBody* body = ball.Body()) body->SetVelocity({f(velocityX), f(velocityY), f(velocityZ)});
}
