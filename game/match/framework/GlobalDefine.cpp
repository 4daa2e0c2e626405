/*
 * Converts finger and screen measurements between pixels, screen fractions, inches and compass
 * angles. init caches the screen's ratios and scale behind hasInit, while the conversions read the
 * screen's current size on each call and so need no init. Pixel angles pass through fractions
 * first and then share the fraction code.
 */
#include "game/match/framework/GlobalDefine.h"

#include <cmath>

#include "engine/core/Screen.h"
#include "game/match/framework/MathCal.h"

using engine::Vector2;

namespace {

float ScreenWidth() { return static_cast<float>(engine::Screen::width); }
float ScreenHeight() { return static_cast<float>(engine::Screen::height); }

}  // namespace

void GlobalDefine::init() {
    if (hasInit) return;
    heighWidthRadio = ScreenHeight() / ScreenWidth();
    widthHeightRadio = ScreenWidth() / ScreenHeight();
    screenScale = {ScreenWidth() / STANDARD_SCREEN_WIDETH, ScreenHeight() / STANDARD_SCREEN_HEIGHT};
    hasInit = true;
}

void GlobalDefine::TakeTheResizedScreen() {
    // The flag has to be cleared first, or init would return without measuring.
    hasInit = false;
    init();
}

float GlobalDefine::GetDPI() { return engine::Screen::dpi == 0.0f ? DEAULT_SCREEN_DPI : engine::Screen::dpi; }

float GlobalDefine::GetActualLength(float pixLength) { return pixLength / GetDPI(); }

Vector2 GlobalDefine::GetScreenRelatively(const Vector2& screenPixPos) {
    return {screenPixPos.x / ScreenWidth(), screenPixPos.y / ScreenHeight()};
}

float GlobalDefine::GetScreenRelativelyLength(const Vector2& screenVec) {
    return GetScreenRelatively(screenVec).Magnitude();
}

// On an 800 by 480 screen a y fraction of 0.1 becomes 0.06, the same unit as x, so lengths and
// angles keep their true shape.
Vector2 GlobalDefine::GetRealDistanceWidthNoChange(const Vector2& realPos) {
    return {realPos.x, realPos.y * ScreenHeight() / ScreenWidth()};
}

// The near-zero tests come first, so x / y never divides by almost nothing; a zero movement gives
// 0.
float GlobalDefine::GetFingerRelativeAngle(const Vector2& fingerDirection) {
    const float x = fingerDirection.x;
    const float y = GetRealDistanceWidthNoChange(fingerDirection).y;
    if (std::fabs(x) < singerRelLength) return y < 0.0f ? 180.0f : 0.0f;
    if (std::fabs(y) < singerRelLength) return x < 0.0f ? 270.0f : 90.0f;
    // atan covers only -90 to 90 degrees, so the signs choose the offset. With x and the scaled y
    // equal in size, right-up gives 45, right-down -45 + 180 = 135, left-down 45 + 180 = 225 and
    // left-up -45 + 360 = 315.
    const float q = std::atan(x / y) * MathCal::RadToDeg;
    if (x > 0.0f) return y > 0.0f ? q : q + 180.0f;
    return y > 0.0f ? q + 360.0f : q + 180.0f;
}

float GlobalDefine::GetFingerPixelAngle(const Vector2& fingerDirection) {
    return GetFingerRelativeAngle(GetScreenRelatively(fingerDirection));
}
