#include "engine/render/ScreenLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(ScreenLayout, InsetsForAn800By480ScreenScaleToTheRealScreen) {
    ExpectNear(ScreenLayout::ScaleInset({-64, -32, 128, 64}, {1280, 720}), {-102.4f, -48, 204.8f, 96});
    ExpectNear(ScreenLayout::ScaleInset({10, 20, 30, 40}, {800, 480}), {10, 20, 30, 40});
}

TEST(ScreenLayout, DrawnRectangleIsScaleTimesViewportPlusInsetCentredOnThePosition) {
    const Vector2 viewport{1000, 500};
    const Rect inset{-50, -25, 100, 50};
    // Zero scale: the inset alone, its corner offset from the position.
    ExpectNear(ScreenLayout::RectInViewport({0.5f, 0.5f, 0}, {0, 0, 0}, inset, viewport), {450, 225, 100, 50});
    // The pressed look (-0.02, -0.02) is smaller by 2 % of the viewport, keeping its centre.
    ExpectNear(ScreenLayout::RectInViewport({0.5f, 0.5f, 0}, {-0.02f, -0.02f, 0}, inset, viewport),
               {460, 230, 80, 40});
    // A full-size background: scale (1, 1) at the centre covers the viewport.
    ExpectNear(ScreenLayout::RectInViewport({0.5f, 0.5f, 0}, {1, 1, 0}, {}, viewport), {0, 0, 1000, 500});
}

TEST(ScreenLayout, HitTestsWithAndWithoutEdges) {
    const Rect button{100, 50, 200, 100};
    const std::vector<std::tuple<Vector2, bool, bool>> cases{
        // point, touch button (edges in), pad button (edges out)
        {{200, 100}, true, true},
        {{100, 100}, true, false},
        {{300, 150}, true, false},
        {{200, 50}, true, false},
        {{99.9f, 100}, false, false},
        {{200, 150.1f}, false, false},
    };
    for (const auto& [point, touch, pad] : cases) {
        EXPECT_EQ(button.Contains(point), touch) << point;
        EXPECT_EQ(button.ContainsStrictly(point), pad) << point;
    }
}

TEST(ScreenLayout, HitTestInACameraViewportClipsToTheViewport) {
    const Rect viewport = ScreenLayout::ToPixels({0.5f, 0.25f, 0.25f, 0.5f}, {800, 480});  // (400, 120, 200, 240)
    ExpectNear(viewport, {400, 120, 200, 240});
    const Rect row{-50, 100, 400, 40};  // wider than the viewport on both sides
    EXPECT_TRUE(ScreenLayout::HitsInViewport({450, 230}, viewport, row));
    EXPECT_TRUE(ScreenLayout::HitsInViewport({400, 220}, viewport, row)) << "on the viewport's edge";
    EXPECT_FALSE(ScreenLayout::HitsInViewport({390, 230}, viewport, row)) << "in the row but outside the viewport";
    EXPECT_FALSE(ScreenLayout::HitsInViewport({450, 300}, viewport, row));
    ExpectNear(ScreenLayout::ToScreen(row, viewport), {350, 220, 400, 40});
}

}  // namespace
}  // namespace engine
