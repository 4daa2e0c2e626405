#include "tools/placeholder-art/PixelFont.h"

#include <array>

namespace placeholder_art {

namespace {

// One row per entry, three bits per row, the leftmost pixel in the highest bit.
constexpr std::array<std::array<unsigned, kGlyphHeight>, 10> kDigits{{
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

}  // namespace

bool DigitPixel(int digit, int x, int y) {
    if (digit < 0 || digit > 9 || x < 0 || x >= kGlyphWidth || y < 0 || y >= kGlyphHeight) return false;
    return (kDigits[digit][y] >> (kGlyphWidth - 1 - x)) & 1u;
}

}  // namespace placeholder_art
