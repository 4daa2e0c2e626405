/*
 * Checks the markers drawn over a match: the stick arrow, the name label, the pass bar and the
 * offside line. Most tests put a blue footballer under the user's control through Steer, call the
 * markers and then run frames, because positions, fades and the draw list follow on a later frame.
 * Results are read in two places: the components' own fields, and the current draw list, which
 * tells whether something really reached the screen. The display switches sit in the shared
 * MatchState, so a test turns one off only after the marker it studies is up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Mathf.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/pitch/MatchState.h"
#include "game/match/presentation/ArrowControl.h"
#include "game/match/presentation/OffsideLineControl.h"
#include "game/match/presentation/PlayerInfoControl.h"
#include "game/match/presentation/PresentationArtPaths.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "tests/game/match/presentation/PresentationFixture.h"

namespace {

using engine::Vector3;

// The label is placed in its own frame callback, so the standing footballer's idle sway may have
// moved the head by a frame's worth since (in viewport units).
constexpr float kSway = 2e-3f;

class MarkersTest : public PresentationTest {
protected:
    // The base set-up has to come first, because it loads the match that the single frame then
    // runs on.
    void SetUp() override {
        PresentationTest::SetUp();
        engine::FrameDrawing::Instance();
        RunFrames(1);
    }

    // The slot is an index into blue's member list and must not be negative, since the cast would
    // turn it into a huge index.
    Player* Footballer(int slot) const { return pitch->GetBlueTeam()->GetMembers()[static_cast<size_t>(slot)]->Body(); }
    // The user steers the footballer, standing at `at`, and the camera follows the ball at his feet.
    Player* Steer(int slot, const Vector3& at) {
        Player* player = Footballer(slot);
        player->SetPosition(at);
        pitch->m_dSoccerPitchData.m_pControlledPlayer->SetControlPlayer(
            player, MyControlPlayerStates::RunWithoutBall::GetInstance());
        HoldBallAt(*pitch, at + Vector3{0.0f, 0.1f, 0.0f});
        Camera().SetCurrentState(CameraState::follow_ball);
        return player;
    }
    ArrowControl& Arrows() const { return *Markers().arrowControl; }
    PlayerInfoControl& Info() const { return *Markers().playerInfoControl; }
    // Viewport units: x and y run from 0 to 1 across the screen with y growing upwards, and z is
    // the depth, below zero for a head behind the camera. The value is worked out at the moment of
    // the call, not at the last frame.
    Vector3 HeadOnScreen(const Player& player) const {
        return Camera().Camera()->WorldToViewport(player.headTransform->GetTransform().Position());
    }
    std::string LabelText() const { return Info().playerNameAndNumber->Text(); }
    // Asks the draw list instead of the component, so an active label that was left out of the
    // picture counts as not drawn. Run a frame after a change before asking.
    bool Drawn(const std::string& text) const { return engine::FrameDrawing::Instance().Current().ShowsText(text); }
};

TEST_F(MarkersTest, TheArrowStandsTwoMetresFromThePlayerAlongTheStick) {
    const Player* player = Steer(9, {5.0f, 0.0f, -3.0f});
    Markers().MoveTheRock(30.0f, false);
    RunFrames(1);
    const engine::Object& arrow = *Arrows().objectArrow1;
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_FALSE(Arrows().objectArrow2->ActiveSelf());
    // The angle is measured from +z towards +x, so 30 degrees puts the arrow 1.0 along x and about
    // 1.73 along z. The expected height is the arrow's own, which leaves only x and z to this
    // comparison.
    const float radians = 30.0f * engine::Mathf::Deg2Rad;
    ExpectNear(arrow.GetTransform().Position(),
               player->Pos() + Vector3{2.0f * std::sin(radians), arrow.GetTransform().Position().y, 2.0f * std::cos(radians)});
    EXPECT_GT(arrow.GetTransform().Position().y, 0.0f);
    // The object itself is rolled by 180 degrees about z, so which way the picture faces has to be
    // read from its child.
    ExpectRotation(arrow.GetTransform().Rotation(), {0.0f, 30.0f, 180.0f});
    // The arrow's picture lies face up, pointing along the stick.
    const engine::Transform& picture = arrow.FindChild("picture")->GetTransform();
    EXPECT_GT(picture.Up().y, 0.99f);
    EXPECT_LT(Vector3::Angle(picture.Forward(), {std::sin(radians), 0.0f, std::cos(radians)}), 0.1f);
}

TEST_F(MarkersTest, TheArrowChangesObjectOnlyWhenTheSprintFlagChanges) {
    Steer(9, {5.0f, 0.0f, -3.0f});
    Markers().MoveTheRock(30.0f, false);
    // The flag stays false, so the new angle is taken over while the same arrow object stays up.
    Markers().MoveTheRock(60.0f, false);
    EXPECT_EQ(Arrows().angle, 60.0f);
    EXPECT_TRUE(Arrows().objectArrow1->ActiveSelf());
    Markers().MoveTheRock(60.0f, true);
    EXPECT_TRUE(Arrows().objectArrow2->ActiveSelf());
    EXPECT_FALSE(Arrows().objectArrow1->ActiveSelf());
    EXPECT_EQ(Arrows().arrowShowState, ArrowShowState::ShowQuick);

    Markers().InVisiableArrow();
    EXPECT_FALSE(Arrows().objectArrow1->ActiveSelf());
    EXPECT_FALSE(Arrows().objectArrow2->ActiveSelf());
    // The first arrow comes back here, although the last move before hiding was a sprint.
    Markers().VisiableArrow();
    EXPECT_TRUE(Arrows().objectArrow1->ActiveSelf());
    // With the switch off, a further move does more than get ignored: it clears the state and
    // takes down the arrow still showing.
    MatchState::Current().playingControl.canShowArrow = false;
    Markers().MoveTheRock(90.0f, true);
    EXPECT_EQ(Arrows().arrowShowState, ArrowShowState::ShowNull);
    EXPECT_FALSE(Arrows().objectArrow1->ActiveSelf());
}

// The label shows the line's badge and the position code with the name, centred over the head,
// and fades in to full colour on real time.
TEST_F(MarkersTest, TheNameLabelShowsBadgeCodeAndNameCentredOverTheHead) {
    // Handing over control is enough to bring the label up; the test makes no call to the markers
    // for it.
    const Player* player = Steer(9, {-5.0f, 0.0f, 10.0f});
    const MyPlayerBase& entity = *player->m_player;
    const PlayerInfo& info = entity.m_dMyPlayerBaseData.m_PlayerInfo;
    EXPECT_TRUE(Info().ObjectPlayerName->ActiveSelf());
    EXPECT_EQ(LabelText(), info.playerStand + " " + info.playerName);
    EXPECT_FALSE(info.playerStand.empty());
    EXPECT_EQ(Info().playerStandGUI->Texture(), Info().GUIPlayerStand[static_cast<size_t>(entity.FourPosition())]);
    // No frame has run since the label came up, so its fade still stands at zero.
    EXPECT_EQ(Info().playerBackGround->Tint().a, 0.0f);

    // At 1/60 s a frame, 15 frames are 0.25 s, inside the fade, and the 20 after them reach about
    // 0.58 s, past its end. Full colour here means an alpha of 0.5, not 1.
    RunFrames(15);
    const float appearing = Info().playerBackGround->Tint().a;
    EXPECT_GT(appearing, 0.0f);
    EXPECT_LT(appearing, 0.5f);
    EXPECT_EQ(Info().showingState, PlayerInfoControl::ShowName::Appear);
    RunFrames(20);
    EXPECT_EQ(Info().showingState, PlayerInfoControl::ShowName::Showing);
    for (const engine::ScreenTexture* texture : {Info().playerBackGround, Info().playerStandGUI, Info().playerArrow})
        EXPECT_EQ(texture->Tint().a, 0.5f);

    const Vector3 head = HeadOnScreen(*player);
    const Vector3 label = Info().ObjectPlayerName->GetTransform().Position();
    // The label's position is its left edge, so half its width is added to reach the centre. The
    // label is 200 pixels wide on an 800 pixel screen, which makes that half 0.125. Its height is
    // 0.02 of the screen above the head.
    EXPECT_NEAR(label.x + Info().halfAreaName.x, head.x, kSway);
    EXPECT_NEAR(label.y, head.y + 0.02f, kSway);
    EXPECT_NEAR(Info().halfAreaName.x, 200.0f / 2.0f / 800.0f, 1e-5f);
    EXPECT_TRUE(Drawn(LabelText()));

    Markers().DisableNameAndPass();
    RunFrames(1);
    EXPECT_FALSE(Drawn(LabelText()));
}

TEST_F(MarkersTest, ThePassBarIsDrawnByItsProgressClampedToFull) {
    const Player* player = Steer(9, {-5.0f, 0.0f, 10.0f});
    Markers().ShowPlayerPass(Footballer(9));
    const float full = Info().passStartRect.width;
    EXPECT_GT(full, 0.0f);
    // The order matters: 0.5 comes last because the checks after the loop expect the bar to be
    // left at half width. Of the others, 1.7 is cut to the full width and -1 to zero.
    for (const auto& [progress, width] : {std::pair{1.7f, full}, std::pair{-1.0f, 0.0f}, std::pair{0.5f, full / 2.0f}}) {
        SCOPED_TRACE(progress);
        Markers().SetShowPassProgress(progress);
        RunFrames(1);
        EXPECT_FLOAT_EQ(Info().guiPassStrength->PixelInset().width, width);
    }
    const Vector3 head = HeadOnScreen(*player);
    const Vector3 bar = Info().guiPassStrength->Owner().GetTransform().Position();
    EXPECT_NEAR(bar.x + Info().halfAreaPass.x, head.x, kSway);
    EXPECT_NEAR(bar.y, head.y + 0.1f, kSway);

    // While the bar is switched off nothing reaches it; the disable call always does.
    MatchState::Current().playingControl.canShowPressButtonProgress = false;
    // The full progress is dropped, so the width is still the half left by the last round of the
    // loop.
    Markers().SetShowPassProgress(1.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Info().guiPassStrength->PixelInset().width, full / 2.0f);
    Markers().DisablePassShow();
    EXPECT_FALSE(Info().guiPassStrength->Owner().ActiveSelf());
    EXPECT_EQ(Info().passProgress, 0.0f);
}

TEST_F(MarkersTest, WithTheNameSwitchOffANewPlayerGetsNoLabelAndTheOldOneKeepsIt) {
    const Player* first = Steer(9, {-5.0f, 0.0f, 10.0f});
    MatchState::Current().playingControl.canShowPlayerName = false;
    // He stands well apart from the first footballer, so a label that had moved over to him would
    // fail the position check below.
    Player* second = Footballer(10);
    second->SetPosition({-8.0f, 0.0f, 14.0f});
    Markers().ShowPlayerName(second);
    RunFrames(1);
    EXPECT_EQ(Info().currentPlayer, first);
    EXPECT_NEAR(Info().ObjectPlayerName->GetTransform().Position().x + Info().halfAreaName.x, HeadOnScreen(*first).x, kSway);
}

// Behind the camera the head's projection is mirrored: neither label nor bar is drawn until the
// head is in front again.
TEST_F(MarkersTest, AHeadBehindTheCameraHidesTheLabelAndTheBar) {
    const Player* player = Steer(9, {-5.0f, 0.0f, 10.0f});
    Markers().ShowPlayerPass(Footballer(9));
    Markers().SetShowPassProgress(1.0f);
    RunFrames(2);
    EXPECT_TRUE(Drawn(LabelText()));
    EXPECT_FALSE(engine::FrameDrawing::Instance().Current().TexturesOf(PresentationArtPaths::PassBar).empty());

    // The camera leaves the follow state first, as following the ball would carry it away from the
    // place set by hand.
    Camera().SetCurrentState(CameraState::walk_to_pitch2);
    CameraPlace().SetPosition({-20.0f, 10.0f, 10.0f});
    // Makes sure the scene is what the test needs; with the head in front of the camera the checks
    // below would prove nothing.
    ASSERT_LT(HeadOnScreen(*player).z, 0.0f);
    RunFrames(1);
    EXPECT_FALSE(Drawn(LabelText()));
    EXPECT_TRUE(engine::FrameDrawing::Instance().Current().TexturesOf(PresentationArtPaths::PassBar).empty());
    // The label is skipped in drawing but its object stays active, which is why it returns below
    // without a new call to show it.
    EXPECT_TRUE(Info().ObjectPlayerName->ActiveSelf());

    Camera().SetCurrentState(CameraState::follow_ball);
    RunFrames(1);
    EXPECT_TRUE(Drawn(LabelText()));
}

// Near an edge of the screen, or under the head-up display's score bar, the label with its
// pointer and the pass bar move inward and stay wholly in view; the name stays in its box.
TEST_F(MarkersTest, NearAnEdgeTheLabelAndTheBarMoveInwardAndStayClearOfTheScoreBar) {
    Player* player = Steer(9, {0.0f, 0.0f, 0.0f});
    RunFrames(40);  // the label has faded in
    Camera().SetCurrentState(CameraState::walk_to_pitch2);
    const engine::Camera& camera = *Camera().Camera();
    const float width = static_cast<float>(engine::Screen::width);
    const float height = static_cast<float>(engine::Screen::height);
    // Points of the screen near the left and right edges, in both upper corners, at the top and at
    // the bottom.
    for (const engine::Vector2 feet : {engine::Vector2{0.01f, 0.3f}, engine::Vector2{0.99f, 0.3f}, engine::Vector2{0.02f, 0.93f},
                                       engine::Vector2{0.97f, 0.95f}, engine::Vector2{0.5f, 0.9f}, engine::Vector2{0.5f, 0.02f}}) {
        SCOPED_TRACE(feet);
        // The footballer where the point of the screen meets the ground.
        const engine::Ray ray = camera.ViewportToRay(feet);
        // A ray that does not point downwards never meets the ground ahead of the camera, and the
        // division below would give a point behind it or none.
        ASSERT_LT(ray.direction.y, 0.0f);
        // Solves origin.y + t * direction.y = 0 for t. From a height of 10 with a direction.y of
        // -0.5, t is 20.
        player->SetPosition(ray.origin + ray.direction * (-ray.origin.y / ray.direction.y));
        Markers().ShowPlayerPass(player);
        RunFrames(2);
        const engine::DrawList& drawn = engine::FrameDrawing::Instance().Current();
        for (const char* art : {PresentationArtPaths::NameBackground, PresentationArtPaths::NamePointer, PresentationArtPaths::PassBar}) {
            const auto pictures = drawn.TexturesOf(art);
            // Exactly one picture of each kind is wanted, and the first is read next, so an empty
            // list has to end the test here.
            ASSERT_EQ(pictures.size(), 1u) << art;
            const engine::Rect& rect = pictures[0]->screenRect;
            EXPECT_GE(rect.xMin(), 0.0f) << art << rect;
            EXPECT_LE(rect.xMax(), width + 0.01f) << art << rect;
            EXPECT_GE(rect.yMin(), 0.0f) << art << rect;
            // The top tenth of the screen belongs to the score bar: at a height of 480 nothing may
            // reach above 432. The 0.01 pixel allows for rounding.
            EXPECT_LE(rect.yMax(), 0.9f * height + 0.01f) << art << rect;
        }
        // The name is found by the component that drew it, not by its text, and its measured width
        // is held against the box it was given.
        for (const engine::CameraPass& pass : drawn.passes)
            for (const engine::ScreenItem& item : pass.screenItems)
                if (const auto* label = std::get_if<engine::DrawnLabel>(&item); label && label->source == Info().playerNameAndNumber) {
                    ASSERT_TRUE(label->box.has_value());
                    EXPECT_LE(label->bounds.width, label->box->width);
                }
        // Takes the bar down, so that the next point starts from a fresh call to show it.
        Markers().DisablePassShow();
    }
}

TEST_F(MarkersTest, TheOffsideLineShowsAcrossThePitchAtTheLineAndFlashes) {
    OffsideLineControl& control = *OffsideLineControl::GetInstance();
    engine::Object& line = *control.OffsideLine;
    EXPECT_FALSE(line.ActiveSelf());
    // Kept to show that the call changes z alone: the line's x and height stay as the scene has
    // them.
    const Vector3 before = line.GetTransform().Position();
    control.PlayOffsideLineAnimation(12.5f);
    EXPECT_TRUE(line.ActiveSelf());
    EXPECT_EQ(line.GetTransform().Position(), (Vector3{before.x, before.y, 12.5f}));
    // Three frames are 0.05 s, with the colour still rising; after 90 more, at 1.55 s, it has to
    // be exactly full.
    RunFrames(3);
    const float rising = line.Get<engine::MeshVisual>()->GetMaterial().colour.a;
    EXPECT_GT(rising, 0.0f);
    EXPECT_LT(rising, 1.0f);
    RunFrames(90);
    EXPECT_EQ(line.Get<engine::MeshVisual>()->GetMaterial().colour.a, 1.0f);
    // Hiding takes effect within the call, with no frame in between.
    control.DisappearOffsideLine();
    EXPECT_FALSE(line.ActiveSelf());
}

}  // namespace
