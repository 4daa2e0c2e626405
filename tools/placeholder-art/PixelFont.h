#pragma once
// A 3 × 5 pixel font for the digits 0 to 9, enough for numbers on placeholder art.

namespace placeholder_art {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

// Whether pixel (x, y) of the digit's glyph is ink; y runs from the top row down.
bool DigitPixel(int digit, int x, int y);

}  // namespace placeholder_art
