/*
 * Checks the screen and finger geometry of GlobalDefine against one known screen of 800 x 480 at
 * 160 dpi. The screen size, the stick radius and the values kept by init are static and shared by
 * the tests. The fixture puts back only the screen, so a test that changes anything else has to
 * undo it or not depend on it.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "game/match/framework/GlobalDefine.h"

using engine::Vector2;

namespace {

class GlobalDefineTest : public ::testing::Test {
protected:
    void SetUp() override { SetScreen(800, 480, 160.0f); }
    void TearDown() override { SetUp(); }

    static void SetScreen(int width, int height, float dpi) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        engine::Screen::dpi = dpi;
    }
};

TEST_F(GlobalDefineTest, StickRadiusAndItsSquareMoveTogether) {
    EXPECT_FLOAT_EQ(GlobalDefine::rockButtonRadioWidthSqr, 0.0036f);
    GlobalDefine::SetRockButtonRadioWidth(0.1f);
    EXPECT_EQ(GlobalDefine::rockButtonRadioWidth, 0.1f);
    EXPECT_EQ(GlobalDefine::rockButtonRadioWidthSqr, 0.1f * 0.1f);
    // Puts the starting radius back, since the fixture does not: 0.06 squared is the 0.0036
    // expected at the top.
    GlobalDefine::SetRockButtonRadioWidth(0.06f);
}

// Fractions are scaled to pixels before the angle is taken: (0.1, 0.1) is 80 by 48 pixels, and
// atan(80 / 48) is 59.036 degrees, not 45.
TEST_F(GlobalDefineTest, FingerAnglesRunClockwiseFromScreenUp) {
    const float cases[][3] = {
        {0.0f, 0.5f, 0.0f}, {0.5f, 0.0f, 90.0f}, {0.0f, -0.5f, 180.0f}, {-0.5f, 0.0f, 270.0f},
        {0.1f, 0.1f, 59.03624f}, {0.1f, -0.1f, 120.96376f}, {-0.1f, -0.1f, 239.03624f}, {-0.1f, 0.1f, 300.96376f},
    };
    for (const auto& c : cases) EXPECT_NEAR(GlobalDefine::GetFingerRelativeAngle({c[0], c[1]}), c[2], 1e-3f);
    EXPECT_NEAR(GlobalDefine::GetFingerPixelAngle({80.0f, 48.0f}), 59.03624f, 1e-3f);
}

TEST_F(GlobalDefineTest, ScreenFractionsAndLengths) {
    EXPECT_EQ(GlobalDefine::GetScreenRelatively({400.0f, 120.0f}), (Vector2{0.5f, 0.25f}));
    // 480 / 800 is 0.6 and 384 / 480 is 0.8, which gives a length of 1.
    EXPECT_FLOAT_EQ(GlobalDefine::GetScreenRelativelyLength({480.0f, 384.0f}), 1.0f);
    // The height is expressed in screen widths: 0.5 * 480 / 800 = 0.3.
    EXPECT_FLOAT_EQ(GlobalDefine::GetRealDistanceWidthNoChange({0.5f, 0.5f}).y, 0.3f);
    EXPECT_FLOAT_EQ(GlobalDefine::GetActualLength(320.0f), 2.0f);
    SetScreen(800, 480, 0.0f);
    EXPECT_EQ(GlobalDefine::GetDPI(), GlobalDefine::DEAULT_SCREEN_DPI);
}

TEST_F(GlobalDefineTest, InitKeepsTheFirstScreensValues) {
    SetScreen(1600, 960, 160.0f);
    GlobalDefine::init();
    const Vector2 scale = GlobalDefine::screenScale;
    const float ratio = GlobalDefine::widthHeightRadio;
    // A square screen has other proportions, so a second computation would show in the values
    // compared below.
    SetScreen(1000, 1000, 160.0f);
    GlobalDefine::init();
    EXPECT_TRUE(GlobalDefine::hasInit);
    EXPECT_EQ(GlobalDefine::screenScale, scale);
    EXPECT_EQ(GlobalDefine::widthHeightRadio, ratio);
}

}  // namespace
