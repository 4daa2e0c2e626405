/*
 * Assembles the match scene from code and wires its parts to the pitch component. Register makes
 * the templates known and hands Build to the scene manager; Build then creates the objects in
 * order of dependence. The presentation takes a reference to the ball, so the ball is made first,
 * and the SoccerPitch fields take the net visuals and shadows returned by the goals together with
 * the three shadow planes made here.
 */
#include "game/match/pitch/FootballScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextureRegistry.h"
#include "game/behaviours/goalkeeper/GoalKeeperHandsArt.h"
#include "game/behaviours/goalkeeper/GoalKeeperhandsControl.h"
#include "game/match/ball/SoccerBall.h"
#include "game/match/pitch/GoalFrame.h"
#include "game/match/pitch/PitchGround.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/presentation/PresentationScene.h"
#include "game/match/tables/GameRegion.h"
#include "game/player/PlayerTemplates.h"
#include "game/team/SoccerTeamTemplate.h"
#include "game/ui/framework/GUITextureScale.h"

namespace {

using engine::PrimitiveShape;
using engine::Vector3;

constexpr float kBallFriction = 0.5f;
const engine::Color kShadowColour{0.0f, 0.0f, 0.0f, 0.3f};

}  // namespace

engine::Object* FootballScene::BuildBall() {
    engine::Object* ball = engine::Scene::CreateObject(SoccerPitch::BallObjectName);
    // Raised by the radius, 0.1, so that the lowest point of the sphere, not its centre, is at the
    // height of the spot.
    const Vector3 spot = GameRegion::kickOffBallPos + Vector3{0.0f, FootballScene::BallRadius, 0.0f};
    ball->GetTransform().SetPosition(spot);
    engine::physics::PhysicsBody* body =
        ball->Add<engine::physics::PhysicsBody>(FootballScene::BallMass, FootballScene::BallRadius);
    body->SetMaterial({PitchGround::GroundBounce, kBallFriction, 0.0f});
    ball->Add<engine::MeshVisual>(PrimitiveShape::Sphere);
    // The scale is the diameter, 2 * 0.1 = 0.2, and follows BallRadius so that the picture and the
    // body stay the same size.
    ball->GetTransform().SetLocalScale(Vector3::one() * (2.0f * FootballScene::BallRadius));
    ball->Add<SoccerBall>();
    return ball;
}

namespace {

engine::Object* Shadow(const char* name, const Vector3& at, const Vector3& size) {
    engine::Object* shadow = engine::Scene::CreateObject(name);
    shadow->GetTransform().SetPosition(at);
    shadow->GetTransform().SetLocalScale(size);
    shadow->Add<engine::MeshVisual>(PrimitiveShape::Plane)->SetColour(kShadowColour);
    // Starts hidden; Build stores the returned object in the pitch, which is how it can be reached
    // to be shown.
    shadow->SetActive(false);
    return shadow;
}

// The penalty marker of the user's keeper, laid out for the reference screen around its point.
void BuildPenaltyMarker() {
    constexpr float kSide = 64.0f;
    engine::Object* marker = engine::Scene::CreateObject("GoalKeeperhands");
    marker->GetTransform().SetPosition(GoalKeeperhandsControl::leftSidePosition);
    // The object itself adds no width or height; the size on screen comes from the pixel inset
    // below.
    marker->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::ScreenTexture* picture = marker->Add<engine::ScreenTexture>();
    picture->SetTexture(engine::TextureRegistry::Shared().Load(GoalKeeperHandsArt::Picture));
    // Offsets of -32 with a side of 64 centre the picture on the marker's position.
    picture->SetPixelInset({-kSide / 2.0f, -kSide / 2.0f, kSide, kSide});
    marker->Add<GUITextureScale>();
    marker->Add<GoalKeeperhandsControl>();
}

}  // namespace

void FootballScene::Register() {
    SoccerTeamTemplate::Register();
    PlayerTemplates::Register();
    PresentationScene::Register();
    engine::SceneManager::Register(SceneName, &FootballScene::Build);
}

void FootballScene::Build() {
    PitchGround::Build();
    const GoalFrame::Parts left = GoalFrame::Build(true);
    const GoalFrame::Parts right = GoalFrame::Build(false);
    PresentationScene::Build(*BuildBall());
    BuildPenaltyMarker();
    // The right edge serves as half the width, which holds only while the pitch is centred on x =
    // 0.
    const float halfWidth = GameRegion::pitchRightTop.x;
    const float length = GameRegion::pitchRightTop.z - GameRegion::pitchLeftBottom.z;
    // Lies at 0.005, just above the stand shadows at 0.004, so that the planes never share a
    // height.
    engine::Object* ballShadow = Shadow("BallShadow", {GameRegion::kickOffBallPos.x, 0.005f, 0.0f}, {0.25f, 1.0f, 0.25f});
    // Six wide and centred 4 beyond the touchline, the strip runs from 1 to 7 outside the pitch.
    engine::Object* shadow1 = Shadow("StandShadowTop", {-halfWidth - 4.0f, 0.004f, 0.0f}, {6.0f, 1.0f, length});
    engine::Object* shadow2 = Shadow("StandShadowDown", {halfWidth + 4.0f, 0.004f, 0.0f}, {6.0f, 1.0f, length});

    // The fields below are filled after Add has returned, so the constructor of SoccerPitch cannot
    // use them.
    SoccerPitch* pitch = engine::Scene::CreateObject("SoccerPitch")->Add<SoccerPitch>();
    pitch->NetSingleAndDoubleSurface[0].colour = {0.9f, 0.9f, 0.9f, 0.35f};
    pitch->NetSingleAndDoubleSurface[1].colour = {0.9f, 0.9f, 0.9f, 0.6f};
    pitch->NetLMeshRenderer = left.net;
    pitch->NetRMeshRenderer = right.net;
    pitch->NetLShadow = left.shadow;
    pitch->NetRShadow = right.shadow;
    pitch->ballShadow = ballShadow;
    pitch->shadow1 = shadow1;
    pitch->shadow2 = shadow2;
}
