/*
 * Builds a body from primitive shapes and stores the parts in the Player's fields for the code
 * that moves, dresses or shows them later. BuildFigure makes what all bodies share;
 * BuildFootballer then adds the collider and BuildReferee the dark kit, flag and cards. The moving
 * joints are unscaled nodes with the visible shapes hung beneath them, so a shape's scale does not
 * distort what else hangs on the joint.
 */
#include "game/player/PlayerModel.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/render/MeshVisual.h"
#include "game/player/Player.h"
#include "game/player/PlayerCollider.h"
#include "game/player/ShadowFollow.h"

namespace {

using engine::Color;
using engine::Object;
using engine::PrimitiveShape;
using engine::Vector3;

const Color kSkin{0.87f, 0.68f, 0.53f, 1.0f};
const Color kHair{0.22f, 0.15f, 0.1f, 1.0f};
const Color kShorts{0.95f, 0.95f, 0.95f, 1.0f};
const Color kRefereeKit{0.1f, 0.1f, 0.1f, 1.0f};
const Color kShadow{0.0f, 0.0f, 0.0f, 0.3f};
const Color kFlag{1.0f, 0.85f, 0.0f, 1.0f};
const Color kYellowCard{1.0f, 0.9f, 0.0f, 1.0f};
const Color kRedCard{0.9f, 0.05f, 0.05f, 1.0f};

constexpr float kHeldBallDiameter = 0.22f;
constexpr float kHandDiameter = 0.1f;

// A node the clips move: a plain object without scale.
Object* Node(Object& parent, std::string name, const Vector3& localPosition) {
    Object* node = engine::Scene::CreateObject(std::move(name), &parent);
    node->GetTransform().SetLocalPosition(localPosition);
    return node;
}

// Returns the object and not its visual, since the body's fields hold objects.
Object* Visual(Object& parent, std::string name, PrimitiveShape shape, const Vector3& localPosition,
               const Vector3& scale, const Color& colour) {
    engine::MeshVisual* visual = engine::AddMeshPart(parent, std::move(name), shape, localPosition, scale);
    visual->SetColour(colour);
    return &visual->Owner();
}

}  // namespace

// Parents must exist before their children: the upper body comes first, then the head, then the
// face, hair and head points.
void PlayerModel::BuildFigure(Object& root, Player& body) {
    for (const float side : {-1.0f, 1.0f}) {
        Visual(root, side < 0.0f ? "leftLeg" : "rightLeg", PrimitiveShape::Capsule, {0.11f * side, 0.45f, 0.0f},
               {0.15f, 0.45f, 0.15f}, kShorts);
    }
    body.upBodyTransform = Node(root, "upBodyTransform", UpBodyRest);
    // White is only a start: PlayerDress puts on the kit or the side's colour, and BuildReferee
    // its own colour.
    body.jacket = Visual(*body.upBodyTransform, "jacket", PrimitiveShape::Box, {0.0f, 0.28f, 0.0f},
                         {0.44f, 0.56f, 0.24f}, Color::White());
    // Lies flush on the back of the jacket: the jacket reaches to z = -0.12, and this plate, 0.01
    // thick and centred at -0.125, begins there.
    body.number = Visual(*body.upBodyTransform, "number", PrimitiveShape::Box, {0.0f, 0.34f, -0.125f},
                         {0.24f, 0.24f, 0.01f}, Color::White());
    body.headTransform = Node(*body.upBodyTransform, "headTransform", HeadRest);
    body.face =
        Visual(*body.headTransform, "face", PrimitiveShape::Sphere, Vector3::zero(), Vector3::one() * 0.24f, kSkin);
    body.hair = Visual(*body.headTransform, "hair", PrimitiveShape::Sphere, {0.0f, 0.07f, -0.02f},
                       {0.25f, 0.14f, 0.25f}, kHair);
    body.headLeftPoint = Node(*body.headTransform, "headLeftPoint", HeadLeftPointRest);
    body.headRightPoint = Node(*body.headTransform, "headRightPoint", HeadRightPointRest);
    // The hands hang on the root, so moving the upper body does not carry them along.
    body.leftHandCenter = Node(root, "leftHandCenter", LeftHandRest);
    body.rightHandCenter = Node(root, "rightHandCenter", RightHandRest);
    Visual(*body.leftHandCenter, "leftHand", PrimitiveShape::Sphere, Vector3::zero(), Vector3::one() * kHandDiameter,
           kSkin);
    Visual(*body.rightHandCenter, "rightHand", PrimitiveShape::Sphere, Vector3::zero(), Vector3::one() * kHandDiameter,
           kSkin);
    body.rightFootFrontPoint = Node(root, "rightFootFrontPoint", RightFootFrontRest);
    body.bodyBall = Visual(root, "bodyBall", PrimitiveShape::Sphere, {0.0f, 1.1f, 0.3f},
                           Vector3::one() * kHeldBallDiameter, Color::White());
    // Player::HoldsTheBall reads this object's activity, so a body built with it active would
    // count as holding the ball from the start.
    body.bodyBall->SetActive(false);
    body.shadow = Visual(root, "shadow", PrimitiveShape::Plane, {0.0f, ShadowFollow::GroundClearance, 0.0f},
                         {0.8f, 1.0f, 0.8f}, kShadow);
    // Needs the upper body node, which therefore has to be built earlier.
    body.shadow->Add<ShadowFollow>(body.upBodyTransform);
}

void PlayerModel::BuildFootballer(Object& root, Player& body) {
    BuildFigure(root, body);
    // The collider gets a child of its own, under the name by which SetColliderMoveInterval finds
    // it again.
    Object* part = engine::Scene::CreateObject(ColliderPartName, &root);
    const engine::physics::Capsule capsule{ColliderRadius, ColliderHalfHeight};
    auto* collider =
        part->Add<engine::physics::PhysicsCollider>(capsule, engine::physics::Pose{{0.0f, ColliderCentreHeight, 0.0f}});
    // With this filter footballers' bodies pass through one another and meet only the ball.
    collider->SetFilter(PlayerCollider::BodyFilter);
    part->Add<PlayerCollider>(&body);
}

// Does nothing for a referee, whose figure has no collider part.
void PlayerModel::SetColliderMoveInterval(Player& body, float seconds) {
    Object* part = body.Owner().FindChild(ColliderPartName);
    auto* collider = part != nullptr ? part->Get<engine::physics::PhysicsCollider>() : nullptr;
    if (collider != nullptr) collider->SetMoveInterval(seconds);
}

// BuildFigure has to run first, because the jacket and the right hand used here are its work.
void PlayerModel::BuildReferee(Object& root, Player& body) {
    BuildFigure(root, body);
    body.jacket->Get<engine::MeshVisual>()->SetColour(kRefereeKit);
    // The flag and cards are children of the hand and so follow it wherever it is moved.
    Object& hand = *body.rightHandCenter;
    body.refereeFlag =
        Visual(hand, "refereeFlag", PrimitiveShape::Box, {0.0f, 0.2f, 0.08f}, {0.25f, 0.18f, 0.01f}, kFlag);
    const Vector3 card{0.06f, 0.09f, 0.005f};
    body.refereeCardYellow =
        Visual(hand, "refereeCardYellow", PrimitiveShape::Box, {0.0f, 0.08f, 0.0f}, card, kYellowCard);
    // Has the same place and size as the yellow card, so the two overlap if both are shown at
    // once.
    body.refereeCardRed = Visual(hand, "refereeCardRed", PrimitiveShape::Box, {0.0f, 0.08f, 0.0f}, card, kRedCard);
}
