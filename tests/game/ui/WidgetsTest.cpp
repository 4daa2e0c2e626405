// The text and texture widgets: label fonts by screen height, the switch, the bar, the picture
// chooser and the texture fitters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/TextLabel.h"
#include "game/data/GameData.h"
#include "game/ui/framework/FontSelect.h"
#include "game/ui/framework/GUIOnOffExchange.h"
#include "game/ui/framework/GUIProgressControl.h"
#include "game/ui/framework/GUITextureGradualChange.h"
#include "game/ui/framework/GUITextureScale.h"
#include "game/ui/framework/GUITextureScaleQuare.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyText.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/game/ui/WidgetFixture.h"

namespace {

using widgettest::Built;
using widgettest::TextureAt;

// Restores the reference screen after a test that uses another.
class WidgetTest : public ShellTest {
protected:
    // Screen::width and Screen::height are static, so a size left behind would change the numbers
    // of whatever test runs next. Restoring them in the destructor covers a test that a fatal
    // assertion ended early, and a derived fixture that overrides SetUp or TearDown needs no call
    // to the base for it.
    ~WidgetTest() override {
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }
    // Call this before the widgets are created: the fitters and label fonts below take the
    // screen's size while they are being created, so a later change would not reach them.
    static void UseScreen(int width, int height) {
        engine::Screen::width = width;
        engine::Screen::height = height;
    }
};

// One screen height with the size class each of the two label components must answer for it.
struct FontClassCase {
    int height;
    int fontSelect;
    int myText;
};

class FontClassTest : public ShellTest, public ::testing::WithParamInterface<FontClassCase> {};

// The height is passed in, so the screen itself stays as it is, and neither component needs a
// label on the object to answer.
TEST_P(FontClassTest, FollowsTheScreenHeight) {
    engine::Object* label = engine::Scene::CreateObject("Label");
    EXPECT_EQ(label->Add<FontSelect>()->SizeClassFor(GetParam().height), GetParam().fontSelect);
    EXPECT_EQ(label->Add<MyText>()->SizeClassFor(GetParam().height), GetParam().myText);
}

// The heights stand in pairs on both sides of each limit. FontSelect changes class at 300, 400,
// 590 and 1001, MyText at 300, 400, 500 and 1101, so the two disagree from 500 to 589 (2 against
// 3) and from 1001 to 1100 (4 against 3).
INSTANTIATE_TEST_SUITE_P(Heights, FontClassTest,
                         ::testing::Values(FontClassCase{299, 0, 0}, FontClassCase{300, 1, 1}, FontClassCase{399, 1, 1},
                                           FontClassCase{400, 2, 2}, FontClassCase{480, 2, 2}, FontClassCase{499, 2, 2},
                                           FontClassCase{500, 2, 3}, FontClassCase{550, 2, 3}, FontClassCase{589, 2, 3},
                                           FontClassCase{590, 3, 3}, FontClassCase{1000, 3, 3}, FontClassCase{1001, 4, 3},
                                           FontClassCase{1050, 4, 3}, FontClassCase{1100, 4, 3}, FontClassCase{1101, 4, 4}),
                         [](const auto& info) { return std::to_string(info.param.height); });

// When created the label takes the font of its class, the shadow the same font with its own
// colour and the label's layout, and with the colour switch the label takes fontColor.
TEST_F(WidgetTest, ALabelTakesItsClassesFontWithItsShadowAndColour) {
    // At height 550 MyText answers class 3 where FontSelect would answer 2, so the result also
    // shows which component's limits were used.
    UseScreen(920, 550);
    engine::TextLabel* shadow = engine::Scene::CreateObject("Shadow")->Add<engine::TextLabel>();
    const engine::Color gold{1.0f, 0.8f, 0.2f, 1.0f};
    // The fields must be set before the created callbacks run, because the label takes its font
    // there. The lambda may capture by reference since Built has finished calling it when it
    // returns.
    engine::Object* object = Built([&](engine::Object& root) {
        engine::TextLabel* label = root.Add<engine::TextLabel>();
        label->SetAnchor(engine::TextAnchor::MiddleCenter);
        MyText* font = root.Add<MyText>();
        // The class is an index into this list, not the font itself: class 3 picks fonts[3], which
        // is 2. The same index picks the fourth shadow colour, the only one that differs from a
        // default colour.
        font->fonts = {0, 1, 1, 2, 3};
        font->txtShadow = shadow;
        font->shadowMats = {{}, {}, {}, {0, 0, 0, 0.5f}};
        font->isSetColor = true;
        font->fontColor = gold;
    });
    const engine::TextLabel& label = *object->Get<engine::TextLabel>();
    EXPECT_EQ(object->Get<MyText>()->TextSize(), 3);
    EXPECT_EQ(label.SizeClass(), 2);
    EXPECT_EQ(label.Colour(), gold);
    EXPECT_EQ(shadow->SizeClass(), 2);
    EXPECT_EQ(shadow->Colour(), (engine::Color{0, 0, 0, 0.5f}));
    // The shadow's own anchor was never set, so MiddleCenter can only have come from the label.
    EXPECT_EQ(shadow->Anchor(), engine::TextAnchor::MiddleCenter);
    // Text has to go through the component to reach both labels.
    object->Get<MyText>()->setText("Hello");
    EXPECT_EQ(shadow->Text(), "Hello");
}

// With isExtend the list of heights decides; a class beyond the fonts there are takes the last.
TEST_F(WidgetTest, TheExtendedHeightListChoosesTheFirstHeightAbove) {
    // 900 lies above both heights in the list, which gives class 2, one more than the last index
    // of the two fonts.
    UseScreen(1600, 900);
    engine::Object* object = Built([](engine::Object& root) {
        root.Add<engine::TextLabel>();
        FontSelect* font = root.Add<FontSelect>();
        font->isExtend = true;
        font->heightList = {360, 720};
        font->fonts = {1, 3};
    });
    FontSelect& font = *object->Get<FontSelect>();
    // The comparison is strict: 359 is below 360 and gives index 0, while 360 itself is not and
    // moves on to 720, index 1.
    EXPECT_EQ(font.SizeClassFor(359), 0);
    EXPECT_EQ(font.SizeClassFor(360), 1);
    EXPECT_EQ(font.TextSize(), 1) << "class 2 kept within the two fonts";
    // The kept class 1 picks fonts[1], which is 3.
    EXPECT_EQ(object->Get<engine::TextLabel>()->SizeClass(), 3);
}

// The setting is the progress in percent, truncated once a hundredth is added.
struct ProgressCase {
    // Show takes percent but AddProgress takes a fraction of the whole bar, so a move of 0.1 is
    // ten percent.
    float shownAt;  // percent
    std::vector<float> moves;
    int stored;
};

class ProgressTest : public ShellTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, StoresTheMenuMusicSetting) {
    // The start width of 10 is arbitrary, as the control must replace it. The height of 16 must
    // survive.
    engine::ScreenTexture& bar = TextureAt("Bar", {0.3f, 0.5f, 1.0f}, {0, -8, 10, 16});
    GUIProgressControl* control = bar.Owner().Add<GUIProgressControl>();
    control->guiProgress = &bar;
    // The offsets are viewport fractions: 0.75 - 0.25 is half of the 800 pixel screen, so a full
    // bar is 400 pixels wide and one at 23 % is 92.
    control->minXOffset = 0.25f;
    control->maxXOffset = 0.75f;
    control->Show(GetParam().shownAt);
    for (const float move : GetParam().moves) control->AddProgress(move);
    EXPECT_EQ(GameData::ReadSettingMenuMusic(), GetParam().stored);
    EXPECT_NEAR(bar.PixelInset().width, 400.0f * control->CurrentProgress(), 1e-3f) << "half the screen is the whole bar";
    EXPECT_EQ(bar.PixelInset().height, 16.0f);
}

