#pragma once
// The built-in measures of the labels' font (DejaVu Sans at TextMetrics::kPixelSizes, hinted as
// the desktop backend draws it): advances of the characters up to U+00FF, the ellipsis and the
// replacement character, the kerning of the ASCII pairs that have any, and the line heights. A
// character outside the table measures as the replacement character, the mark the font draws for
// one it lacks. The tables are written by tools/font-metrics.

#include <array>
#include <span>

namespace engine::BuiltInFont {

struct KerningPair {
    char left, right;
    signed char pixels;
};

struct SizeTable {
    unsigned char lineHeight;
    std::array<unsigned char, 256> advances;  // by code point
    unsigned char ellipsis;                   // U+2026
    unsigned char replacement;                // U+FFFD
    std::span<const KerningPair> kerning;     // ordered by (left, right)
};

extern const std::array<SizeTable, 5> kSizes;

}  // namespace engine::BuiltInFont
