// The touch button: its single-touch, two-touch and mouse rules, its hit test, its looks, its
// delayed click message and its press sound.
#include "game/ui/framework/MyButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationComponent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputFrame.h"
#include "engine/render/Camera.h"
#include "game/data/GameData.h"
#include "game/match/presentation/FootballAudioControl.h"
#include "game/ui/framework/GameLoadingControl.h"
#include "game/ui/framework/MyButtonContainer.h"
#include "game/ui/framework/ScreenTextureClips.h"
#include "game/ui/framework/UISceneAudioControl.h"
#include "game/ui/host/AndroidZandorInteract.h"
#include "tests/game/ui/ShellFixture.h"
#include "tests/game/ui/WidgetFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using P = TouchPhase;

// Feeds scripted touches and mouse samples to a MyButton, one input frame per engine frame, and
// reads back three things: isTouchEnter, the press being held; isClick, which stays set until
// someone clears it; and buttonState, which can go back to Normal while the press is still held.
// Further fixtures add a receiver for the delayed click message and sources for the press sound.
// Since a sample lasts one frame, a click takes at least two calls, a Began and an Ended. The
// points assume a screen of 800 × 480.
constexpr Vector2 kInside{400.0f, 240.0f};
constexpr Vector2 kOutside{100.0f, 100.0f};
// Also on the button, which spans 350 to 450 by 215 to 265, but apart from kInside so that two
// fingers never share a point.
constexpr Vector2 kOtherInside{360.0f, 220.0f};

// Counts the click messages of the button named "bt_Test".
class Receiver : public engine::Component {
public:
    int clicks = 0;

protected:
    void OnCreated() override {
        // The message name is the button's object name followed by "OnClicked", so only a button
        // left with the default name of Button() reaches this counter.
        AddMessageHandler("bt_TestOnClicked", [this](const engine::MessageArg&) { ++clicks; });
    }
};

// Equal to within less than one step of an 8-bit channel, since the tints pass through Color32 and
// lose precision there.
bool Near(const engine::Color& a, const engine::Color& b) {
    constexpr float kByte = 1.0f / 255.0f;
    return std::abs(a.r - b.r) < kByte && std::abs(a.g - b.g) < kByte && std::abs(a.b - b.b) < kByte &&
           std::abs(a.a - b.a) < kByte;
}

class ButtonTest : public ShellTest {
protected:
    // 100 × 50 pixels in the middle of the screen: (350, 215) to (450, 265).
    MyButton& Button(const std::string& name = "bt_Test") {
        widgettest::TextureAt(name, {0.5f, 0.5f, 1.0f}, {-50.0f, -25.0f, 100.0f, 50.0f});
        // The object is found again by its name, so a test with several buttons gives each its
        // own.
        return *engine::Scene::Find(name)->Add<MyButton>();
    }
    void Touch(P phase, Vector2 at) {
        // Finger 0 exists for this one frame only. Frames run afterwards without a new push have
        // no touch.
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, phase, at));
        Frames(1);
    }
    void Touches(P phase1, Vector2 at1, P phase2, Vector2 at2) {
        // Both fingers arrive in the same frame, finger 0 first; the two-finger rules depend on
        // that order.
        backend.ScriptedInput().Push(engine::InputFrame().AddTouch(0, phase1, at1).AddTouch(1, phase2, at2));
        Frames(1);
    }
    // Looks at the state alone. After a slide off the button this is false while isTouchEnter is
    // still true.
    static bool Pressed(const MyButton& button) { return button.buttonState == ButtonState::Actived; }
};

TEST_F(ButtonTest, ATouchSlidOnFromOutsideNeitherPressesNorClicks) {
    MyButton& button = Button();
    Touch(P::Began, kOutside);
    // A press can begin only with a Began on the button, so moving on starts nothing and the lift
    // has no press to turn into a click.
    Touch(P::Moved, kInside);
    EXPECT_FALSE(Pressed(button));
    Touch(P::Ended, kInside);
    EXPECT_FALSE(button.isClick);
}

