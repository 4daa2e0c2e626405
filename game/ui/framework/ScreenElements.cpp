/*
 * Finds an element's camera by its layer, takes the element's pixel rectangle from it and tests
 * the frame's touches against that. Nothing is stored, so each call follows a moved element.
 */
#include "game/ui/framework/ScreenElements.h"

#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenTexture.h"

namespace ScreenElements {

engine::Camera* CameraOf(const engine::Object& element) {
    // The first match wins, so of two cameras on one layer the earlier drawn one counts.
    for (engine::Camera* camera : engine::Camera::InDrawingOrder())
        if (camera->DrawsLayer(element.Layer())) return camera;
    return nullptr;
}

std::optional<engine::Rect> ScreenRect(const engine::Object& element) {
    const engine::ScreenTexture* texture = element.Get<engine::ScreenTexture>();
    if (texture == nullptr) return std::nullopt;
    const engine::Camera* camera = CameraOf(element);
    return camera != nullptr ? texture->ScreenRect(*camera) : texture->ScreenRect();
}

bool Tapped(const engine::Object& element) {
    const std::optional<engine::Rect> rect = ScreenRect(element);
    // An element that is switched off still has a rectangle, hence the separate test.
    if (!rect || !element.IsActiveInHierarchy()) return false;
    for (const engine::Touch& touch : engine::Input::Main().Touches())
        if (touch.phase == engine::TouchPhase::Ended && rect->Contains(touch.position)) return true;
    return false;
}

}  // namespace ScreenElements
