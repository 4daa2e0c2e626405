/*
 * Fits a text label to the screen when it is created: the screen's height gives a size class,
 * which indexes both the font and the shadow's colour. Later calls pass text, colour and enabling
 * on to the label, with text and enabling also going to the shadow label so the pair stays in
 * step. The height is read only at creation.
 */
#include "game/ui/framework/LabelFont.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/render/TextLabel.h"
#include "game/ui/framework/UIScreen.h"

engine::TextLabel* LabelFont::Label() const { return Owner().Get<engine::TextLabel>(); }

// Both ways agree at a boundary. With heights 480 and 720, a screen of 600 gives class 1 and one
// of 720 gives class 2, since a height equal to an entry belongs to the class above it.
int LabelFont::SizeClassFor(int screenHeight) const {
    if (isExtend) {
        const auto above = std::find_if(heightList.begin(), heightList.end(), [screenHeight](int h) { return screenHeight < h; });
        return static_cast<int>(above - heightList.begin());
    }
    return static_cast<int>(std::count_if(classStarts_.begin(), classStarts_.end(),
                                          [screenHeight](int start) { return screenHeight >= start; }));
}

void LabelFont::OnCreated() {
    // A list of n heights splits the screens into n + 1 classes, each needing a font.
    if (isExtend && fonts.size() < heightList.size() + 1) engine::Log::Warning("!!!!!!!!!!!!! fonts size can't mathc heightList");
    engine::TextLabel* label = Label();
    if (label == nullptr || fonts.empty()) return;
    // Class 2 with only two fonts becomes 1. The empty check above must come first, as the upper
    // bound would otherwise be -1, below the lower one.
    textSize = std::clamp(SizeClassFor(engine::Screen::height), 0, static_cast<int>(fonts.size()) - 1);
    const int font = fonts[static_cast<size_t>(textSize)];
    if (font != kNoFont) label->SetSizeClass(font);
    if (txtShadow != nullptr) {
        // Copied from the label after its own class is set, so the shadow also matches when the
        // slot is kNoFont.
        txtShadow->SetSizeClass(label->SizeClass());
        if (static_cast<size_t>(textSize) < shadowMats.size()) txtShadow->SetColour(shadowMats[static_cast<size_t>(textSize)]);
        txtShadow->SetAlignment(label->Alignment());
        txtShadow->SetAnchor(label->Anchor());
        txtShadow->SetLineSpacing(label->LineSpacing());
    }
    if (SetsColour()) label->SetColour(fontColor);
}

void LabelFont::OnFrame() {
    if (isInAnimation) setColor(fontColor);
}

void LabelFont::setColor(const engine::Color& newColor) {
    if (!SetsColour()) return;
    fontColor = newColor;
    if (engine::TextLabel* label = Label()) label->SetColour(newColor);
}

void LabelFont::setActive(bool newActivity) { ScreenPattern::SetActiveWithChildren(Owner(), newActivity); }

void LabelFont::setEnable(bool isEnable) {
    if (engine::TextLabel* label = Label()) label->SetEnabled(isEnable);
    if (txtShadow != nullptr) txtShadow->SetEnabled(isEnable);
}

void LabelFont::setText(const std::string& text) {
    if (engine::TextLabel* label = Label()) label->SetText(text);
    if (txtShadow != nullptr) txtShadow->SetText(text);
}
