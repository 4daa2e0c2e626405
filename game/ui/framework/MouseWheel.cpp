/*
 * Gates the wheel by the pointer's position, then returns either the raw turn for a list or a
 * single signed step for a carousel.
 */
#include "game/ui/framework/MouseWheel.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace MouseWheel {

bool InViewport(const engine::Camera* camera, engine::Vector2 point) {
    if (camera == nullptr) return false;
    const engine::Rect v = camera->Viewport();
    const auto w = static_cast<float>(engine::Screen::width);
    const auto h = static_cast<float>(engine::Screen::height);
    // The viewport is in fractions of the screen: x 0.25 and width 0.5 on a 1920 pixel screen
    // cover 480 to 1440.
    return v.x * w <= point.x && point.x <= (v.x + v.width) * w && v.y * h <= point.y && point.y <= (v.y + v.height) * h;
}

engine::Vector2 TurnOver(const engine::Camera* camera) {
    const engine::Input& input = engine::Input::Main();
    return InViewport(camera, input.MousePosition()) ? input.MouseWheel() : engine::Vector2{};
}

int CarouselStep(const engine::Rect& area) {
    const engine::Input& input = engine::Input::Main();
    if (!area.Contains(input.MousePosition())) return 0;
    const engine::Vector2 turn = input.MouseWheel();
    // Turning toward the user is negative y, so (0, -1) gives 1, the next item. The size is
    // dropped: three notches in one frame still step once.
    const float toNext = turn.x - turn.y;
    return toNext > 0.0f ? 1 : toNext < 0.0f ? -1 : 0;
}

}  // namespace MouseWheel
