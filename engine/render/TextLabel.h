#pragma once
// A line (or lines) of text drawn flat on the screen, placed like a ScreenTexture: its object's
// world position is the point in the viewport of each camera that draws the object's layer (z
// orders it among that camera's textures and labels), and the anchor says which point of the
// text's box sits there. The font is chosen by size class (0 the smallest); the colour is used
// as it is. A shadow, when set, is a copy of the text in its own colour, moved by a pixel offset
// and drawn just behind the text. A disabled component, empty text or alpha 0 draws nothing.
//
// A label given a box keeps its text inside it (TextFit): the box has its anchor point at the
// label's position, as the text has, and a text too large for it is drawn smaller, down to the
// box's smallest size, and then, where the box allows it, cut with an ellipsis.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Color.h"

namespace engine {

// How the lines of a text line up with each other.
enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

// The point of the text's box that is placed at the label's position.
enum class TextAnchor {
    UpperLeft = 0, UpperCenter = 1, UpperRight = 2,
    MiddleLeft = 3, MiddleCenter = 4, MiddleRight = 5,
    LowerLeft = 6, LowerCenter = 7, LowerRight = 8,
};

struct TextShadow {
    Color colour = Color(0.0f, 0.0f, 0.0f, 0.5f);
    Vector2 pixelOffset{1.0f, -1.0f};
    bool operator==(const TextShadow&) const = default;
};

// The box a label's text must stay in, and how the text is made to.
struct TextBox {
    Vector2 size;  // viewport units of the camera that draws the label
    // The smallest font the text may shrink to, in pixels on the 480-pixel-high reference screen
    // (scaled with the screen's height); 0: never below the label's own size class.
    float smallestSize = 0.0f;
    // Whether a text still too wide at the smallest size is cut with an ellipsis (a name) or kept
    // whole (a number).
    bool ellipsis = false;
    bool operator==(const TextBox&) const = default;
};

class TextLabel : public Component {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int SizeClass() const { return sizeClass_; }
    void SetSizeClass(int sizeClass) { sizeClass_ = sizeClass; }
    const Color& Colour() const { return colour_; }
    void SetColour(const Color& colour) { colour_ = colour; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    // Distance between lines as a multiple of the font's line height.
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }
    const std::optional<TextShadow>& Shadow() const { return shadow_; }
    void SetShadow(std::optional<TextShadow> shadow) { shadow_ = shadow; }
    const std::optional<TextBox>& Box() const { return box_; }
    void SetBox(std::optional<TextBox> box) { box_ = box; }

    bool IsHidden() const { return text_.empty() || colour_.a <= 0.0f; }

private:
    std::string text_;
    int sizeClass_ = 0;
    Color colour_ = Color::White();
    TextAlignment alignment_ = TextAlignment::Left;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    std::optional<TextShadow> shadow_;
    std::optional<TextBox> box_;
};

}  // namespace engine