// Sliding off shows the released look but keeps the press, which clicks once back on.
TEST_F(ButtonTest, APressSlidOffAndBackClicksOnceWithTheReleasedLookFromTheSlideOff) {
    MyButton& button = Button();
    Touch(P::Began, kInside);
    EXPECT_TRUE(Pressed(button));
    EXPECT_TRUE(button.isTouchEnter);
    Touch(P::Moved, kOutside);
    EXPECT_EQ(button.buttonState, ButtonState::Normal);
    EXPECT_TRUE(button.isTouchEnter);
    // Coming back on does not restore the pressed look, yet the kept isTouchEnter still lets the
    // lift click. The mouse differs: in TV mode it brings the look back.
    Touch(P::Stationary, kInside);
    EXPECT_EQ(button.buttonState, ButtonState::Normal) << "the look stays released";
    Touch(P::Ended, kInside);
    EXPECT_TRUE(button.isClick);
    EXPECT_FALSE(button.isTouchEnter);
    // Cleared by hand, as a screen does after taking the click. The empty frames then show that
    // the lift is not handled twice.
    button.isClick = false;
    Frames(3);
    EXPECT_FALSE(button.isClick) << "the last sample is gone: one click";
}

// This holds for a single touch. With two fingers a Canceled phase is ignored and the press stays,
// as the two-finger rows show.
TEST_F(ButtonTest, ACancelledTouchEndsThePressLikeALift) {
    MyButton& button = Button();
    Touch(P::Began, kInside);
    Touch(P::Canceled, kInside);
    EXPECT_TRUE(button.isClick);
    EXPECT_EQ(button.buttonState, ButtonState::Normal);
}

TEST_F(ButtonTest, TheEdgesHitAndRenderCamsViewportClipsTheTexture) {
    MyButton& button = Button();
    // All four borders belong to the button: x 350 and 450, y 215 and 265. Half a pixel further
    // left is a miss.
    for (const Vector2 edge : {Vector2{350, 240}, Vector2{450, 240}, Vector2{400, 215}, Vector2{400, 265}})
        EXPECT_TRUE(button.IsPosIn(edge)) << edge;
    EXPECT_FALSE(button.IsPosIn({349.5f, 240.0f}));

    // The right half of the screen; the texture stands on its left edge, half outside it.
    engine::Camera* camera = engine::Scene::CreateObject("Camera")->Add<engine::Camera>();
    camera->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
    // The position now counts within the camera's viewport, x 400 to 800. At 0 the centre falls on
    // x 400 and the texture spans 350 to 450, so 420 hits both, while 380 hits the texture only.
    button.GetTransform().SetLocalPosition({0.0f, 0.5f, 1.0f});
    button.renderCam = camera;
    EXPECT_TRUE(button.IsPosIn({420.0f, 240.0f}));
    EXPECT_TRUE(button.IsPosIn({400.0f, 240.0f})) << "the viewport's edge";
    EXPECT_FALSE(button.IsPosIn({380.0f, 240.0f})) << "on the texture, outside the viewport";
}

TEST_F(ButtonTest, ADisabledButtonTakesNoInputAndKeepsItsClick) {
    MyButton& button = Button();
    button.isClick = true;
    // Writing the field stops the input but leaves isClick as it was. Going through
    // SetState(Disable) also clears it.
    button.buttonState = ButtonState::Disable;
    Touch(P::Began, kInside);
    Touch(P::Ended, kInside);
    EXPECT_FALSE(Pressed(button));
    EXPECT_TRUE(button.isClick) << "only the screen clears it";
    button.SetState(ButtonState::Normal);
    button.isClick = true;
    button.SetState(ButtonState::Disable);
    EXPECT_FALSE(button.isClick) << "SetState(Disable) clears it";
}

// Writing the state keeps the look: a button switched off while pressed stays pressed-looking.
TEST_F(ButtonTest, WritingTheStateKeepsTheLook) {
    MyButton& button = Button();
    button.buttonActivedType = ButtonActivedType::ChangeColor;
    Touch(P::Began, kInside);
    const engine::Color pressed = button.Owner().Get<engine::ScreenTexture>()->Tint();
    button.buttonState = ButtonState::Disable;
    // The disabled button never sees this lift, so the press is not ended and isTouchEnter is
    // still true at the end of the test.
    Touch(P::Ended, kInside);
    button.buttonState = ButtonState::Normal;
    EXPECT_EQ(button.Owner().Get<engine::ScreenTexture>()->Tint(), pressed);
    EXPECT_TRUE(button.isTouchEnter);
}

