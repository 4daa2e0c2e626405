/*
 * Draws on an image that the canvas only refers to, so the image must outlive it. Rectangles,
 * frames and text all come down to FillRect, which clips to the image, while Checker goes through
 * Paint, which visits just the image's own pixels. Text is first reduced to the characters that
 * have a glyph, and those are then measured, centred and drawn as small squares.
 */
#include "tools/placeholder-art/Canvas.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "tools/placeholder-art/PixelFont.h"

namespace placeholder_art {

namespace {

std::string Drawable(std::string_view text) {
    std::string glyphs;
    std::copy_if(text.begin(), text.end(), std::back_inserter(glyphs), HasGlyph);
    return glyphs;
}

int TextWidth(const std::string& glyphs, int pixelSize) {
    // Each glyph brings one gap of pixelSize, and the gap after the last is taken off; empty text
    // is 0 rather than a negative width.
    return glyphs.empty() ? 0 : static_cast<int>(glyphs.size()) * (kGlyphWidth + 1) * pixelSize - pixelSize;
}

}  // namespace

void Canvas::FillRect(int x, int y, int width, int height, engine::Rgba8 colour) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + width, image_.width), y1 = std::min(y + height, image_.height);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) image_.Set(px, py, colour);
}

void Canvas::Frame(int x, int y, int width, int height, int thickness, engine::Rgba8 colour) {
    FillRect(x, y, width, thickness, colour);
    FillRect(x, y + height - thickness, width, thickness, colour);
    FillRect(x, y, thickness, height, colour);
    FillRect(x + width - thickness, y, thickness, height, colour);
}

void Canvas::Checker(int cell, engine::Rgba8 first, engine::Rgba8 second) {
    // The cell size is a divisor, so it must not be 0. With cell 8, pixel (8, 0) gives 1 + 0,
    // which is odd, and takes the second colour.
    Paint([=](int x, int y) { return ((x / cell + y / cell) % 2 == 0) ? first : second; });
}

void Canvas::Paint(const PixelPattern& pattern) {
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x)
            if (const std::optional<engine::Rgba8> colour = pattern(x, y)) image_.Set(x, y, *colour);
}

void Canvas::TextCentred(std::string_view text, int x, int y, int width, int height, int pixelSize,
                         engine::Rgba8 colour) {
    const std::string glyphs = Drawable(text);
    const int advance = (kGlyphWidth + 1) * pixelSize;
    // Text wider than the rectangle starts left of x and spills over both sides, since FillRect
    // clips to the image and not to this rectangle.
    const int left = x + (width - TextWidth(glyphs, pixelSize)) / 2;
    const int top = y + (height - kGlyphHeight * pixelSize) / 2;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const int glyphLeft = left + static_cast<int>(i) * advance;
        for (int gy = 0; gy < kGlyphHeight; ++gy)
            for (int gx = 0; gx < kGlyphWidth; ++gx)
                if (GlyphPixel(glyphs[i], gx, gy))
                    FillRect(glyphLeft + gx * pixelSize, top + gy * pixelSize, pixelSize, pixelSize, colour);
    }
}

}  // namespace placeholder_art
