/*
 * Keeps the same text in both labels, so changing the look only swaps which one is active.
 */
#include "game/ui/club/TwoLookLabel.h"

#include "engine/core/Object.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/UIScreen.h"

namespace {

// A label the row leaves unset is skipped.
void SetActive(engine::TextLabel* label, bool active) {
    if (label != nullptr) label->Owner().SetActive(active);
}

}  // namespace

void TwoLookLabel::Write(const std::string& text) const {
    ScreenPattern::Write(white, text);
    ScreenPattern::Write(black, text);
}

void TwoLookLabel::ShowChosen(bool chosen) const {
    SetActive(white, !chosen);
    SetActive(black, chosen);
}