// A second finger on a button without isTwoTouch stops it: a lift in such a frame is lost, and
// the finger left is the single touch from then on.
TEST_F(ButtonTest, WithoutTwoTouchASecondFingerStopsTheButtonAndALiftThenIsLost) {
    MyButton& button = Button();
    Touch(P::Began, kInside);
    // Finger 0 lifts on the button, but the frame holds two touches and is skipped whole, so
    // neither the click nor the released look happens.
    Touches(P::Ended, kInside, P::Began, kOutside);
    EXPECT_FALSE(button.isClick);
    EXPECT_TRUE(Pressed(button)) << "nothing was processed";
    // One touch again, held outside: it counts as a slide off, which drops the look and keeps the
    // press. That is why the later lift on the button clicks, although this finger never began
    // there.
    Touch(P::Stationary, kOutside);
    EXPECT_EQ(button.buttonState, ButtonState::Normal);
    Touch(P::Ended, kInside);
    EXPECT_TRUE(button.isClick) << "the kept press ends on the button";
}

// The two-finger table, in both columns: held = moved or stationary.
struct TwoTouchCase {
    // Becomes the end of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    // Sets both the pressed state and isTouchEnter before the two touches arrive.
    bool pressedBefore;
    P phase1;
    bool inside1;
    P phase2;
    bool inside2;
    bool pressedAfter;      // isTouchEnter afterwards
    ButtonState stateAfter;
    bool clicked;
};

// ButtonTest takes no parameter, so the parameter interface is mixed in here and the plain tests
// stay plain.
class TwoTouchTest : public ButtonTest, public ::testing::WithParamInterface<TwoTouchCase> {};

TEST_P(TwoTouchTest, FollowsItsRow) {
    const TwoTouchCase& c = GetParam();
    MyButton& button = Button();
    button.isTwoTouch = true;
    if (c.pressedBefore) {
        // The press is set up directly rather than by a touch. SetState gives the look, and
        // isTouchEnter has to be written beside it for the press to count as held.
        button.SetState(ButtonState::Actived);
        button.isTouchEnter = true;
    }
    Touches(c.phase1, c.inside1 ? kInside : kOutside, c.phase2, c.inside2 ? kOtherInside : kOutside);
    EXPECT_EQ(button.isTouchEnter, c.pressedAfter);
    EXPECT_EQ(button.buttonState, c.stateAfter);
    EXPECT_EQ(button.isClick, c.clicked);
}

constexpr ButtonState N = ButtonState::Normal;
constexpr ButtonState A = ButtonState::Actived;

