#pragma once
// The figure every body is made of, built from the engine's primitives: legs, a shirt with the
// back number, a head with face, hair and the two head points, hands, the right foot's front
// point, the held ball and the ground shadow. The nodes the clips move (the upper body, the head,
// the hands and the foot point) carry no scale, so their children follow them unscaled.
//
// A footballer's figure also has the collider part: a thin kinematic capsule that only the ball
// meets, which records the last touch. A referee's has none, but a flag and two cards in the
// right hand.

#include "engine/core/Vector3.h"

namespace engine {
class Object;
}

class Player;

class PlayerModel {
public:
    static constexpr const char* ColliderPartName = "collider";
    // The collider part's capsule: radius and half height of its segment, centred this high.
    static constexpr float ColliderRadius = 0.15f;
    static constexpr float ColliderHalfHeight = 0.75f;
    static constexpr float ColliderCentreHeight = 0.9f;

    // Where the nodes the clips move rest, each in its parent's space: the upper body and the
    // hands and foot point under the body, the head under the upper body, the head points under
    // the head.
    static constexpr engine::Vector3 UpBodyRest{0.0f, 1.0f, 0.0f};
    static constexpr engine::Vector3 HeadRest{0.0f, 0.72f, 0.0f};
    static constexpr engine::Vector3 HeadLeftPointRest{-0.12f, 0.05f, 0.05f};
    static constexpr engine::Vector3 HeadRightPointRest{0.12f, 0.05f, 0.05f};
    static constexpr engine::Vector3 LeftHandRest{-0.3f, 0.85f, 0.0f};
    static constexpr engine::Vector3 RightHandRest{0.3f, 0.85f, 0.0f};
    static constexpr engine::Vector3 RightFootFrontRest{0.11f, 0.05f, 0.15f};

    // The match moves a footballer once a logic step: his capsule travels each move over that
    // time, so the ball meets him at the speed he runs. Nothing for a body without the part.
    static void SetColliderMoveInterval(Player& body, float seconds);

    // Builds the figure under `root` and points the body's part fields at it.
    static void BuildFootballer(engine::Object& root, Player& body);
    static void BuildReferee(engine::Object& root, Player& body);

private:
    static void BuildFigure(engine::Object& root, Player& body);
};
