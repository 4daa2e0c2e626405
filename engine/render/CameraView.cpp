/*
 * Converts points between world, viewport and screen space in both directions. World and viewport
 * meet in camera-local space, where half the visible height at a depth is that depth times the
 * tangent of half the field of view, and the width follows from the aspect. World and screen
 * conversions chain through the viewport, and rays are built from two unprojected points.
 */
#include "engine/render/CameraView.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/render/ScreenLayout.h"

namespace engine {

namespace {

// Points on the camera plane have no finite projection; they are treated as lying just in front
// of (or behind) it so that the result stays finite.
constexpr float kMinDepth = 1e-6f;

// Holds the magnitude at kMinDepth or more while keeping the sign: 0 becomes 1e-6 and -1e-9
// becomes -1e-6.
float SafeDivisor(float v) {
    if (std::fabs(v) >= kMinDepth) return v;
    return v < 0.0f ? -kMinDepth : kMinDepth;
}

}  // namespace

Rect CameraView::PixelViewport(ScreenSize screen) const { return ScreenLayout::ToPixels(viewport, screen); }

float CameraView::Aspect(ScreenSize screen) const {
    const Rect pixels = PixelViewport(screen);
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return 1.0f;
    return pixels.width / pixels.height;
}

float CameraView::TanHalfFieldOfView() const { return std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f); }

// With a 90 degree field of view and aspect 1, a local point (2, 0, 4) has half extents of 4 and
// lands at (0.75, 0.5, 4). Behind the camera the extents turn negative, so x and y come out
// mirrored.
Vector3 CameraView::WorldToViewport(const Vector3& world, ScreenSize screen) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const float depth = SafeDivisor(local.z);
    const float halfHeight = depth * TanHalfFieldOfView();
    const float halfWidth = halfHeight * Aspect(screen);
    // The depth returned is the raw local z, not the adjusted divisor, so its sign still tells
    // front from behind.
    return {0.5f + 0.5f * local.x / SafeDivisor(halfWidth), 0.5f + 0.5f * local.y / SafeDivisor(halfHeight), local.z};
}

// Undoes WorldToViewport: (0.75, 0.5, 4) in the same view gives local (2, 0, 4). At depth 0 the
// extents vanish and every x and y gives the camera's position.
Vector3 CameraView::ViewportToWorld(const Vector3& viewportPoint, ScreenSize screen) const {
    const float halfHeight = viewportPoint.z * TanHalfFieldOfView();
    const float halfWidth = halfHeight * Aspect(screen);
    const Vector3 local{(viewportPoint.x * 2.0f - 1.0f) * halfWidth, (viewportPoint.y * 2.0f - 1.0f) * halfHeight,
                        viewportPoint.z};
    return position + rotation * local;
}

Vector3 CameraView::ViewportToScreen(const Vector3& viewportPoint, ScreenSize screen) const {
    const Rect pixels = PixelViewport(screen);
    return {pixels.x + viewportPoint.x * pixels.width, pixels.y + viewportPoint.y * pixels.height, viewportPoint.z};
}

Vector3 CameraView::ScreenToViewport(const Vector3& screenPoint, ScreenSize screen) const {
    const Rect pixels = PixelViewport(screen);
    // The guarded divisors keep the result finite for a viewport without width or height.
    return {(screenPoint.x - pixels.x) / SafeDivisor(pixels.width), (screenPoint.y - pixels.y) / SafeDivisor(pixels.height),
            screenPoint.z};
}

Vector3 CameraView::WorldToScreen(const Vector3& world, ScreenSize screen) const {
    return ViewportToScreen(WorldToViewport(world, screen), screen);
}

Vector3 CameraView::ScreenToWorld(const Vector3& screenPoint, ScreenSize screen) const {
    return ViewportToWorld(ScreenToViewport(screenPoint, screen), screen);
}

Ray CameraView::ViewportToRay(const Vector2& viewportPoint, ScreenSize screen) const {
    // Two points on one line of sight, a unit of depth apart, give the direction. Off centre they
    // lie more than one unit apart, hence the normalising.
    const Vector3 nearPoint = ViewportToWorld({viewportPoint.x, viewportPoint.y, nearClip}, screen);
    const Vector3 farPoint = ViewportToWorld({viewportPoint.x, viewportPoint.y, nearClip + 1.0f}, screen);
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

Ray CameraView::ScreenToRay(const Vector2& screenPoint, ScreenSize screen) const {
    // The depth passed is a filler; ViewportToRay picks its own depths.
    const Vector3 v = ScreenToViewport({screenPoint.x, screenPoint.y, 0.0f}, screen);
    return ViewportToRay({v.x, v.y}, screen);
}

}  // namespace engine
