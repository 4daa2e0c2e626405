#include "tools/placeholder-art/Canvas.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "tools/placeholder-art/PixelFont.h"

namespace placeholder_art {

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
    for (int y = 0; y < image_.height; ++y)
        for (int x = 0; x < image_.width; ++x) image_.Set(x, y, ((x / cell + y / cell) % 2 == 0) ? first : second);
}

void Canvas::DigitsCentred(std::string_view text, int x, int y, int width, int height, int pixelSize,
                           engine::Rgba8 colour) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty()) return;
    const int advance = (kGlyphWidth + 1) * pixelSize;
    const int textWidth = static_cast<int>(digits.size()) * advance - pixelSize;
    const int left = x + (width - textWidth) / 2;
    const int top = y + (height - kGlyphHeight * pixelSize) / 2;
    for (size_t i = 0; i < digits.size(); ++i) {
        const int glyphLeft = left + static_cast<int>(i) * advance;
        for (int gy = 0; gy < kGlyphHeight; ++gy)
            for (int gx = 0; gx < kGlyphWidth; ++gx)
                if (DigitPixel(digits[i] - '0', gx, gy))
                    FillRect(glyphLeft + gx * pixelSize, top + gy * pixelSize, pixelSize, pixelSize, colour);
    }
}

}  // namespace placeholder_art
