/*
 * Colours the texture purely by row, each test relying on the ones above it having returned.
 */
#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/KitTexture.h"

namespace placeholder_art {

namespace {

constexpr int kSize = 64;
constexpr int kShirtRows = 44, kCollarRows = 2, kShortsEnd = 56, kSockTurnRows = 2;

}  // namespace

engine::Image DrawKitTexture(const KitDesign& design) {
    engine::Image image(kSize, kSize);
    Canvas(image).Paint([&](int x, int y) {
        if (y < kCollarRows) return design.trim;
        if (y < kShirtRows) return ShirtColourAt(design, x, y, kSize, kShirtRows);
        // Rows 44 to 57 are trim: the shorts end at 56 and the turned-over sock adds two rows.
        if (y < kShortsEnd + kSockTurnRows) return design.trim;
        return design.shirt;
    });
    return image;
}

}  // namespace placeholder_art
