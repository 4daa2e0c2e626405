#include <string>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/PlaceholderArt.h"

namespace placeholder_art {

namespace {

constexpr int kColumns = 5;
constexpr int kRows = 6;
constexpr int kCell = 64;
constexpr int kGlyphPixel = 6;

// Number n sits in column n mod 5 of row n div 5 counted from the top, which is where a texture
// offset of ((n mod 5) / 5, (5 - n div 5) / 6) looks. Number 30 gives the offset (0, -1/6), one
// row below the atlas; on a repeating texture that is the top-left cell, so 30 is drawn there.
engine::Image DrawNumberAtlas(engine::Rgba8 ink) {
    engine::Image image(kColumns * kCell, kRows * kCell);
    Canvas canvas(image);
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        const int number = cell == 0 ? 30 : cell;
        canvas.TextCentred(std::to_string(number), (cell % kColumns) * kCell, (cell / kColumns) * kCell, kCell, kCell,
                             kGlyphPixel, ink);
    }
    return image;
}

}  // namespace

void AddDigitAtlases(ArtCatalogue& catalogue) {
    catalogue.push_back({"Texture/Number/numberWhite", [] { return DrawNumberAtlas({255, 255, 255, 255}); }});
    catalogue.push_back({"Texture/Number/numberBlack", [] { return DrawNumberAtlas({0, 0, 0, 255}); }});
}

}  // namespace placeholder_art
