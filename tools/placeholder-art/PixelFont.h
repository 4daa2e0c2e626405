#pragma once
// A 3 × 5 pixel font for the digits 0 to 9 and the capital letters A to Z, enough for numbers
// and initials on placeholder art.

namespace placeholder_art {

constexpr int kGlyphWidth = 3;
constexpr int kGlyphHeight = 5;

bool HasGlyph(char c);
// Whether pixel (x, y) of the character's glyph is ink; y runs from the top row down. A
// character without a glyph has no ink.
bool GlyphPixel(char c, int x, int y);

}  // namespace placeholder_art