// 95 + 10 stops at 100 and 5 - 10 at 0. 11 - 10 can come out just under 1 in floating point, and
// without the added hundredth truncation would store 0. The last case adds two moves up: 3 + 10 +
// 10 is 23.
INSTANTIATE_TEST_SUITE_P(Moves, ProgressTest,
                         ::testing::Values(ProgressCase{95.0f, {0.1f}, 100}, ProgressCase{5.0f, {-0.1f}, 0},
                                           ProgressCase{33.3f, {0.0f}, 33}, ProgressCase{11.0f, {-0.1f}, 1},
                                           ProgressCase{3.0f, {0.1f, 0.1f}, 23}));

// A square keeps its sides equal, taking them from the ratio it is told.
TEST_F(WidgetTest, ASquareTakesItsSideFromTheChosenRatio) {
    // Against 800 x 480 this screen is 1.6 times as wide and 1.5 times as high, so the two ratios
    // give different sides.
    UseScreen(1280, 720);
    // Each call builds a new object, so the second square starts again from 96 pixels and not from
    // the first one's result.
    const auto square = [](WidthOrHeightRadio ratio) {
        return Built([ratio](engine::Object& root) {
                   root.Add<engine::ScreenTexture>()->SetPixelInset({-48, -48, 96, 96});
                   root.Add<GUITextureScaleQuare>()->currentRadio = ratio;
               })->Get<engine::ScreenTexture>()->PixelInset();
    };
    // Only the side follows the chosen ratio: 96 * 1.5 is 144 and 96 * 1.6 is 153.6. The offsets
    // keep their own axes in both cases, -48 * 1.6 across and -48 * 1.5 up.
    EXPECT_EQ(square(WidthOrHeightRadio::height), (engine::Rect{-76.8f, -72.0f, 144.0f, 144.0f}));
    EXPECT_EQ(square(WidthOrHeightRadio::width), (engine::Rect{-76.8f, -72.0f, 153.6f, 153.6f}));
}

