#pragma once
// The projection maths of a perspective camera: where a world point appears in the camera's
// viewport and on the screen, and which world point or ray lies behind a viewport or screen point.
//
// The camera looks along the +z axis of its rotation with +y up and +x to the right. Viewport
// coordinates run from (0, 0) at the lower-left to (1, 1) at the upper-right corner of the
// camera's viewport; screen coordinates are pixels from the lower-left corner of the screen. The
// z of a projected point is its depth in world units along the camera's forward axis (negative
// behind the camera), and the z given to the unprojections is that depth.

#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised screen rectangle

    // The viewport in screen pixels: (x·W, y·H, width·W, height·H).
    Rect PixelViewport(ScreenSize screen) const;
    // Width over height of the viewport in pixels (1 for an empty viewport).
    float Aspect(ScreenSize screen) const;

    Vector3 WorldToViewport(const Vector3& world, ScreenSize screen) const;
    Vector3 WorldToScreen(const Vector3& world, ScreenSize screen) const;
    Vector3 ViewportToWorld(const Vector3& viewportPoint, ScreenSize screen) const;
    Vector3 ScreenToWorld(const Vector3& screenPoint, ScreenSize screen) const;
    Vector3 ViewportToScreen(const Vector3& viewportPoint, ScreenSize screen) const;
    Vector3 ScreenToViewport(const Vector3& screenPoint, ScreenSize screen) const;
    // The ray from the near plane through the point, away from the camera.
    Ray ViewportToRay(const Vector2& viewportPoint, ScreenSize screen) const;
    Ray ScreenToRay(const Vector2& screenPoint, ScreenSize screen) const;

private:
    float TanHalfFieldOfView() const;
};

}  // namespace engine
