#include "engine/backend/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence a lead byte starts, and the bits it carries; 0 for a byte that
// cannot start one.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) return bits = lead, 1;
    if ((lead & 0xE0) == 0xC0) return bits = lead & 0x1F, 2;
    if ((lead & 0xF0) == 0xE0) return bits = lead & 0x0F, 3;
    if ((lead & 0xF8) == 0xF0) return bits = lead & 0x07, 4;
    return 0;
}

bool IsValidCodepoint(char32_t c, int length) {
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};  // shorter forms are refused
    return c >= kSmallest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

std::vector<std::u32string_view> Lines(const std::u32string& text) {
    std::vector<std::u32string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == U'\n') {
            lines.emplace_back(text.data() + start, i - start);
            start = i + 1;
        }
    return lines;
}

float LineWidth(std::u32string_view line, GlyphSource& font) {
    float width = 0.0f;
    for (size_t i = 0; i < line.size(); ++i) {
        if (i > 0) width += font.Kerning(line[i - 1], line[i]);
        width += font.Glyph(line[i]).advance;
    }
    return width;
}

// 0, 0.5 or 1 of the box's width (by column) or height (by row) from its left or top edge.
float AnchorColumn(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
float AnchorRow(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }
float AlignmentShare(TextAlignment alignment) { return static_cast<float>(static_cast<int>(alignment)) * 0.5f; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const int length = SequenceLength(static_cast<unsigned char>(text[i]), c);
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        if (valid && IsValidCodepoint(c, length)) {
            out.push_back(c);
            i += static_cast<size_t>(length);
        } else {
            out.push_back(kReplacement);
            ++i;
        }
    }
    return out;
}

TextBlock LayOutBlock(std::string_view text, GlyphSource& font, TextAlignment alignment, float lineSpacing) {
    const std::u32string codepoints = DecodeUtf8(text);
    const std::vector<std::u32string_view> lines = Lines(codepoints);
    std::vector<float> widths;
    for (std::u32string_view line : lines) widths.push_back(LineWidth(line, font));
    TextBlock block;
    block.width = *std::max_element(widths.begin(), widths.end());
    const float lineStep = font.LineHeight() * lineSpacing;
    block.height = font.LineHeight() + lineStep * static_cast<float>(lines.size() - 1);
    block.glyphs.reserve(codepoints.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        float pen = std::round((block.width - widths[l]) * AlignmentShare(alignment));
        const float lineTop = -std::round(lineStep * static_cast<float>(l));
        const std::u32string_view line = lines[l];
        for (size_t i = 0; i < line.size(); ++i) {
            if (i > 0) pen += font.Kerning(line[i - 1], line[i]);
            const GlyphShape& glyph = font.Glyph(line[i]);
            if (glyph.width > 0.0f && glyph.height > 0.0f)
                block.glyphs.push_back({{pen + glyph.left, lineTop - glyph.top - glyph.height, glyph.width, glyph.height}, glyph.uv});
            pen += glyph.advance;
        }
    }
    return block;
}

Vector2 BoxCorner(const TextBlock& block, TextAnchor anchor, Vector2 anchorPoint) {
    return {std::round(anchorPoint.x - block.width * AnchorColumn(anchor)), std::round(anchorPoint.y + block.height * AnchorRow(anchor))};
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
