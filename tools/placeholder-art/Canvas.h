#pragma once
// Drawing on an image for placeholder art: filled rectangles, frames, text and patterns painted
// pixel by pixel. Coordinates are pixels with y from the top row down, as in the image;
// drawing outside the image is clipped.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/Image.h"

namespace placeholder_art {

// The colour a pattern gives pixel (x, y), or nothing to leave the pixel as it is.
using PixelPattern = std::function<std::optional<engine::Rgba8>(int x, int y)>;

class Canvas {
public:
    explicit Canvas(engine::Image& image) : image_(image) {}

    void FillRect(int x, int y, int width, int height, engine::Rgba8 colour);
    // A border `thickness` pixels wide just inside the rectangle.
    void Frame(int x, int y, int width, int height, int thickness, engine::Rgba8 colour);
    // Squares of `cell` pixels alternating between the two colours, starting with `first`.
    void Checker(int cell, engine::Rgba8 first, engine::Rgba8 second);
    // Every pixel of the image that the pattern gives a colour.
    void Paint(const PixelPattern& pattern);
    // The characters of `text` in the pixel font, each glyph pixel drawn as `pixelSize` pixels,
    // one glyph pixel apart, centred in the rectangle. Characters without a glyph are skipped.
    void TextCentred(std::string_view text, int x, int y, int width, int height, int pixelSize, engine::Rgba8 colour);

private:
    engine::Image& image_;
};

}  // namespace placeholder_art
