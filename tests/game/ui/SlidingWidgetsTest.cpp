// The kit switcher and the team carousel: their slides, the shading by position, the pause, the
// turn back, and the slides that cannot run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/ui/framework/ChangeTextureGraduateDisapear.h"
#include "game/ui/framework/ChangeThreeGUITexture.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/game/ui/WidgetFixture.h"

namespace {

using widgettest::TextureAt;

float X(const engine::ScreenTexture& picture) { return picture.GetTransform().LocalPosition().x; }
float Depth(const engine::ScreenTexture& picture) { return picture.GetTransform().LocalPosition().z; }

// Legs of 0.25 (left) and 0.125 (right), the left kit moving 1/64 per frame: 16 frames a leg.
class KitSwitcherTest : public ShellTest {
protected:
    // The positions and the speed are sums of powers of two where exact equality is tested on x,
    // so stepping by 1/64 gathers no rounding error. The right leg is half as long as the left, so
    // its kit must move 1/128 per frame for both to arrive after 16 frames.
    void SetUp() override {
        kits = engine::Scene::CreateObject("Kits")->Add<ChangeTextureGraduateDisapear>();
        left = &TextureAt("Kit1", {0.5f, 0.45f, 5.0f}, {-50, -60, 100, 120});
        right = &TextureAt("Kit2", {0.625f, 0.5f, 3.0f}, {-30, -36, 60, 72});
        kits->LeftClothes = left;
        kits->RightClothes = right;
        kits->MinXPos = 0.25f;
        kits->MiddleXPos = 0.5f;
        kits->MaxXPos = 0.625f;
        kits->MinX_YPos = 0.5f;
        kits->MiddleX_YPos = 0.45f;
        kits->MaxX_YPos = 0.5f;
        kits->MoveSpeed = 1.0f / 64.0f;
        kits->ZLayerMax = 5;
        kits->ZLayerMin = 3;
        // Comes last, since it places the kits from the fields set above: the right one in the
        // middle, the left one at its outer end.
        kits->Show(ShowWhichSide::Right);
    }

