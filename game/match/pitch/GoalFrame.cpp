/*
 * Builds one goal as a parent object with parts that each carry a visual and, except for the
 * ground shadow, a collider. Build works out the goal line, the direction away from the pitch and
 * the half sizes from GameRegion, then places every part through AddPart or the net helper. Both
 * ends share the code and differ only in the name, the line's z and the sign of the depth.
 */
#include "game/match/pitch/GoalFrame.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/render/MeshVisual.h"
#include "game/match/tables/GameRegion.h"

namespace {

using engine::PrimitiveShape;
using engine::Quaternion;
using engine::Vector3;
using engine::physics::Material;

constexpr float kFrameRadius = 0.06f;
constexpr float kNetThickness = 0.02f;
constexpr Material kFrame{0.5f, 0.3f, 0.0f};
// Less bounce and more friction than the frame, so the net takes pace off a ball that a post would
// send back.
constexpr Material kNet{0.1f, 0.5f, 0.9f};
const engine::Color kFrameColour = engine::Color::White();
const engine::Color kNetColour{0.9f, 0.9f, 0.9f, 0.5f};

// A part with its shape and its visual; the visual's scale is the shape's full size.
engine::MeshVisual* AddPart(engine::Object& goal, const char* name, const engine::physics::Shape& shape,
                            PrimitiveShape look, const Vector3& position, const Vector3& size, const Material& material,
                            const Quaternion& rotation = Quaternion::identity()) {
    engine::MeshVisual* visual = engine::AddMeshPart(goal, name, look, position, size, rotation);
    // The collider goes on the visual's own object, so that both share one position and rotation.
    engine::physics::PhysicsCollider* collider = visual->Owner().Add<engine::physics::PhysicsCollider>(shape);
    collider->SetMaterial(material);
    return visual;
}

}  // namespace

GoalFrame::Parts GoalFrame::Build(bool leftEnd) {
    const float lineZ = leftEnd ? GameRegion::pitchLeftBottom.z : GameRegion::pitchRightTop.z;
    // Points away from the pitch, so the net lies behind the line at either end.
    const float back = leftEnd ? -1.0f : 1.0f;
    const float halfWidth = GameRegion::goalXEdge;
    const float height = GameRegion::goalYEdge;
    const float halfDepth = GameRegion::goalZposDis / 2.0f;
    // The middle of the net's depth, where roof, sides and shadow are centred. With a line at z =
    // 50 and a depth of 2 this is 51, and the back hangs at 52.
    const float netZ = lineZ + back * halfDepth;

    Parts parts;
    parts.goal = engine::Scene::CreateObject(leftEnd ? "GoalLeft" : "GoalRight");
    engine::Object& goal = *parts.goal;
    const engine::physics::Cylinder post{kFrameRadius, height / 2.0f};
    // Across, the scale is the full diameter, 0.12, but along the axis it is half the height,
    // which fits a cylinder mesh two units tall.
    const Vector3 postSize{2.0f * kFrameRadius, height / 2.0f, 2.0f * kFrameRadius};
    for (const float x : {-halfWidth, halfWidth}) {
        AddPart(goal, "post", post, PrimitiveShape::Cylinder, {x, height / 2.0f, lineZ}, postSize, kFrame)
            ->SetColour(kFrameColour);
    }
    // A cylinder stands along y; the quarter turn about z lays it along x. Its half length is
    // halfWidth, so it ends on the centre lines of the posts.
    AddPart(goal, "crossbar", engine::physics::Cylinder{kFrameRadius, halfWidth}, PrimitiveShape::Cylinder,
            {0.0f, height, lineZ}, {2.0f * kFrameRadius, halfWidth, 2.0f * kFrameRadius}, kFrame,
            Quaternion::AngleAxis(90.0f, Vector3::forward()))
        ->SetColour(kFrameColour);

    // The sizes are half extents, so kNetThickness is half of a panel's thickness, 0.04 in all.
    const auto net = [&](const char* name, const Vector3& halfExtents, const Vector3& position) {
        engine::MeshVisual* visual = AddPart(goal, name, engine::physics::Box{halfExtents}, PrimitiveShape::Box,
                                             position, halfExtents * 2.0f, kNet);
        visual->SetColour(kNetColour);
        return visual;
    };
    const float backZ = lineZ + back * 2.0f * halfDepth;
    // Only the back panel is handed out in the result; the visuals of the other three are dropped.
    parts.net = net("netBack", {halfWidth, height / 2.0f, kNetThickness}, {0.0f, height / 2.0f, backZ});
    net("netRoof", {halfWidth, kNetThickness, halfDepth}, {0.0f, height, netZ});
    net("netLeft", {kNetThickness, height / 2.0f, halfDepth}, {-halfWidth, height / 2.0f, netZ});
    net("netRight", {kNetThickness, height / 2.0f, halfDepth}, {halfWidth, height / 2.0f, netZ});

    // Made without AddPart, so it is given no collider here, and raised by 0.005 to lie clear of y
    // = 0.
    engine::MeshVisual* shadow = engine::AddMeshPart(goal, "netShadow", PrimitiveShape::Plane, {0.0f, 0.005f, netZ},
                                                     {2.0f * halfWidth, 1.0f, 2.0f * halfDepth});
    shadow->SetColour({0.0f, 0.0f, 0.0f, 0.3f});
    parts.shadow = &shadow->Owner();
    parts.shadow->SetActive(false);
    return parts;
}