// While pressed, a finger lifted on the button clicks; failing that, a held finger on it keeps the
// press, and otherwise the press drops. A Began beside a held or lifted finger does not save it:
// HeldBeganFirstOutsideDrops has the new finger inside and still drops. Ended then Began is the
// odd order out: with the lift outside and the new finger inside, the look is released but the
// press stays. While released, only a Began on the button has an effect, and it presses even if
// the other finger lifts in that frame.
INSTANTIATE_TEST_SUITE_P(
    Rows, TwoTouchTest,
    ::testing::Values(
        // While pressed.
        TwoTouchCase{"HeldHeldBothOutsideDrops", true, P::Moved, false, P::Stationary, false, false, N, false},
        TwoTouchCase{"HeldHeldOneInsideKeeps", true, P::Moved, false, P::Moved, true, true, A, false},
        TwoTouchCase{"HeldEndedSecondInsideClicks", true, P::Moved, false, P::Ended, true, false, N, true},
        TwoTouchCase{"HeldEndedFirstInsideKeeps", true, P::Moved, true, P::Ended, false, true, A, false},
        TwoTouchCase{"HeldEndedBothOutsideDrops", true, P::Moved, false, P::Ended, false, false, N, false},
        TwoTouchCase{"EndedHeldFirstInsideClicks", true, P::Ended, true, P::Moved, false, false, N, true},
        TwoTouchCase{"EndedHeldSecondInsideKeeps", true, P::Ended, false, P::Moved, true, true, A, false},
        TwoTouchCase{"EndedHeldBothOutsideDrops", true, P::Ended, false, P::Moved, false, false, N, false},
        TwoTouchCase{"HeldBeganFirstInsideKeeps", true, P::Moved, true, P::Began, false, true, A, false},
        TwoTouchCase{"HeldBeganFirstOutsideDrops", true, P::Moved, false, P::Began, true, false, N, false},
        TwoTouchCase{"BeganHeldSecondInsideKeeps", true, P::Began, false, P::Moved, true, true, A, false},
        TwoTouchCase{"BeganHeldSecondOutsideDrops", true, P::Began, true, P::Moved, false, false, N, false},
        TwoTouchCase{"EndedEndedEitherInsideClicks", true, P::Ended, false, P::Ended, true, false, N, true},
        TwoTouchCase{"EndedEndedBothOutsideDrops", true, P::Ended, false, P::Ended, false, false, N, false},
        TwoTouchCase{"BeganEndedSecondInsideClicks", true, P::Began, false, P::Ended, true, false, N, true},
        TwoTouchCase{"BeganEndedSecondOutsideDrops", true, P::Began, true, P::Ended, false, false, N, false},
        TwoTouchCase{"EndedBeganFirstInsideClicks", true, P::Ended, true, P::Began, false, false, N, true},
        TwoTouchCase{"EndedBeganFirstOutsideReleasesTheLookOnly", true, P::Ended, false, P::Began, true, true, N, false},
        TwoTouchCase{"BeganBeganPresses", true, P::Began, false, P::Began, true, true, A, false},
        TwoTouchCase{"ACancelledTouchDoesNothing", true, P::Canceled, false, P::Ended, false, true, A, false},
        // While released.
        TwoTouchCase{"ReleasedHeldHeldNothing", false, P::Moved, true, P::Moved, true, false, N, false},
        TwoTouchCase{"ReleasedHeldEndedNothing", false, P::Moved, true, P::Ended, true, false, N, false},
        TwoTouchCase{"ReleasedEndedHeldNothing", false, P::Ended, true, P::Stationary, true, false, N, false},
        TwoTouchCase{"ReleasedHeldBeganSecondInsidePresses", false, P::Moved, false, P::Began, true, true, A, false},
        TwoTouchCase{"ReleasedHeldBeganSecondOutsideNothing", false, P::Moved, true, P::Began, false, false, N, false},
        TwoTouchCase{"ReleasedBeganHeldFirstInsidePresses", false, P::Began, true, P::Moved, false, true, A, false},
        TwoTouchCase{"ReleasedEndedEndedNothing", false, P::Ended, true, P::Ended, true, false, N, false},
        TwoTouchCase{"ReleasedBeganEndedFirstInsidePresses", false, P::Began, true, P::Ended, true, true, A, false},
        TwoTouchCase{"ReleasedEndedBeganSecondInsidePresses", false, P::Ended, true, P::Began, true, true, A, false},
        TwoTouchCase{"ReleasedBeganBeganSecondInsidePresses", false, P::Began, false, P::Began, true, true, A, false},
        TwoTouchCase{"ReleasedCancelledNothing", false, P::Began, true, P::Canceled, true, false, N, false}),
    [](const auto& info) { return std::string(info.param.name); });

// TV mode: the left mouse button presses and clicks, with no message and no sound.
TEST_F(ButtonTest, InTvModeTheMouseClicksWithoutMessageOrSound) {
    AndroidZandorInteract::IsTVModeGame = true;
    MyButton& button = Button();
    Receiver* receiver = engine::Scene::CreateObject("Receiver")->Add<Receiver>();
    button.receiveMessage = &receiver->Owner();
    // One call is one frame. Passing held as false after a held frame is the release, at the given
    // position.
    const auto mouse = [this](Vector2 at, bool held) {
        engine::InputFrame frame;
        frame.mousePosition = at;
        if (held) frame.HoldMouseButton(0);
        backend.ScriptedInput().Push(frame);
        Frames(1);
    };
    mouse(kOutside, true);
    EXPECT_FALSE(Pressed(button)) << "went down outside";
    // Ends the first hold, so that the next one counts as going down on the button and not as
    // dragged onto it.
    mouse(kOutside, false);
    mouse(kInside, true);
    EXPECT_TRUE(Pressed(button));
    mouse(kOutside, true);
    EXPECT_EQ(button.buttonState, ButtonState::Normal) << "held off the button";
    mouse(kInside, true);
    EXPECT_TRUE(Pressed(button)) << "held back on it";
    mouse(kInside, false);
    EXPECT_TRUE(button.isClick);
    EXPECT_FALSE(button.isTouchEnter);
    // 20 frames of 1/64 s are 0.31 s, well past the tenth of a second a click message waits, so a
    // count of 0 means that none was sent.
    Frames(20);
    EXPECT_EQ(receiver->clicks, 0);
    button.isClick = false;
    Touch(P::Began, kInside);
    Touch(P::Ended, kInside);
    EXPECT_FALSE(button.isClick) << "touches are not read";
}

