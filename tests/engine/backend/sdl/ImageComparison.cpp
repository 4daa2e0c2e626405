#include "tests/engine/backend/sdl/ImageComparison.h"

#include <algorithm>
#include <cstdlib>

namespace engine::testing {

ImageComparison CompareImages(const Image& reference, const Image& actual, int tolerance) {
    ImageComparison result;
    result.sameSize = reference.width == actual.width && reference.height == actual.height;
    if (!result.sameSize) return result;
    result.diff = Image(reference.width, reference.height);
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            const Rgba8 a = reference.At(x, y), b = actual.At(x, y);
            const int largest = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            result.largestDifference = std::max(result.largestDifference, largest);
            if (largest > tolerance) {
                ++result.differingPixels;
                result.diff.Set(x, y, {static_cast<uint8_t>(std::min(255, 128 + largest)), 0, 0, 255});
            } else {
                result.diff.Set(x, y, {static_cast<uint8_t>(a.r / 4), static_cast<uint8_t>(a.g / 4), static_cast<uint8_t>(a.b / 4), 255});
            }
        }
    return result;
}

}  // namespace engine::testing