TEST_F(WidgetTest, AFittedTextureKnowsItsHalfSizeAndCentre) {
    // Exactly twice the reference screen on both axes, so a second fitting would show as another
    // doubling.
    UseScreen(1600, 960);
    engine::ScreenTexture& texture = TextureAt("Label", {0.5f, 0.25f, 1.0f}, {-40, 0, 80, 24});
    GUITextureScale* fit = texture.Owner().Add<GUITextureScale>();
    EXPECT_EQ(texture.PixelInset(), (engine::Rect{-80, 0, 160, 48})) << "fitted once when created";
    // Half sizes are viewport fractions: 80 of 1600 pixels is 0.05 and 24 of 960 is 0.025.
    EXPECT_EQ(fit->GetHalfWidthAndHeight(), (engine::Vector3{0.05f, 0.025f, 0.0f}));
    EXPECT_EQ(texture.PixelInset().width, 160.0f) << "not fitted again";
    // The centre is the position plus the inset's own middle: x is 0.5 + (-80 + 80) / 1600, y is
    // 0.25 + 24 / 960 = 0.275, and z is carried over.
    EXPECT_EQ(fit->getCenterPos(), (engine::Vector3{0.5f, 0.275f, 1.0f}));
    // The factors apply to the fitted inset, not the one first set: 160 * 0.5 is 80 and 48 * 2 is
    // 96.
    fit->scaleImg(0.5f, 2.0f);
    EXPECT_EQ(texture.PixelInset(), (engine::Rect{-40, 0, 80, 96}));
}

