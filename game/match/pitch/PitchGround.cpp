/*
 * Builds the pitch object in three steps: a plane collider with its bounce, the grass sized from
 * the pitch corners, and the markings on top. All the markings come down to Line and Spot, which
 * add thin plane parts to the same ground object. The tables are read once, during Build, so a
 * later change to them does not move what is painted.
 */
#include "game/match/pitch/PitchGround.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/render/MeshVisual.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/match/tables/GameRegion.h"
#include "game/match/tables/ParamLoader.h"

namespace {

using engine::PrimitiveShape;
using engine::Vector3;

constexpr float kLineWidth = 0.12f;
// Lifts the paint just above the grass at height 0; in the same plane the two would flicker
// through each other.
constexpr float kLineHeight = 0.01f;
constexpr float kGrassMargin = 8.0f;
constexpr float kSpotSize = 0.3f;
// Each chord spans 11.25 degrees, so its middle lies only about 0.5% of the radius inside the true
// circle.
constexpr int kCircleSegments = 32;
const engine::Color kGrass{0.2f, 0.55f, 0.2f, 1.0f};

// A painted line from `from` to `to` on the ground.
void Line(engine::Object& ground, const Vector3& from, const Vector3& to) {
    const Vector3 along = (to - from).Flat();
    // The part's length is scaled along its z axis, so the yaw is measured from +z, with x as the
    // first argument: a line along +z gives 0 degrees, one along +x gives 90.
    const float yaw = std::atan2(along.x, along.z) * engine::Mathf::Rad2Deg;
    const Vector3 middle = (from + to) * 0.5f;
    engine::AddMeshPart(ground, "line", PrimitiveShape::Plane, {middle.x, kLineHeight, middle.z},
                        {kLineWidth, 1.0f, along.Magnitude()}, engine::Quaternion::AngleAxis(yaw, Vector3::up()));
}

void Spot(engine::Object& ground, const Vector3& at) {
    engine::AddMeshPart(ground, "spot", PrimitiveShape::Plane, {at.x, kLineHeight, at.z}, {kSpotSize, 1.0f, kSpotSize});
}

// The three lines of an area drawn from its two corners; its fourth side is the goal line.
void Area(engine::Object& ground, const Vector3& leftBottom, const Vector3& rightTop, float goalLineZ) {
    // The corner farther from the goal line gives the inner edge, so one function serves both
    // ends. With a goal line at z -50 and corners at z -50 and -34, the distances are 0 and 16 and
    // innerZ is -34; mirrored to the other end, it is 34.
    const bool bottomOnGoalLine = std::fabs(leftBottom.z - goalLineZ) < std::fabs(rightTop.z - goalLineZ);
    const float innerZ = bottomOnGoalLine ? rightTop.z : leftBottom.z;
    Line(ground, {leftBottom.x, 0.0f, goalLineZ}, {leftBottom.x, 0.0f, innerZ});
    Line(ground, {rightTop.x, 0.0f, goalLineZ}, {rightTop.x, 0.0f, innerZ});
    Line(ground, {leftBottom.x, 0.0f, innerZ}, {rightTop.x, 0.0f, innerZ});
}

void Markings(engine::Object& ground) {
    using G = GameRegion;
    const Vector3 lb = G::pitchLeftBottom;
    const Vector3 rt = G::pitchRightTop;
    // The pitch runs lengthwise along z: lines of constant x are touchlines, lines of constant z
    // are goal lines, and the halfway line lies at z 0.
    Line(ground, {lb.x, 0.0f, lb.z}, {lb.x, 0.0f, rt.z});
    Line(ground, {rt.x, 0.0f, lb.z}, {rt.x, 0.0f, rt.z});
    Line(ground, {lb.x, 0.0f, lb.z}, {rt.x, 0.0f, lb.z});
    Line(ground, {lb.x, 0.0f, rt.z}, {rt.x, 0.0f, rt.z});
    Line(ground, {lb.x, 0.0f, 0.0f}, {rt.x, 0.0f, 0.0f});
    Spot(ground, Vector3::zero());
    const float radius = ParamLoader::kickOffMinDis;
    for (int i = 0; i < kCircleSegments; ++i) {
        // The cast makes the division a float one. Segment 8 starts at a quarter turn, at x 0 and
        // z radius, and segment 31 ends at a full turn, which closes the circle.
        const float a0 = GlobalDefine::TwoPi * static_cast<float>(i) / kCircleSegments;
        const float a1 = GlobalDefine::TwoPi * static_cast<float>(i + 1) / kCircleSegments;
        Line(ground, {radius * std::cos(a0), 0.0f, radius * std::sin(a0)},
             {radius * std::cos(a1), 0.0f, radius * std::sin(a1)});
    }
    Area(ground, G::leftBigExclusionAreaLeftBottom, G::leftBigExclusionAreaRightTop, lb.z);
    Area(ground, G::leftSmallExclusionAreaLeftBottom, G::leftSmallExclusionAreaRightTop, lb.z);
    Area(ground, G::rightBigExclusionAreaLeftBottom, G::rightBigExclusionAreaRightTop, rt.z);
    Area(ground, G::rightSmallExclusionAreaLeftBottom, G::rightSmallExclusionAreaRightTop, rt.z);
    Spot(ground, G::penaltiesBallLeftPitchPostion);
    Spot(ground, G::penaltiesBallRightPitchPostion);
}

}  // namespace

engine::Object* PitchGround::Build() {
    engine::Object* ground = engine::Scene::CreateObject("Pitch");
    engine::physics::PhysicsCollider* plane = ground->Add<engine::physics::PhysicsCollider>(engine::physics::Plane{});
    plane->SetMaterial({GroundBounce, 0.0f, 0.0f});
    const Vector3 size = GameRegion::pitchRightTop - GameRegion::pitchLeftBottom;
    // The margin is added twice because it applies on both sides. The grass is centred on the
    // origin, so the margins come out equal only while the pitch corners are symmetrical about it.
    engine::AddMeshPart(*ground, "grass", PrimitiveShape::Plane, Vector3::zero(),
                        {size.x + 2.0f * kGrassMargin, 1.0f, size.z + 2.0f * kGrassMargin})
        ->SetColour(kGrass);
    Markings(*ground);
    return ground;
}
