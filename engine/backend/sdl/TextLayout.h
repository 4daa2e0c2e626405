#pragma once
// Where the glyphs of a label go on the screen. The text's box is as large as TextMeasure measures
// it; the anchor point of the box sits at the label's position, and each line lines up left,
// centred or right inside the box. The box's corner is put on a whole pixel, so glyphs stay crisp
// (TextFit::PlacedText). A byte that is not UTF-8 shows as U+FFFD.

#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/FontFace.h"
#include "engine/render/Rect.h"
#include "engine/render/TextLabel.h"

namespace engine {

// One glyph of a font at one size. Offsets are pixels from the pen on the top edge of its line,
// x to the right and y downwards.
struct GlyphShape {
    float advance = 0.0f;
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    Rect uv;  // where its picture is in the atlas; a glyph without ink has width or height 0
};

// A font at one size with the pictures of its glyphs; it measures by their advances.
class GlyphSource : public FontFace {
public:
    virtual const GlyphShape& Glyph(char32_t codepoint) = 0;
    float Advance(char32_t codepoint) final { return Glyph(codepoint).advance; }
};

struct TextStyle {
    TextAlignment alignment = TextAlignment::Left;
    TextAnchor anchor = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
};

struct PlacedGlyph {
    Rect screenRect;  // screen pixels from the lower-left corner
    Rect uv;
};

// A text laid out once, to be placed anywhere: its box's size and its glyphs with ink, in text
// order, relative to the box's upper-left corner (y up, so the glyphs lie below 0).
struct TextBlock {
    float width = 0.0f;
    float height = 0.0f;
    std::vector<PlacedGlyph> glyphs;
};

// The anchor is not needed yet: only where the block goes depends on it.
TextBlock LayOutBlock(std::string_view text, GlyphSource& font, TextAlignment alignment, float lineSpacing);
// The screen pixel where the box's upper-left corner goes for the anchor point.
Vector2 BoxCorner(const TextBlock& block, TextAnchor anchor, Vector2 anchorPoint);
// The glyphs with ink on the screen, in text order; the anchor point is in screen pixels.
std::vector<PlacedGlyph> LayOutText(std::string_view text, GlyphSource& font, const TextStyle& style, Vector2 anchorPoint);

}  // namespace engine
