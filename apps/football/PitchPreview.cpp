/*
 * Builds a motionless match scene from primitive shapes, with a camera and a looping crowd sound.
 * BuildPitchPreview calls the builders in turn, and the visible parts go through AddMesh, which
 * makes one child object per shape. The pitch, its areas and the goals take their sizes from
 * GameRegion, while the places of the players are fixed numbers here. The x axis runs across the
 * pitch, y up and z from goal to goal, with the left goal at negative z.
 */
#include "apps/football/PitchPreview.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshVisual.h"
#include "game/match/tables/GameRegion.h"

namespace football {

namespace {

using engine::Color;
using engine::PrimitiveShape;
using engine::Vector3;

constexpr float kLineWidth = 0.12f;
constexpr float kLineHeight = 0.01f;
// The radius and the penalty spot's distance from the goal line are the metres of the laws of the
// game.
constexpr float kCentreCircleRadius = 9.15f;
constexpr float kPenaltySpotDistance = 11.0f;
constexpr float kPostDiameter = 0.12f;
constexpr float kPlayerHeight = 1.8f;
constexpr float kBallDiameter = 0.22f;
constexpr Color kLineColour{0.95f, 0.95f, 0.95f};
constexpr Color kBlue{0.15f, 0.3f, 0.85f};
constexpr Color kRed{0.85f, 0.15f, 0.12f};

// Returns the visual so that a caller can go on to texture or turn it, as AddShadow and the
// crossbar do. The yaw is in degrees.
engine::MeshVisual* AddMesh(engine::Object* parent, PrimitiveShape shape, const Vector3& position, const Vector3& scale,
                            const Color& colour, float yaw = 0.0f) {
    engine::Object* object = engine::Scene::CreateObject("Part", parent);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(scale);
    object->GetTransform().SetYaw(yaw);
    auto* visual = object->Add<engine::MeshVisual>(shape);
    visual->SetColour(colour);
    return visual;
}

// A straight line of the markings from a to b on the ground.
void AddLine(engine::Object* pitch, const Vector3& a, const Vector3& b) {
    const Vector3 along = b - a;
    // The box is long in z, so the yaw is measured from +z: a line along +x gives atan2(1, 0), or
    // 90 degrees, and one along +z gives 0.
    const float yaw = std::atan2(along.x, along.z) * engine::Mathf::Rad2Deg;
    // Raised by half its height, so the box stands on y = 0. The extra line width in its length
    // makes each end overshoot by 0.06, which fills the corners where two lines meet.
    AddMesh(pitch, PrimitiveShape::Box, (a + b) * 0.5f + Vector3(0.0f, kLineHeight * 0.5f, 0.0f),
            {kLineWidth, kLineHeight, along.Magnitude() + kLineWidth}, kLineColour, yaw);
}

// Takes two opposite corners and ignores their y. The lines are centred on the edges, so half of
// their width lies outside the rectangle.
void AddRectangle(engine::Object* pitch, const Vector3& low, const Vector3& high) {
    AddLine(pitch, {low.x, 0.0f, low.z}, {high.x, 0.0f, low.z});
    AddLine(pitch, {low.x, 0.0f, high.z}, {high.x, 0.0f, high.z});
    AddLine(pitch, {low.x, 0.0f, low.z}, {low.x, 0.0f, high.z});
    AddLine(pitch, {high.x, 0.0f, low.z}, {high.x, 0.0f, high.z});
}

// An arc of a circle on the ground in short straight pieces, from one angle to another (degrees
// from +z toward +x).
void AddArc(engine::Object* pitch, const Vector3& centre, float radius, float fromDegrees, float toDegrees) {
    constexpr int kPieces = 48;
    const auto pointAt = [&](float degrees) {
        const float r = degrees * engine::Mathf::Deg2Rad;
        return centre + Vector3(std::sin(r), 0.0f, std::cos(r)) * radius;
    };
    // The number of pieces is the same for any span. A full circle gets 7.5 degrees per piece,
    // about 1.2 m at the centre circle's radius, and shorter arcs come out finer.
    const float step = (toDegrees - fromDegrees) / kPieces;
    for (int i = 0; i < kPieces; ++i) AddLine(pitch, pointAt(fromDegrees + step * i), pointAt(fromDegrees + step * (i + 1)));
}

void AddSpot(engine::Object* pitch, const Vector3& at) {
    AddMesh(pitch, PrimitiveShape::Cylinder, at, {0.3f, kLineHeight, 0.3f}, kLineColour);
}

void AddGround() {
    engine::Object* pitch = engine::Scene::CreateObject("Pitch");
    const Vector3 low = GameRegion::pitchLeftBottom, high = GameRegion::pitchRightTop;
    // The doubled corner takes the pitch to be centred on the origin, and the 16 added leaves 8 of
    // grass on each side. The ground lies at -0.02, the stripes at -0.01 and the markings from 0
    // up, so that no two surfaces share a height and flicker.
    AddMesh(pitch, PrimitiveShape::Plane, {0.0f, -0.02f, 0.0f}, {high.x * 2.0f + 16.0f, 1.0f, high.z * 2.0f + 16.0f},
            {0.2f, 0.45f, 0.2f});
    // Mown stripes across the pitch.
    constexpr int kStripes = 14;
    // The stripes follow one another along z. Their centres lie at 0.5, 1.5 and so on up to 13.5
    // stripe widths from the low end, which covers the pitch exactly.
    const float stripe = (high.z - low.z) / kStripes;
    for (int i = 0; i < kStripes; ++i)
        AddMesh(pitch, PrimitiveShape::Plane, {0.0f, -0.01f, low.z + stripe * (static_cast<float>(i) + 0.5f)},
                {high.x - low.x, 1.0f, stripe}, i % 2 ? Color(0.25f, 0.58f, 0.24f) : Color(0.28f, 0.64f, 0.27f));

    AddRectangle(pitch, low, high);
    AddLine(pitch, {low.x, 0.0f, 0.0f}, {high.x, 0.0f, 0.0f});
    AddArc(pitch, Vector3::zero(), kCentreCircleRadius, 0.0f, 360.0f);
    AddSpot(pitch, Vector3::zero());
    AddRectangle(pitch, GameRegion::leftBigExclusionAreaLeftBottom, GameRegion::leftBigExclusionAreaRightTop);
    AddRectangle(pitch, GameRegion::rightBigExclusionAreaLeftBottom, GameRegion::rightBigExclusionAreaRightTop);
    AddRectangle(pitch, GameRegion::leftSmallExclusionAreaLeftBottom, GameRegion::leftSmallExclusionAreaRightTop);
    AddRectangle(pitch, GameRegion::rightSmallExclusionAreaLeftBottom, GameRegion::rightSmallExclusionAreaRightTop);
    for (const float end : {-1.0f, 1.0f}) {
        const Vector3 spot{0.0f, 0.0f, end * (high.z - kPenaltySpotDistance)};
        AddSpot(pitch, spot);
        // The part of the circle round the penalty spot that lies outside the penalty area.
        const float reach = std::abs(spot.z) - GameRegion::rightBigExclusionAreaLeftBottom.z;
        // The reach is the distance from the spot to the front line of the penalty area, and the
        // circle crosses that line where radius * cos(half) equals it. For an area 16.5 deep the
        // reach is 16.5 - 11 = 5.5, and half is acos(5.5 / 9.15), about 53 degrees. The reach must
        // not exceed the radius, or acos gives NaN. The right area's edge serves both ends, which
        // takes the two areas to be mirror images.
        const float half = std::acos(reach / kCentreCircleRadius) * engine::Mathf::Rad2Deg;
        // Halfway lies toward -z from the right end, which is 180 degrees, so with a half of 53
        // the arc there runs from 127 to 233.
        const float towardHalfway = end > 0.0f ? 180.0f : 0.0f;
        AddArc(pitch, spot, kCentreCircleRadius, towardHalfway - half, towardHalfway + half);
    }
}

// The sign of end, -1 or 1, picks the name and mirrors the goal along z. The x edge is half the
// goal's width, as the posts stand at -x and +x.
void AddGoal(float end) {
    engine::Object* goal = engine::Scene::CreateObject(end > 0.0f ? "RightGoal" : "LeftGoal");
    const float z = end * GameRegion::pitchRightTop.z;
    const float x = GameRegion::goalXEdge, height = GameRegion::goalYEdge;
    // A cylinder is two units tall at scale 1, so half the goal's height as scale, centred at half
    // the height, makes a post from the ground to the bar.
    for (const float side : {-1.0f, 1.0f})
        AddMesh(goal, PrimitiveShape::Cylinder, {side * x, height * 0.5f, z}, {kPostDiameter, height * 0.5f, kPostDiameter},
                Color::White());
    engine::MeshVisual* bar = AddMesh(goal, PrimitiveShape::Cylinder, {0.0f, height, z}, {kPostDiameter, x, kPostDiameter},
                                      Color::White());
    // The bar's length was set on y, the cylinder's own axis. A quarter turn about z lays it
    // across the goal, where a scale of x spans the 2x between the posts.
    bar->GetTransform().SetRotation(engine::Quaternion::AngleAxis(90.0f, Vector3::forward()));
    // The goal's inside is one translucent box, which starts at the goal line and reaches away
    // from the pitch because its offset is multiplied by end.
    AddMesh(goal, PrimitiveShape::Box, {0.0f, height * 0.5f, z + end * GameRegion::goalZposDis * 0.5f},
            {x * 2.0f, height, GameRegion::goalZposDis}, {1.0f, 1.0f, 1.0f, 0.3f});
}

// A round shadow, dark in the middle and fading out to the edge.
engine::TexturePtr BlobShadow() {
    constexpr int kSide = 64;
    engine::Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres are mapped to the range -1 to 1: column 0 gives -0.984 and column 63
            // gives 0.984, so the shadow is symmetrical in the image.
            const float dx = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
            // In a corner the distance is about 1.39, which would make the fade negative; the
            // clamp turns that into 0 and keeps the cast to uint8_t in range. Beside the middle
            // the fade is about 0.978, an alpha of 156.
            const float fade = engine::Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            image.Set(x, y, {0, 0, 0, static_cast<uint8_t>(fade * 160.0f)});
        }
    return std::make_shared<engine::Texture>("Generated/BlobShadow", std::move(image));
}

// Only x and z of the place are used, so the shadow stays at 0.005, just above the grass, whatever
// the height given.
void AddShadow(engine::Object* owner, const Vector3& at, float size, const engine::TexturePtr& shadow) {
    AddMesh(owner, PrimitiveShape::Plane, {at.x, 0.005f, at.z}, {size, 1.0f, size}, Color::White())->SetTexture(shadow);
}

// The place is the point between the feet. The body is centred at 0.81 and reaches up to 1.62; the
// head, 0.26 wide and centred at 1.68, begins at 1.55 and so overlaps it without a gap.
void AddPerson(const char* name, const Vector3& at, const Color& shirt, const engine::TexturePtr& shadow) {
    engine::Object* person = engine::Scene::CreateObject(name);
    AddMesh(person, PrimitiveShape::Capsule, at + Vector3(0.0f, kPlayerHeight * 0.45f, 0.0f),
            {0.5f, kPlayerHeight * 0.45f, 0.5f}, shirt);
    AddMesh(person, PrimitiveShape::Sphere, at + Vector3(0.0f, kPlayerHeight - 0.12f, 0.0f), Vector3::one() * 0.26f,
            {0.93f, 0.75f, 0.6f});
    AddShadow(person, at, 1.4f, shadow);
}

// A 4-4-2 in one half: z from the own goal line toward halfway, x across.
void AddTeam(float end, const Color& shirt, const Color& keeper, const engine::TexturePtr& shadow) {
    // Each pair is x and the distance from the halfway line: the back four stand at 38 to 40 and
    // the forwards at 8. Multiplied by end, a forward's 8 becomes -8 for the blue side and 8 for
    // the red. The x values are not mirrored, which makes no difference as each row is
    // symmetrical.
    constexpr std::array<std::array<float, 2>, 10> kOutfield = {{{-22, 38}, {-8, 40}, {8, 40}, {22, 38}, {-24, 22},
                                                                 {-8, 24}, {8, 24}, {24, 22}, {-6, 8}, {6, 8}}};
    AddPerson("Keeper", {0.0f, 0.0f, end * 50.5f}, keeper, shadow);
    for (const auto& [x, z] : kOutfield) AddPerson("Player", {x, 0.0f, end * z}, shirt, shadow);
}

// The crowd, all the time.
void AddCrowd() {
    auto* crowd = engine::Scene::CreateObject("Crowd")->Add<engine::AudioSource>();
    // The clip is looked up by name, so the sounds have to be registered before this scene is
    // built, as StartGame does.
    crowd->SetClip(engine::AudioSystem::Main().Clips().Find("Acclaim_Audience"));
    crowd->SetLoop(true);
    crowd->SetVolume(0.6f);
    crowd->Play();
}

void AddCamera() {
    engine::Object* object = engine::Scene::CreateObject("PreviewCamera");
    // From the Down side, so that the left end of the pitch is on the left of the screen.
    object->GetTransform().SetPosition({62.0f, 46.0f, 0.0f});
    // The view goes 57 across and 46 down, a tilt of about 39 degrees.
    object->GetTransform().LookAt({5.0f, 0.0f, 0.0f});
    auto* camera = object->Add<engine::Camera>();
    camera->SetMain(true);
    camera->SetFieldOfView(50.0f);
    camera->SetClearColour({0.45f, 0.62f, 0.85f});
}

}  // namespace