// Each look of each type, pressed, released and disabled. The released look restores the
// picture, the scale, the tint and the inset the button had at its start.
TEST_F(ButtonTest, EachTypeShowsItsThreeLooks) {
    const engine::TexturePtr pressedPicture = widgettest::Picture("pressed");
    // The tint expected of ChangeColor both when pressed and when disabled; the helper below uses
    // it for the two looks alike.
    const Color32 pressedTint{64, 64, 64, 128};
    struct Look {
        engine::TexturePtr picture;
        engine::Vector3 scale;
        engine::Color tint;
    };
    struct LookCase {
        ButtonActivedType type;
        bool pressedPicture, pressedScale, pressedTint;  // what the pressed look changes
        bool disabledPicture, disabledTint;              // and the disabled look
    };
    // The last three types expect no change because nothing is attached for them to act on: no
    // animation, no hooks and no MainGUITexture. The next test attaches those.
    const LookCase cases[] = {
        {ButtonActivedType::None, false, false, false, false, false},
        {ButtonActivedType::ChangeScale, false, true, false, false, false},
        {ButtonActivedType::ChangeColor, false, false, true, false, true},
        {ButtonActivedType::ChangeTexture, true, false, false, false, false},
        {ButtonActivedType::Animated, false, false, false, false, false},
        {ButtonActivedType::Extend, false, false, false, false, false},
        {ButtonActivedType::ChangeMainGUITexture, false, false, false, false, false},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        MyButton& button = Button("bt_" + std::to_string(static_cast<int>(c.type)));
        button.buttonActivedType = c.type;
        // Given to every type, so that the rows prove that only ChangeTexture makes use of it.
        button.activatedTexture = pressedPicture;
        engine::ScreenTexture& texture = *button.Owner().Get<engine::ScreenTexture>();
        // Taken before the first SetState; afterwards the texture may already show another look.
        const Look released{texture.Texture(), button.GetTransform().LocalScale(), texture.Tint()};
        const auto looks = [&](bool picture, bool scale, bool tint) {
            EXPECT_EQ(texture.Texture(), picture ? pressedPicture : released.picture);
            // The pressed scale is -0.02 in x and y with z left at 1. It is a fixed value and does
            // not build up over repeated presses.
            EXPECT_EQ(button.GetTransform().LocalScale(), scale ? engine::Vector3(-0.02f, -0.02f, 1.0f) : released.scale);
            EXPECT_TRUE(Near(texture.Tint(), tint ? pressedTint.ToTint() : released.tint)) << texture.Tint();
        };
        button.SetState(ButtonState::Actived);
        looks(c.pressedPicture, c.pressedScale, c.pressedTint);
        // Going through Normal first proves that the pressed look is fully undone, and the
        // disabled look then starts from a restored button.
        button.SetState(ButtonState::Normal);
        looks(false, false, false);
        button.SetState(ButtonState::Disable);
        looks(c.disabledPicture, false, c.disabledTint);
    }
}

