#pragma once
// Compares a rendered frame with its reference picture, channel by channel within a tolerance,
// and draws where they differ: matching pixels as a faint copy of the reference, differing
// ones in red, brighter the larger the difference.

#include <filesystem>
#include <string>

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

// The reference picture <references>/<name>.png; a test failure when it cannot be read.
Image ReadReference(const std::filesystem::path& references, const std::string& name);
// Fails the test unless the frame matches the reference picture <references>/<name>.png. A frame
// that differs (or has no reference yet) is kept as <output>/<name>-actual.png, with the
// difference beside it, for a person to look at and, when the change is meant, to copy over the
// reference.
void ExpectMatchesReference(const Image& actual, const std::filesystem::path& references,
                            const std::filesystem::path& output, const std::string& name, int tolerance);

}  // namespace engine::testing
