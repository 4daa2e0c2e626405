/*
 * Fits text to a box by measuring it in ever smaller fonts and, if allowed, cutting its lines, and
 * places sized rectangles by an anchor. Cutting works on decoded code points, so it cannot split a
 * UTF-8 sequence; Fit encodes the result again.
 */
#include "engine/render/TextFit.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ScreenLayout.h"
#include "engine/render/TextMeasure.h"

namespace engine::TextFit {

namespace {

bool Fits(Vector2 size, Vector2 box) { return size.x <= box.x && size.y <= box.y; }

// Keeps any label value usable as a font index: -3 becomes 0.
int ClampedClass(int sizeClass) { return std::clamp(sizeClass, 0, TextMetrics::kSizeClasses - 1); }

// The line, or its longest start that fits `width` with the ellipsis after it.
std::u32string CutLine(std::u32string_view line, float width, FontFace& font) {
    if (TextMeasure::LineWidth(line, font) <= width) return std::u32string(line);
    // Drops one more character each round; at keep 0 the ellipsis is tried alone. "ab cd" cut to
    // three characters becomes "ab…", without the space.
    for (size_t keep = line.size(); keep-- > 0;) {
        std::u32string cut(line.substr(0, keep));
        while (!cut.empty() && cut.back() == U' ') cut.pop_back();
        cut.push_back(kEllipsis);
        if (TextMeasure::LineWidth(cut, font) <= width) return cut;
    }
    return {};
}

// Cuts by width only. Line breaks stay, so the number of lines does not shrink.
std::u32string CutLines(const std::u32string& text, float width, FontFace& font) {
    std::u32string out;
    const std::vector<std::u32string_view> lines = TextMeasure::Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out.push_back(U'\n');
        out += CutLine(lines[i], width, font);
    }
    return out;
}

// 0, 0.5 or 1 of the box's width (by column) or height (by row) from its left or top edge.
float AnchorColumn(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// Both helpers rely on TextAnchor's numbering in rows of three: MiddleRight is 5, giving column 5
// % 3 = 2 → 1 and row 5 / 3 = 1 → 0.5.
float AnchorRow(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace

Rect PlacedBox(Vector2 size, TextAnchor anchor, Vector2 anchorPoint) {
    const float left = anchorPoint.x - size.x * AnchorColumn(anchor);
    // y points up, so the top lies above the anchor point: 100 × 20 at MiddleCenter on (400, 240)
    // has left 350, top 250 and y 230.
    const float top = anchorPoint.y + size.y * AnchorRow(anchor);
    return {left, top - size.y, size.x, size.y};
}

Rect PlacedText(Vector2 size, TextAnchor anchor, Vector2 anchorPoint) {
    const Rect box = PlacedBox(size, anchor, anchorPoint);
    // The top edge is rounded, not the bottom, so a fractional height moves only the lower edge
    // off whole pixels.
    const float top = std::round(box.yMax());
    return {std::round(box.x), top - size.y, size.x, size.y};
}

int SmallestSizeClass(const TextBox& box, int screenHeight, int sizeClass) {
    const int own = ClampedClass(sizeClass);
    if (box.smallestSize <= 0.0f) return own;
    // A smallest size of 12 means 24 pixels on a 960-pixel-high screen.
    const float pixels = box.smallestSize * static_cast<float>(screenHeight) / ScreenLayout::kReferenceHeight;
    for (int c = 0; c < own; ++c)
        if (static_cast<float>(TextMetrics::kPixelSizes[static_cast<size_t>(c)]) >= pixels) return c;
    return own;
}

FittedText Measure(std::string_view text, int sizeClass, float lineSpacing, TextMetrics& metrics) {
    const int c = ClampedClass(sizeClass);
    return {std::string(text), c, TextMeasure::Size(TextMeasure::DecodeUtf8(text), metrics.Face(c), lineSpacing)};
}

FittedText Fit(std::string_view text, int sizeClass, float lineSpacing, const TextBox& box, Vector2 boxPixels, int screenHeight,
               TextMetrics& metrics) {
    const std::u32string codepoints = TextMeasure::DecodeUtf8(text);
    const int smallest = SmallestSizeClass(box, screenHeight, sizeClass);
    int c = ClampedClass(sizeClass);
    Vector2 size = TextMeasure::Size(codepoints, metrics.Face(c), lineSpacing);
    while (!Fits(size, boxPixels) && c > smallest) {
        --c;
        size = TextMeasure::Size(codepoints, metrics.Face(c), lineSpacing);
    }
    // Checked again because the loop also ends at the smallest class with the text still too
    // large.
    if (Fits(size, boxPixels) || !box.ellipsis) return {std::string(text), c, size};
    FontFace& font = metrics.Face(c);
    const std::u32string cut = CutLines(codepoints, boxPixels.x, font);
    // The cut lines have new widths, so the size is measured afresh.
    return {TextMeasure::EncodeUtf8(cut), c, TextMeasure::Size(cut, font, lineSpacing)};
}

}  // namespace engine::TextFit