// The switch snaps in the match scene and slides in the menus, its texts changing on arrival.
TEST_F(WidgetTest, TheSwitchSnapsInTheMatchAndSlidesInTheMenus) {
    engine::ScreenTexture& on = TextureAt("On", {0.5f, 0.5f, 1.0f}, {});
    engine::ScreenTexture& off = TextureAt("Off", {0.5f, 0.5f, 1.0f}, {});
    // The knob starts at 0, outside its travel of 0.4 to 0.6, so Show has to place it.
    engine::ScreenTexture& knob = TextureAt("Knob", {0.0f, 0.5f, 2.0f}, {});
    GUIOnOffExchange* toggle = engine::Scene::CreateObject("Switch")->Add<GUIOnOffExchange>();
    toggle->guiOnText = &on;
    toggle->guiOffText = &off;
    toggle->guiButton = &knob;
    toggle->MinX = 0.4f;
    toggle->MaxX = 0.6f;
    toggle->moveSpeed = 0.8f;  // a quarter of a second end to end
    toggle->Show(false);
    EXPECT_EQ(knob.GetTransform().LocalPosition().x, 0.4f);
    EXPECT_FALSE(on.Owner().ActiveSelf());

    // The scene is read from this static at the moment of the exchange, so it must be set before
    // each call.
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    EXPECT_TRUE(toggle->ExchangeOnOff());
    EXPECT_EQ(knob.GetTransform().LocalPosition().x, 0.6f) << "snapped";
    EXPECT_TRUE(on.Owner().ActiveSelf());

    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    // The answer is the new state at once, although the knob has not moved yet.
    EXPECT_FALSE(toggle->ExchangeOnOff());
    EXPECT_TRUE(on.Owner().ActiveSelf()) << "the texts wait for the knob";
    // Eight frames cover half of the 0.2 travel: 0.1 at a speed of 0.8 takes an eighth of a
    // second.
    Frames(8);
    EXPECT_NEAR(knob.GetTransform().LocalPosition().x, 0.5f, 1e-5f);
    // Eight more frames would reach the end up to rounding, and the ninth makes the arrival
    // certain. The exact comparison needs the knob set on MinX, not left near it by the sum of its
    // steps.
    Frames(9);
    EXPECT_EQ(knob.GetTransform().LocalPosition().x, 0.4f) << "arrived";
    EXPECT_TRUE(off.Owner().ActiveSelf());
    EXPECT_FALSE(on.Owner().ActiveSelf());
    EXPECT_EQ(toggle->MoveState(), ButtonMoveState::MoveStop);
}

class PictureChooserTest : public WidgetTest {
protected:
    // The order in which the pictures are pushed is the index that Show, ChangeLeft and
    // ChangeRight use.
    void SetUp() override {
        chooser = engine::Scene::CreateObject("Chooser")->Add<GUITextureGradualChange>();
        for (const char* name : {"Picture0", "Picture1", "Picture2"})
            chooser->guiTextureArray.push_back(&TextureAt(name, {0.5f, 0.5f, 1.0f}, {-10, -10, 20, 20}));
    }
    engine::ScreenTexture& Picture(int index) { return *chooser->guiTextureArray[static_cast<size_t>(index)]; }
    // A picture without a clip component counts as not fading, so this can be asked before any
    // change was made.
    bool Fading(int index) {
        const ScreenTextureClips* clips = Picture(index).Owner().Get<ScreenTextureClips>();
        return clips != nullptr && clips->Clips().IsPlaying();
    }

    // Owned by its scene object; the fixture only points to it.
    GUITextureGradualChange* chooser = nullptr;
};

TEST_F(PictureChooserTest, StopsAtTheEndsUnlessItWrapsAround) {
    chooser->Show(0);
    EXPECT_TRUE(Picture(0).Owner().ActiveSelf());
    EXPECT_FALSE(Picture(1).Owner().ActiveSelf());
    EXPECT_EQ(Picture(1).Tint().a, 0.0f);
    // Without wrapping, a step past the end answers the index it already has and leaves the
    // picture alone.
    EXPECT_EQ(chooser->ChangeLeft(), 0);
    EXPECT_FALSE(Fading(0)) << "no clip at the end";
    chooser->isRecyling = true;
    // With wrapping, one step left of 0 is the last index, 2. The outgoing and the incoming
    // picture fade together, so both must be playing.
    EXPECT_EQ(chooser->ChangeLeft(), 2);
    EXPECT_TRUE(Fading(0));
    EXPECT_TRUE(Fading(2));
    EXPECT_TRUE(Picture(2).Owner().ActiveSelf());
    Frames(32);
    // A shown picture ends at an alpha of 0.5, not 1.
    EXPECT_FLOAT_EQ(Picture(2).Tint().a, 0.5f) << "faded in";
    EXPECT_FLOAT_EQ(Picture(0).Tint().a, 0.0f) << "faded out";
    // Wrapping works the other way too: right of 2 is 0.
    EXPECT_EQ(chooser->ChangeRight(), 0);
}

TEST_F(PictureChooserTest, AnIndexOutsideHidesEveryPicture) {
    // 3 is the first index past the three pictures.
    chooser->Show(3);
    for (int index = 0; index < 3; ++index) EXPECT_FALSE(Picture(index).Owner().ActiveSelf()) << index;
}

}  // namespace
