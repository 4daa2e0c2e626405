#pragma once
// The mouse wheel as the menus' lists and carousels take it: only while the pointer is over them
// (a list's camera viewport, a carousel's span from one arrow to the other). A notch scrolls a
// list as a drag of kNotchDrag of the screen's height would (TopToDownList); a turn steps a
// carousel by one, as its arrows do (ScreenButtons::WheelSteps).

#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"

namespace engine {
class Camera;
}

namespace MouseWheel {

inline constexpr float kNotchDrag = 0.1f;

// Whether a point in screen pixels lies in the camera's viewport, edges included; never without a
// camera.
bool InViewport(const engine::Camera* camera, engine::Vector2 point);
// The wheel's turn this frame in notches (x to the right, y away from the user) while the pointer
// is over the camera's viewport; zero elsewhere.
engine::Vector2 TurnOver(const engine::Camera* camera);
// A carousel's step this frame while the pointer is over `area` (screen pixels, edges included):
// 1 for the next item (the wheel turned toward the user or to the right), -1 for the previous
// one, 0 for none.
int CarouselStep(const engine::Rect& area);

}  // namespace MouseWheel
