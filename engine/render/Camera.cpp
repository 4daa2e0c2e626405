/*
 * Answers projection queries by copying the camera's settings and its object's placement into a
 * fresh CameraView, which does the maths for the current screen size. Nothing is cached, so a
 * moved object or a changed screen size shows in the next call. The static lookups search the
 * scene and pass over cameras that receive no callbacks.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace engine {

ScreenSize CurrentScreen() { return {Screen::width, Screen::height}; }

bool Camera::DrawsLayer(int layer) const {
    // The range test must come before the shift, because shifting by a negative count is
    // undefined. With mask 5 (binary 101), layers 0 and 2 pass and layer 1 does not.
    return layer >= 0 && layer < Object::kLayerCount && ((layerMask_ >> layer) & 1u) != 0;
}

CameraView Camera::View() const {
    CameraView view;
    view.position = GetTransform().Position();
    view.rotation = GetTransform().Rotation();
    view.fieldOfView = fieldOfView_;
    view.nearClip = nearClip_;
    view.farClip = farClip_;
    view.viewport = viewport_;
    return view;
}

Rect Camera::PixelViewport() const { return View().PixelViewport(CurrentScreen()); }
Vector3 Camera::WorldToViewport(const Vector3& world) const { return View().WorldToViewport(world, CurrentScreen()); }
Vector3 Camera::WorldToScreen(const Vector3& world) const { return View().WorldToScreen(world, CurrentScreen()); }
Vector3 Camera::ViewportToWorld(const Vector3& point) const { return View().ViewportToWorld(point, CurrentScreen()); }
Vector3 Camera::ScreenToWorld(const Vector3& point) const { return View().ScreenToWorld(point, CurrentScreen()); }
Ray Camera::ViewportToRay(const Vector2& point) const { return View().ViewportToRay(point, CurrentScreen()); }
Ray Camera::ScreenToRay(const Vector2& point) const { return View().ScreenToRay(point, CurrentScreen()); }

// Null when no active camera is marked main, so callers must check.
Camera* Camera::Main() {
    for (Camera* camera : Scene::FindComponents<Camera>())
        if (camera->IsMain() && camera->ReceivesCallbacks()) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::InDrawingOrder() {
    std::vector<Camera*> cameras = Scene::FindComponents<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->ReceivesCallbacks(); });
    // Stability keeps ties in the order found: A, B, C with depths 1, 0, 1 become B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    return cameras;
}

}  // namespace engine
