/*
 * Paints the shirt by asking, for each pixel, whether it lies in the body or a sleeve, then
 * whether that spot is trim. A pixel outside the shirt that touches it becomes outline, and the
 * rest stay transparent.
 */
#include <cmath>

#include "tools/placeholder-art/Canvas.h"
#include "tools/placeholder-art/KitPicture.h"

namespace placeholder_art {

namespace {

constexpr int kSize = 64;
constexpr int kBodyLeft = 17, kBodyRight = kSize - kBodyLeft, kShoulder = 10, kHem = 60;
constexpr int kCuffWidth = 3, kHemHeight = 3;
constexpr float kNeckX = kSize / 2.0f, kNeckY = 8.0f, kNeckRadius = 7.0f, kCollarRadius = 9.5f;
constexpr engine::Rgba8 kOutline{35, 35, 40, 255};

float NeckDistance(int x, int y) {
    return std::hypot(static_cast<float>(x) + 0.5f - kNeckX, static_cast<float>(y) + 0.5f - kNeckY);
}

// A sleeve hangs from the shoulder to the cuff at x = 4; `out` counts pixels from the body's side.
bool InSleeve(int out, int y) {
    // Integer slopes keep the edges exact: at out = 13 the sleeve spans rows 22 to 36.
    return out > 0 && out <= kBodyLeft - 4 && 13 * (y - kShoulder) >= 12 * out && 13 * (y - 26) <= 10 * out;
}

// Mirrors both sides onto one count: x = 16 and x = 47 both give 1.
int SleeveOut(int x) { return x < kBodyLeft ? kBodyLeft - x : x - (kBodyRight - 1); }

bool InShirt(int x, int y) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize || NeckDistance(x, y) < kNeckRadius) return false;
    if (x >= kBodyLeft && x < kBodyRight) return y >= kShoulder && y < kHem;
    return InSleeve(SleeveOut(x), y);
}

bool IsTrim(int x, int y) {
    // Cuffs are out 11 to 13. This presumes a pixel already inside the shirt.
    const bool cuff = (x < kBodyLeft || x >= kBodyRight) && SleeveOut(x) > kBodyLeft - 4 - kCuffWidth;
    return cuff || y >= kHem - kHemHeight || NeckDistance(x, y) < kCollarRadius;
}

bool BesideShirt(int x, int y) {
    return InShirt(x - 1, y) || InShirt(x + 1, y) || InShirt(x, y - 1) || InShirt(x, y + 1);
}

}  // namespace

engine::Image DrawKitPicture(const KitDesign& design) {
    engine::Image image(kSize, kSize);
    Canvas(image).Paint([&](int x, int y) -> std::optional<engine::Rgba8> {
        if (InShirt(x, y)) return IsTrim(x, y) ? design.trim : ShirtColourAt(design, x, y, kSize, kSize);
        // Tested second, so the outline lies outside the shirt, also within the neck hole.
        if (BesideShirt(x, y)) return kOutline;
        return std::nullopt;
    });
    return image;
}

}  // namespace placeholder_art
