#pragma once
// Compares a rendered frame with its reference picture, channel by channel within a tolerance,
// and draws where they differ: matching pixels as a faint copy of the reference, differing
// ones in red, brighter the larger the difference.

#include "engine/render/Image.h"

namespace engine::testing {

struct ImageComparison {
    bool sameSize = false;
    int differingPixels = 0;     // pixels with some channel beyond the tolerance
    int largestDifference = 0;   // over all channels of all pixels
    Image diff;                  // empty when the sizes differ

    bool Matches() const { return sameSize && differingPixels == 0; }
};

ImageComparison CompareImages(const Image& reference, const Image& actual, int tolerance);

}  // namespace engine::testing