TEST_F(ButtonTest, TheOtherTypesActThroughTheirAnimationHooksAndMainTexture) {
    MyButton& animated = Button("bt_Animated");
    animated.buttonActivedType = ButtonActivedType::Animated;
    auto* animation = animated.Owner().Add<engine::animation::AnimationComponent>();
    animation->AddClipSet(ScreenTextureClips::kScreenClips);
    animated.SetState(ButtonState::Actived);
    EXPECT_TRUE(animation->Clips().IsPlaying());
    animated.SetState(ButtonState::Normal);
    // The released state stops the clip that the pressed state started.
    EXPECT_FALSE(animation->Clips().IsPlaying());

    MyButton& extended = Button("bt_Extend");
    extended.buttonActivedType = ButtonActivedType::Extend;
    std::string calls;
    // Each hook receives the button's own id. Collecting the calls in one string checks their
    // order as well as their number.
    extended.activedMethod = [&](int id) { calls += "pressed" + std::to_string(id) + " "; };
    extended.normalMethod = [&](int id) { calls += "released" + std::to_string(id) + " "; };
    extended.disableMethod = [&](int id) { calls += "disabled" + std::to_string(id); };
    extended.SetState(ButtonState::Actived);
    extended.SetState(ButtonState::Normal);
    extended.SetState(ButtonState::Disable);
    const std::string id = std::to_string(extended.id);
    EXPECT_EQ(calls, "pressed" + id + " released" + id + " disabled" + id);
    // Holds because no other button is created between these two.
    EXPECT_EQ(extended.id, animated.id + 1) << "ids count up";

    MyButton& withMain = Button("bt_Main");
    engine::ScreenTexture& mark = widgettest::TextureAt("Mark", {0.6f, 0.5f, 2.0f}, {-10, -10, 20, 20});
    withMain.buttonActivedType = ButtonActivedType::ChangeMainGUITexture;
    // The look acts on this other object and not on the button: the checks read the mark's scale,
    // -0.02 when pressed and 0 when released.
    withMain.MainGUITexture = &mark.Owner();
    withMain.SetState(ButtonState::Actived);
    EXPECT_EQ(mark.GetTransform().LocalScale(), engine::Vector3(-0.02f, -0.02f, 1.0f));
    withMain.SetState(ButtonState::Normal);
    EXPECT_EQ(mark.GetTransform().LocalScale(), engine::Vector3(0.0f, 0.0f, 1.0f));
}

// A container hooks itself into its button's Extend looks and shades its children with them.
TEST_F(ButtonTest, AContainerDrivesItsChildrenByItsButtonsLooks) {
    MyButton& button = Button();
    button.buttonActivedType = ButtonActivedType::Extend;
    engine::Object* group = engine::Scene::CreateObject("Group");
    engine::ScreenTexture& child = widgettest::TextureAt("Child", {0.5f, 0.5f, 2.0f}, {-5, -5, 10, 10}, group);
    MyButtonContainer* container = group->Add<MyButtonContainer>();
    // The button and the look type are set before the first frame, in which the container gathers
    // its children and hooks into the button.
    container->btMain = &button;
    container->activedType = ButtonActivedType::ChangeColor;
    Frames(1);
    ASSERT_EQ(container->childrenObject.size(), 1u);
    button.SetState(ButtonState::Actived);
    // The colours come from the button, not from the container, so a change to the button's
    // colours shows on the children.
    EXPECT_EQ(child.Tint(), button.activedColor.ToTint());
    button.SetState(ButtonState::Normal);
    EXPECT_EQ(child.Tint(), button.normalColor.ToTint());
    // A click set on the container lands in the button's own isClick.
    container->SetIsClick(true);
    EXPECT_TRUE(button.isClick);
}

// The texture's own tint becomes the released tint, as 8 bits; 128 draws as authored.
TEST_F(ButtonTest, TheReleasedTintIsTheTexturesAsEightBits) {
    MyButton& button = Button();
    EXPECT_EQ(button.normalColor, (Color32{128, 128, 128, 128}));
    // The tolerance leaves room for 128 / 255, which is 0.50196 and so 0.00196 away from one half.
    EXPECT_NEAR(button.normalColor.ToTint().r, 0.5f, 0.002f);
}

class ClickMessageTest : public ButtonTest {
protected:
    void SetUp() override {
        button = &Button();
        receiver = engine::Scene::CreateObject("Receiver")->Add<Receiver>();
        // The message goes to this object. The button keeps its default name, which the receiver's
        // handler is registered for.
        button->receiveMessage = &receiver->Owner();
    }
    // Two frames, the lift in the second, so Frames calls made after it count the delay from the
    // click itself.
    void Click() {
        Touch(P::Began, kInside);
        Touch(P::Ended, kInside);
    }

    MyButton* button = nullptr;
    Receiver* receiver = nullptr;
};

