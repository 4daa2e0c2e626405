/*
 * Supplies the condition and action pairs that competition screens poll as their inputs. A
 * condition reads the button or the wheel when it is asked, and its action sends a request to
 * UI_Manage or runs the step the caller gave. SetStates is the other half, putting a screen's
 * buttons in step with its switch.
 */
#include "game/ui/screens/CompetitionScreen.h"

#include <algorithm>
#include <optional>

#include "engine/input/Input.h"
#include "game/ui/framework/MouseWheel.h"
#include "game/ui/framework/ScreenElements.h"
#include "game/ui/framework/MyButton.h"
#include "game/ui/framework/UI_Manage.h"

namespace ScreenButtons {

// Clearing the flag makes one click count once, however often the input is polled.
bool TakeClick(MyButton* button) {
    if (button == nullptr || !button->isClick) return false;
    button->isClick = false;
    return true;
}

bool BackKeyWentDown() { return engine::Input::Main().KeyPressed(engine::KeyCode::Escape); }

// The condition keeps a reference to the caller's pointer, not a copy, so a button assigned later
// is still seen. The pointer must therefore outlive the input, as a screen's own member does.
ScreenInput Leads(MyButton* const& button, UI_Manage_Message hide, UI_Manage_Message show, bool orBack) {
    return {[&button, orBack] { return TakeClick(button) || (orBack && BackKeyWentDown()); },
            [hide, show] { Request(hide, show); }};
}

void Request(UI_Manage_Message hide, UI_Manage_Message show) {
    if (UI_Manage* screens = UI_Manage::GetInstance()) screens->HandleMessage(hide, show);
}

namespace {

// The span of the two arrows' pictures, or nothing while either is missing.
std::optional<engine::Rect> Span(const MyButton* previous, const MyButton* next) {
    if (previous == nullptr || next == nullptr) return std::nullopt;
    const std::optional<engine::Rect> a = ScreenElements::ScreenRect(previous->Owner());
    const std::optional<engine::Rect> b = ScreenElements::ScreenRect(next->Owner());
    // Without both pictures there is no area to turn the wheel over, so the step is 0 and neither
    // wheel input fires.
    if (!a || !b) return std::nullopt;
    const float x = std::min(a->xMin(), b->xMin());
    const float y = std::min(a->yMin(), b->yMin());
    // The smallest rectangle around both arrows, so it also covers the items between them: arrows
    // at x 100 to 140 and 500 to 540 give x 100 and width 440.
    return engine::Rect{x, y, std::max(a->xMax(), b->xMax()) - x, std::max(a->yMax(), b->yMax()) - y};
}

}  // namespace

std::vector<ScreenInput> WheelSteps(MyButton* const& previous, MyButton* const& next, std::function<void()> toPrevious,
                                    std::function<void()> toNext) {
    // The span is worked out anew at each poll, so it follows arrows that move.
    const auto step = [&previous, &next] {
        const std::optional<engine::Rect> span = Span(previous, next);
        return span ? MouseWheel::CarouselStep(*span) : 0;
    };
    // A negative step means the previous item, a positive one the next.
    return {{[step] { return step() < 0; }, std::move(toPrevious)}, {[step] { return step() > 0; }, std::move(toNext)}};
}

void SetStates(const std::vector<MyButton*>& buttons, bool enabled) {
    for (MyButton* button : buttons)
        if (button != nullptr) button->buttonState = enabled ? ButtonState::Normal : ButtonState::Disable;
}

}  // namespace ScreenButtons
