#pragma once
// Where a screen element stands on the screen and whether it was tapped: an element is an object
// with a screen texture, drawn by the first camera (in drawing order) that draws its layer.

#include <optional>

#include "engine/render/Rect.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace ScreenElements {

// The camera that draws the element's layer, or null.
engine::Camera* CameraOf(const engine::Object& element);
// The element's picture in screen pixels, or nothing when it has no screen texture.
std::optional<engine::Rect> ScreenRect(const engine::Object& element);
// Whether a touch ended on the element's picture in this frame.
bool Tapped(const engine::Object& element);

}  // namespace ScreenElements