// Frames of 1/64 s: 6 frames are 0.094 s, 7 are 0.109 s.
TEST_F(ClickMessageTest, GoesOutAfterATenthOfGameTime) {
    Click();
    // Both sides of the limit are checked: 6 frames fall short of 0.1 s and the seventh passes it.
    Frames(6);
    EXPECT_EQ(receiver->clicks, 0);
    Frames(1);
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(ClickMessageTest, GoesOutAtOnceBelowATimeScaleOfOneHundredth) {
    // At this scale a tenth of a second of game time would take 20 s, or 1280 frames, so the
    // message is sent in the frame of the lift without waiting.
    engine::Time::SetScale(0.005f);
    Click();
    EXPECT_EQ(receiver->clicks, 1);
}

TEST_F(ClickMessageTest, NeverGoesOutOnceTheButtonIsDestroyed) {
    Click();
    // Destroyed while the message is still waiting. The receiver lives on, so a count of 0 shows
    // that the message went with the button.
    engine::Scene::Destroy(&button->Owner());
    Frames(20);
    EXPECT_EQ(receiver->clicks, 0);
}

TEST_F(ClickMessageTest, IsCancelledByHidingTheButton) {
    Click();
    // The button still exists here, unlike in the test above; hiding it is enough to drop the
    // waiting message.
    button->Hide();
    Frames(20);
    EXPECT_EQ(receiver->clicks, 0);
}

// The press sound comes from the current scene's sounds: the menus' for the four sounds, the
// match's for the menu and back clicks; a sound still playing is not started again.
class ButtonSoundTest : public ButtonTest {
protected:
    static constexpr int kSampleRate = 1000;

    engine::AudioSource* Source(const char* name, float seconds) {
        // Every source sits on the one sounds object, next to the audio control that a test adds.
        engine::AudioSource* source = sounds->Add<engine::AudioSource>();
        // At 1000 samples a second a clip of 1.0 s has 1000 samples and lasts 64 frames, longer
        // than the few frames a test runs before it looks.
        const auto samples = static_cast<size_t>(seconds * kSampleRate);
        source->SetClip(std::make_shared<const engine::AudioClip>(engine::AudioClip{name, kSampleRate, std::vector<float>(samples, 0.1f)}));
        return source;
    }

    // Created while the fixture is constructed, after its ShellTest base and before the test body,
    // so Source can rely on it.
    engine::Object* sounds = engine::Scene::CreateObject("Sounds");
};

TEST_F(ButtonSoundTest, TheMenusPlayTheButtonsSoundOnceWhileItLasts) {
    UISceneAudioControl* audio = sounds->Add<UISceneAudioControl>();
    audio->Button_Pay = Source("Button_Pay", 1.0f);
    // Tells the button which scene's sounds to use: the menus' here, the match's in the next test.
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_UI;
    MyButton& button = Button();
    button.buttonSound = ButtonSound::Button_PayMoney;
    Touch(P::Began, kInside);
    // The sound belongs to the press; it plays before the finger is lifted.
    EXPECT_TRUE(audio->Button_Pay->IsPlaying());
    Touch(P::Ended, kInside);
    Frames(2);
    const float played = audio->Button_Pay->PlaybackTime();
    Touch(P::Began, kInside);
    // A restart would have put the playback time back near 0, so a larger value means that the
    // first playback simply went on.
    EXPECT_GT(audio->Button_Pay->PlaybackTime(), played) << "not started again";
    Touch(P::Ended, kInside);

    GameData::SaveSettingSFX(false);
    // Stopped by hand so that the check below can only see a new start, which the switched-off
    // setting prevents.
    audio->Button_Pay->Stop();
    Touch(P::Began, kInside);
    EXPECT_FALSE(audio->Button_Pay->IsPlaying()) << "sound effects off";
}

TEST_F(ButtonSoundTest, TheMatchPlaysOnlyTheMenuAndBackClicks) {
    FootballAudioControl* audio = sounds->Add<FootballAudioControl>();
    audio->Button_Back = Source("Button_Back", 1.0f);
    GameLoadingControl::loadingWhichScene = LoadGameScene::Loading_Playing;
    MyButton& back = Button("bt_Back");
    back.buttonSound = ButtonSound::Button_Back;
    Touch(P::Began, kInside);
    EXPECT_TRUE(audio->Button_Back->IsPlaying());
    Touch(P::Ended, kInside);
    // Silenced first, so that the last check would catch the pay sound if it played the back click
    // in its place.
    audio->Button_Back->Stop();
    back.buttonSound = ButtonSound::Button_PayMoney;
    Touch(P::Began, kInside);
    Touch(P::Ended, kInside);
    EXPECT_FALSE(audio->Button_Back->IsPlaying());
}

}  // namespace
