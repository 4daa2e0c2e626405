#pragma once
// What FontSelect and MyText share: a component on a text label that, when created, picks the
// label's font size class by the screen's height and applies it with its shadow label and
// colour. Fonts here are the engine's size classes; an empty slot (kNoFont) leaves the label's
// own. The two differ in their tables of heights and in the name of their colour switch.
//
// - With isExtend the class is the first index i with screen height < heightList[i] (the list's
//   length when there is none), with a warning when fonts has fewer than heightList's length + 1
//   entries; else the class comes from the component's own table of heights.
// - The class is kept within the fonts there are (none: the label is left alone).
// - A shadow label takes the same font, shadowMats[class] as its colour and the label's
//   alignment, anchor and line spacing.
// - With the colour switch on the label takes fontColor; while isInAnimation it takes it again
//   each frame, so that a clip animating fontColor shows.

#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {
class TextLabel;
}

class LabelFont : public engine::Component {
public:
    static constexpr int FONT_MINI = 0;
    static constexpr int FONT_SMALL = 1;
    static constexpr int FONT_MIDDLE = 2;
    static constexpr int FONT_LARGE = 3;
    static constexpr int FONT_VERY_LARGE = 4;
    static constexpr int MAX_FONTS_COUNT = 5;
    static constexpr int kNoFont = -1;

    // Only with the colour switch on: fontColor and the label's colour become newColor.
    void setColor(const engine::Color& newColor);
    void startAnimation() { isInAnimation = true; }
    void endAnimation() { isInAnimation = false; }
    // Activates or deactivates the label's object with its children.
    void setActive(bool newActivity);
    // Enables or disables the label and the shadow label.
    void setEnable(bool isEnable);
    void setText(const std::string& text);
    // The size class chosen for a screen of that height, before it is kept within the fonts.
    int SizeClassFor(int screenHeight) const;
    int TextSize() const { return textSize; }

    // Set on the templates.
    std::vector<int> fonts = std::vector<int>(MAX_FONTS_COUNT, kNoFont);
    engine::TextLabel* txtShadow = nullptr;
    std::vector<engine::Color> shadowMats;
    engine::Color fontColor = engine::Color::White();
    bool isInAnimation = false;
    bool isExtend = false;
    std::vector<int> heightList;

protected:
    // `classStarts`: the lowest screen height of each class above 0, ascending.
    explicit LabelFont(std::span<const int> classStarts) : classStarts_(classStarts) {}

    virtual bool SetsColour() const = 0;
    void OnCreated() override;
    void OnFrame() override;

private:
    engine::TextLabel* Label() const;

    std::span<const int> classStarts_;
    int textSize = 0;
};
