#pragma once
// Drawing on an image for placeholder art: filled rectangles, frames and numbers. Coordinates
// are pixels with y from the top row down, as in the image; drawing outside the image is clipped.

#include <string_view>

#include "engine/render/Image.h"

namespace placeholder_art {

class Canvas {
public:
    explicit Canvas(engine::Image& image) : image_(image) {}

    void FillRect(int x, int y, int width, int height, engine::Rgba8 colour);
    // A border `thickness` pixels wide just inside the rectangle.
    void Frame(int x, int y, int width, int height, int thickness, engine::Rgba8 colour);
    // Squares of `cell` pixels alternating between the two colours, starting with `first`.
    void Checker(int cell, engine::Rgba8 first, engine::Rgba8 second);
    // The digits of `text` in the pixel font, each glyph pixel drawn as `pixelSize` pixels, one
    // glyph pixel apart, centred in the rectangle. Characters other than digits are skipped.
    void DigitsCentred(std::string_view text, int x, int y, int width, int height, int pixelSize, engine::Rgba8 colour);

private:
    engine::Image& image_;
};

}  // namespace placeholder_art
