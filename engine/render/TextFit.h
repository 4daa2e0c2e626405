#pragma once
// Fitting a label's text into its box (TextBox): the text is tried at its own size class and then
// at each smaller one down to the box's smallest readable size; when it is still too large and the
// box allows it, every line that is too wide is cut and ends in an ellipsis ("…"), spaces before
// the ellipsis dropped; a line too narrow for even the ellipsis is left empty. A text that may
// not be cut keeps every character and then stays too large.

#include <string>
#include <string_view>

#include "engine/core/Vector3.h"
#include "engine/render/Rect.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TextMetrics.h"

namespace engine::TextFit {

inline constexpr char32_t kEllipsis = U'\u2026';

struct FittedText {
    std::string text;
    int sizeClass;
    Vector2 size;  // pixels
};

// The smallest class the box's smallest size allows on a screen of that height, never above the
// label's own class: the first class whose font is at least that large, scaled from the 480-pixel
// reference screen.
int SmallestSizeClass(const TextBox& box, int screenHeight, int sizeClass);

// `boxPixels`: the box's size in pixels.
FittedText Fit(std::string_view text, int sizeClass, float lineSpacing, const TextBox& box, Vector2 boxPixels, int screenHeight,
               TextMetrics& metrics);

// The rectangle (screen pixels, y up) of that size whose anchor point sits at `anchorPoint`. A
// text's is put on whole pixels, as the backends draw it; a box's is not.
Rect PlacedText(Vector2 size, TextAnchor anchor, Vector2 anchorPoint);
Rect PlacedBox(Vector2 size, TextAnchor anchor, Vector2 anchorPoint);

// The text as it stands, measured at its class.
FittedText Measure(std::string_view text, int sizeClass, float lineSpacing, TextMetrics& metrics);

}  // namespace engine::TextFit
