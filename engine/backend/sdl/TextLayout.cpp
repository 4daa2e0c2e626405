/*
 * Turns a string into glyph rectangles: it is decoded, split into lines and measured, then a pen
 * walks each line to place glyphs relative to the box's upper-left corner. LayOutText shifts that
 * block to its anchor, while LayOutBlock alone gives a result that can be reused at other places.
 */
#include "engine/backend/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextFit.h"
#include "engine/render/TextMeasure.h"

namespace engine {

namespace {

// Relies on the enum's numeric values: 0, 1 and 2 put 0, half or all of the spare width before the
// line.
float AlignmentShare(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment)) * 0.5f; }

}  // namespace

TextBlock LayOutBlock(std::string_view text, GlyphSource& font, TextAlignment alignment, float lineSpacing) {
    const std::u32string codepoints = TextMeasure::DecodeUtf8(text);
    const std::vector<std::u32string_view> lines = TextMeasure::Lines(codepoints);
    std::vector<float> widths;
    for (std::u32string_view line : lines) widths.push_back(TextMeasure::LineWidth(line, font));
    TextBlock block;
    block.width = *std::max_element(widths.begin(), widths.end());
    const float lineStep = font.LineHeight() * lineSpacing;
    block.height = TextMeasure::Height(lines.size(), font, lineSpacing);
    block.glyphs.reserve(codepoints.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        float pen = std::round((block.width - widths[l]) * AlignmentShare(alignment));
        const float lineTop = -std::round(lineStep * static_cast<float>(l));
        const std::u32string_view line = lines[l];
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0) pen += font.Kerning(line[i - 1], line[i]);
            const GlyphShape& glyph = font.Glyph(line[i]);
            // With y up, the rectangle starts at the glyph's bottom: line top -37, offset 3 and
            // height 10 give -50. Inkless glyphs still move the pen.
            if (glyph.width > 0.0f && glyph.height > 0.0f)
                block.glyphs.push_back({{pen + glyph.left, lineTop - glyph.top - glyph.height, glyph.width, glyph.height}, glyph.uv});
            pen += glyph.advance;
        }
    }
    return block;
}

Vector2 BoxCorner(const TextBlock& block, TextAnchor anchor, Vector2 anchorPoint) {
    const Rect placed = TextFit::PlacedText({block.width, block.height}, anchor, anchorPoint);
    return {placed.xMin(), placed.yMax()};
}

std::vector<PlacedGlyph> LayOutText(std::string_view text, GlyphSource& font, const TextStyle& style, Vector2 anchorPoint) {
    TextBlock block = LayOutBlock(text, font, style.alignment, style.lineSpacing);
    const Vector2 corner = BoxCorner(block, style.anchor, anchorPoint);
    for (PlacedGlyph& glyph : block.glyphs) {
        glyph.screenRect.x += corner.x;
        glyph.screenRect.y += corner.y;
    }
    return std::move(block.glyphs);
}

}  // namespace engine
