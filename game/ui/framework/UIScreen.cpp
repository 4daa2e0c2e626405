/*
 * Helpers shared by the screens: switching an object tree, writing to an optional label and
 * running inputs.
 */
#include "game/ui/framework/UIScreen.h"

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"

namespace ScreenPattern {

void SetActiveWithChildren(engine::Object& object, bool active) {
    object.SetActive(active);
    // Each descendant's own flag is overwritten, so parts meant to stay hidden must be hidden
    // again in OnShow.
    for (engine::Object* child : object.Children()) SetActiveWithChildren(*child, active);
}

void Write(engine::TextLabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void PollInputs(const UIScreen& screen, const std::vector<ScreenInput>& inputs) {
    for (const ScreenInput& input : inputs) {
        if (!screen.bt_Enable || !screen.IsShowing()) return;
        if (input.given()) input.act();
    }
}

}  // namespace ScreenPattern
