#pragma once
// The collider part of a footballer's body: on every contact of its collider with the ball it
// records the footballer's side as the last to touch the ball. Its filter lets only the ball's
// group reach it, and a referee's body never records a touch.

#include "engine/core/Component.h"
#include "engine/physics/CollisionFilter.h"

class Player;

class PlayerCollider : public engine::Component {
public:
    // The ball is in the default group; the footballers' bodies are in a group of their own that
    // touches only the ball.
    static constexpr engine::physics::CollisionFilter BallFilter{};
    static constexpr engine::physics::CollisionFilter BodyFilter{1u << 1, BallFilter.groups};

    explicit PlayerCollider(Player* myself) : Myself(myself) {}

    Player* Myself;

protected:
    void OnCollision(const engine::CollisionNotice& notice) override;
};