    ChangeTextureGraduateDisapear* kits = nullptr;
    engine::ScreenTexture* left = nullptr;
    engine::ScreenTexture* right = nullptr;
};

TEST_F(KitSwitcherTest, ShowPutsTheChosenKitInFront) {
    EXPECT_EQ(X(*right), 0.5f);
    EXPECT_EQ(Depth(*right), 5.0f);
    // The inset belongs to the place, not to the kit: the right kit now has the 100 by 120 the
    // left one was created with, and the left has the 60 by 72.
    EXPECT_EQ(right->PixelInset(), (engine::Rect{-50, -60, 100, 120}));
    EXPECT_EQ(X(*left), 0.25f);
    EXPECT_EQ(left->Tint().a, 0.25f);
    EXPECT_EQ(left->PixelInset(), (engine::Rect{-30, -36, 60, 72}));
    EXPECT_EQ(kits->ClickedRightButton(), ShowWhichSide::Right) << "already in front";
    // Two frames show that the click on the kit already in front started no slide.
    Frames(2);
    EXPECT_EQ(X(*left), 0.25f) << "nothing started";
}

TEST_F(KitSwitcherTest, BothKitsArriveTogetherShadedOnTheWay) {
    EXPECT_EQ(kits->ClickedLeftButton(), ShowWhichSide::Left);
    // Halfway, 8 of 16 frames: left is at 0.25 + 8/64 = 0.375 and right at 0.5 + 8/128 = 0.5625.
    // Both tints are midway between 0.25 and 0.5, and the width midway between 60 and 100.
    Frames(8);
    EXPECT_FLOAT_EQ(X(*left), 0.375f);
    EXPECT_FLOAT_EQ(X(*right), 0.5625f);
    EXPECT_FLOAT_EQ(left->Tint().a, 0.375f);
    EXPECT_FLOAT_EQ(right->Tint().a, 0.375f);
    EXPECT_FLOAT_EQ(left->PixelInset().width, 80.0f);
    EXPECT_EQ(Depth(*left), 3.0f) << "the depth changes on arrival";
    // After 15 frames the left kit is at 0.25 + 15/64 = 0.484375, one step short; the sixteenth
    // puts it exactly on its place.
    Frames(7);
    EXPECT_LT(X(*left), 0.5f);
    Frames(1);
    EXPECT_EQ(X(*left), 0.5f);
    EXPECT_EQ(left->Tint().a, 0.5f);
    EXPECT_EQ(Depth(*left), 5.0f);
    EXPECT_EQ(left->GetTransform().LocalPosition().y, 0.45f);
    EXPECT_EQ(X(*right), 0.625f);
    EXPECT_EQ(right->Tint().a, 0.25f);
    EXPECT_EQ(Depth(*right), 3.0f);
}

TEST_F(KitSwitcherTest, StandsStillWhileTheGameIsPausedAndTurnsBackOnASecondExchange) {
    kits->ExchangeClothes();
    // Four steps bring the left kit to 0.25 + 4/64 = 0.3125, and the ten frames at scale 0 must
    // add nothing to that.
    Frames(4);
    engine::Time::SetScale(0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(X(*left), 0.3125f);
    engine::Time::SetScale(1.0f);
    // An exchange in mid-slide reverses it from where the kits stand. Only the four steps already
    // made are walked back: 0.28125 after two frames, 0.25 after four.
    EXPECT_EQ(kits->ExchangeClothes(), ShowWhichSide::Right);
    Frames(2);
    EXPECT_FLOAT_EQ(X(*left), 0.28125f) << "heading back";
    Frames(2);
    EXPECT_EQ(X(*left), 0.25f);
    EXPECT_EQ(X(*right), 0.5f);
    EXPECT_EQ(right->Tint().a, 0.5f);
}

TEST_F(KitSwitcherTest, ASlideThatCannotRunPutsTheKitsAtTheirEnds) {
    // MiddleXPos now equals MinXPos, so the left kit has a distance of 0 to cover.
    kits->MiddleXPos = 0.25f;  // no left leg
    kits->Show(ShowWhichSide::Right);
    kits->ClickedLeftButton();
    // One frame is enough: with no leg to walk, both kits are put at their ends, where the left
    // one in front has the full tint of 0.5 although its x has not changed.
    Frames(1);
    EXPECT_EQ(X(*left), 0.25f);
    EXPECT_EQ(left->Tint().a, 0.5f);
    EXPECT_EQ(X(*right), 0.625f);
    // A share of the way worked out over a leg of length 0 would be 0/0, and the NaN would spread
    // into the position.
    EXPECT_FALSE(std::isnan(right->GetTransform().LocalPosition().y));
}

// Slots at (0.3, 0.55), (0.5, 0.45) and (0.7, 0.55); one step takes 0.25 s, 16 frames.
class CarouselTest : public ShellTest {
protected:
    void SetUp() override {
        carousel = engine::Scene::CreateObject("Carousel")->Add<ChangeThreeGUITexture>();
        // Only the middle three places count. Slots 0 and 4 start at the origin and get their
        // places from Show(), which carries the spacing one step further out.
        const engine::Vector3 places[5] = {{0, 0, 1}, {0.3f, 0.55f, 1}, {0.5f, 0.45f, 2}, {0.7f, 0.55f, 1}, {0, 0, 1}};
        for (int slot = 0; slot < 5; ++slot) {
            const bool centre = slot == 2;
            engine::ScreenTexture& texture = TextureAt("Slot" + std::to_string(slot), places[slot],
                                                       centre ? engine::Rect{-50, -50, 100, 100} : engine::Rect{-30, -30, 60, 60});
            texture.SetTint({0.5f, 0.5f, 0.5f, centre ? 0.5f : 0.25f});
            // The index in this list is the slot, from left to right with 2 as the centre, so the
            // order of the pushes matters.
            carousel->guiTextures.push_back(&texture);
        }
        for (int team = 0; team < 32; ++team) carousel->textures.push_back(widgettest::Picture("Team" + std::to_string(team)));
        // Neighbouring slots are 0.2 apart, so at 0.8 per second a step takes 0.2 / 0.8 = 0.25 s.
        carousel->leftXMoveSpeed = 0.8f;
        carousel->Show(0);
    }
    engine::ScreenTexture& Slot(int slot) { return *carousel->guiTextures[static_cast<size_t>(slot)]; }
    std::string PictureIn(int slot) { return Slot(slot).Texture()->Path(); }

    ChangeThreeGUITexture* carousel = nullptr;
};

TEST_F(CarouselTest, RestsInAVWithTheOuterSlotsTransparent) {
    // One step further out, the centre's depth mirrored too.
    const auto near = [](const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b) < 1e-6f; };
    // Each outer place is twice the side place less the centre. For slot 0: x = 2 * 0.3 - 0.5 =
    // 0.1, y = 2 * 0.55 - 0.45 = 0.65, z = 2 * 1 - 2 = 0. The tint follows the same rule: 2 * 0.25
    // - 0.5 = 0.
    EXPECT_TRUE(near(Slot(0).GetTransform().LocalPosition(), {0.1f, 0.65f, 0.0f}));
    EXPECT_TRUE(near(Slot(4).GetTransform().LocalPosition(), {0.9f, 0.65f, 0.0f}));
    EXPECT_FLOAT_EQ(Slot(0).Tint().a, 0.0f);
    EXPECT_FLOAT_EQ(Slot(4).Tint().a, 0.0f);
    EXPECT_FLOAT_EQ(Slot(2).Tint().a, 0.5f);
    EXPECT_FLOAT_EQ(Slot(1).Tint().a, 0.25f);
    // A slot shows the centre's team plus its distance from slot 2, round the ring of 32: 0 - 2
    // becomes 30.
    EXPECT_EQ(PictureIn(0), "Team30");
    EXPECT_EQ(PictureIn(2), "Team0");
    EXPECT_EQ(PictureIn(4), "Team2");
}

TEST_F(CarouselTest, MovesRoundTheRingOfThirtyTwo) {
    // A left move goes up by one team and a right move down by one, each wrapping at its end.
    EXPECT_EQ(carousel->MoveLeft(31), 0);
    // Puts the carousel back on team 0, so that the right move does not come in the middle of the
    // left slide.
    carousel->Show(0);
    EXPECT_EQ(carousel->MoveRight(0), 31);
}

// A second left move during a left slide returns its argument and does not lengthen the slide.
TEST_F(CarouselTest, ALeftSlideBringsTheNextTeamAndASecondLeftMoveChangesNothing) {
    EXPECT_EQ(carousel->MoveLeft(0), 1);
    Frames(8);
    EXPECT_LT(Slot(3).GetTransform().LocalPosition().x, 0.7f);
    EXPECT_LT(Slot(3).GetTransform().LocalPosition().y, 0.55f) << "towards the centre, down";
    // The return value is the argument 1, not the next team 2, so a caller that stores it keeps
    // the right number.
    EXPECT_EQ(carousel->MoveLeft(1), 1);
    engine::Time::SetScale(0.0f);
    Frames(4);
    engine::Time::SetScale(1.0f);
    // 8 + 7 = 15 moving frames, as the four paused ones do not count; the slide must still be
    // running.
    Frames(7);
    EXPECT_EQ(carousel->CurrentMoveState(), MoveState::Move_Left);
    Frames(2);  // the sixteenth step, give or take the float sums
    EXPECT_EQ(carousel->CurrentMoveState(), MoveState::Move_Stop);
    // On arrival the pictures move on by one slot while the slots themselves go back to their rest
    // places, so the centre is slot 2 again.
    EXPECT_EQ(PictureIn(2), "Team1");
    EXPECT_EQ(Slot(2).GetTransform().LocalPosition(), (engine::Vector3{0.5f, 0.45f, 2.0f})) << "back at rest";
    EXPECT_FLOAT_EQ(Slot(2).Tint().a, 0.5f);
}

// Beyond the side places the tint and the inset's size stop at 0.
TEST_F(CarouselTest, TheOuterSlotsNeverGoBelowNothing) {
    // Carried one step out, the tint would be 2 * 0.2 - 0.5 = -0.1 and the width 2 * 40 - 100 =
    // -20; both are held at 0.
    Slot(1).SetTint({0.5f, 0.5f, 0.5f, 0.2f});
    Slot(1).SetPixelInset({-20, -20, 40, 40});
    carousel->Show(0);
    EXPECT_EQ(Slot(0).Tint().a, 0.0f);
    EXPECT_EQ(Slot(0).PixelInset().width, 0.0f);
}

TEST_F(CarouselTest, ASlideThatCannotRunShowsTheNextTeamAtOnce) {
    // With speed 0 a step would never end, so the next frame has to finish it by itself.
    carousel->leftXMoveSpeed = 0.0f;
    carousel->Show(0);
    carousel->MoveRight(0);
    Frames(1);
    EXPECT_EQ(carousel->CurrentMoveState(), MoveState::Move_Stop);
    EXPECT_EQ(PictureIn(2), "Team31");
    EXPECT_FALSE(std::isnan(Slot(0).GetTransform().LocalPosition().x));
}

}  // namespace
