/*
 * Stores each character as five rows of three bits and answers whether a given pixel is ink. Both
 * public functions find the character through the same lookup, so they agree on which characters
 * exist. Lower-case letters, spaces and punctuation have no glyph.
 */
#include "tools/placeholder-art/PixelFont.h"

#include <array>
#include <cstddef>

namespace placeholder_art {

namespace {

using Glyph = std::array<unsigned, kGlyphHeight>;

// One row per entry, three bits per row, the leftmost pixel in the highest bit.
constexpr std::array<Glyph, 10> kDigits{{
    {0b111, 0b101, 0b101, 0b101, 0b111},
    {0b010, 0b110, 0b010, 0b010, 0b111},
    {0b111, 0b001, 0b111, 0b100, 0b111},
    {0b111, 0b001, 0b111, 0b001, 0b111},
    {0b101, 0b101, 0b111, 0b001, 0b001},
    {0b111, 0b100, 0b111, 0b001, 0b111},
    {0b111, 0b100, 0b111, 0b101, 0b111},
    {0b111, 0b001, 0b010, 0b010, 0b010},
    {0b111, 0b101, 0b111, 0b101, 0b111},
    {0b111, 0b101, 0b111, 0b001, 0b111},
}};

// Indexed by distance from 'A', so the rows must stay in alphabetical order without gaps.
constexpr std::array<Glyph, 26> kLetters{{
    {0b010, 0b101, 0b111, 0b101, 0b101},  // A
    {0b110, 0b101, 0b110, 0b101, 0b110},  // B
    {0b011, 0b100, 0b100, 0b100, 0b011},  // C
    {0b110, 0b101, 0b101, 0b101, 0b110},  // D
    {0b111, 0b100, 0b110, 0b100, 0b111},  // E
    {0b111, 0b100, 0b110, 0b100, 0b100},  // F
    {0b011, 0b100, 0b101, 0b101, 0b011},  // G
    {0b101, 0b101, 0b111, 0b101, 0b101},  // H
    {0b111, 0b010, 0b010, 0b010, 0b111},  // I
    {0b001, 0b001, 0b001, 0b101, 0b010},  // J
    {0b101, 0b101, 0b110, 0b101, 0b101},  // K
    {0b100, 0b100, 0b100, 0b100, 0b111},  // L
    {0b101, 0b111, 0b111, 0b101, 0b101},  // M
    {0b110, 0b101, 0b101, 0b101, 0b101},  // N
    {0b010, 0b101, 0b101, 0b101, 0b010},  // O
    {0b110, 0b101, 0b110, 0b100, 0b100},  // P
    {0b010, 0b101, 0b101, 0b110, 0b011},  // Q
    {0b110, 0b101, 0b110, 0b101, 0b101},  // R
    {0b011, 0b100, 0b010, 0b001, 0b110},  // S
    {0b111, 0b010, 0b010, 0b010, 0b010},  // T
    {0b101, 0b101, 0b101, 0b101, 0b111},  // U
    {0b101, 0b101, 0b101, 0b101, 0b010},  // V
    {0b101, 0b101, 0b111, 0b111, 0b101},  // W
    {0b101, 0b101, 0b010, 0b101, 0b101},  // X
    {0b101, 0b101, 0b010, 0b010, 0b010},  // Y
    {0b111, 0b001, 0b010, 0b100, 0b111},  // Z
}};

// The result points into the constant tables and stays valid for the whole run; null means no
// glyph.
const Glyph* GlyphOf(char c) {
    if (c >= '0' && c <= '9') return &kDigits[static_cast<std::size_t>(c - '0')];
    if (c >= 'A' && c <= 'Z') return &kLetters[static_cast<std::size_t>(c - 'A')];
    return nullptr;
}

}  // namespace

bool HasGlyph(char c) { return GlyphOf(c) != nullptr; }

bool GlyphPixel(char c, int x, int y) {
    const Glyph* glyph = GlyphOf(c);
    // The range checks must precede the lookup: x = 3 would shift by -1, which is undefined, and y
    // = 5 would read past the glyph.
    if (!glyph || x < 0 || x >= kGlyphWidth || y < 0 || y >= kGlyphHeight) return false;
    // Column 0 is the highest bit, so it needs the largest shift. In the second row of '7', 0b001,
    // x = 0 shifts by 2 and gives 0, while x = 2 shifts by 0 and gives 1.
    return ((*glyph)[static_cast<std::size_t>(y)] >> (kGlyphWidth - 1 - x)) & 1u;
}

}  // namespace placeholder_art