void BuildPitchPreview() {
    AddCamera();
    AddCrowd();
    AddGround();
    AddGoal(-1.0f);
    AddGoal(1.0f);
    // One texture is made here and shared by the ball, the players and the referees.
    const engine::TexturePtr shadow = BlobShadow();
    engine::Object* ball = engine::Scene::CreateObject("Soccer");
    AddMesh(ball, PrimitiveShape::Sphere, {0.0f, kBallDiameter * 0.5f, 0.0f}, Vector3::one() * kBallDiameter, Color::White());
    AddShadow(ball, Vector3::zero(), 0.4f, shadow);
    AddTeam(-1.0f, kBlue, {0.2f, 0.8f, 0.3f}, shadow);
    AddTeam(1.0f, kRed, {0.95f, 0.8f, 0.1f}, shadow);
    const Color referee{0.1f, 0.1f, 0.1f};
    AddPerson("MainReferee", {-4.0f, 0.0f, 6.0f}, referee, shadow);
    // The two side referees stand 1 m outside the touchlines, in opposite halves.
    AddPerson("TopReferee", {GameRegion::pitchLeftBottom.x - 1.0f, 0.0f, -20.0f}, referee, shadow);
    AddPerson("DownReferee", {GameRegion::pitchRightTop.x + 1.0f, 0.0f, 20.0f}, referee, shadow);
}

}  // namespace football
