/*
 * Compares a frame with a reference picture read from disk and reports the outcome as test
 * failures. ExpectMatchesReference reads the reference, has CompareImages measure the difference
 * and draw it, and writes pictures only when something is wrong. The failures raised here are
 * non-fatal, so the calling test carries on afterwards.
 */
#include "tests/engine/backend/sdl/ImageComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/PngCodec.h"

namespace engine::testing {

ImageComparison CompareImages(const Image& reference, const Image& actual, int tolerance) {
    ImageComparison result;
    result.sameSize = reference.width == actual.width && reference.height == actual.height;
    // No pixel has been looked at here, so differingPixels is still 0; Matches() needs sameSize to
    // tell this from a real match.
    if (!result.sameSize) return result;
    result.diff = Image(reference.width, reference.height);
    for (int y = 0; y < reference.height; ++y)
        for (int x = 0; x < reference.width; ++x) {
            const Rgba8 a = reference.At(x, y), b = actual.At(x, y);
            // The channels are widened to int before the subtraction, so a negative difference
            // does not wrap. The worst channel decides for the whole pixel, alpha included.
            const int largest = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            result.largestDifference = std::max(result.largestDifference, largest);
            if (largest > tolerance) {
                ++result.differingPixels;
                // Starts at 128 so that even a small difference is easy to see: 10 gives 138, and
                // from 127 on the red stays at 255.
                result.diff.Set(x, y, {static_cast<uint8_t>(std::min(255, 128 + largest)), 0, 0, 255});
            } else {
                // A quarter of the brightness keeps matching areas recognisable behind the red;
                // alpha is set to full whatever the reference holds.
                result.diff.Set(x, y, {static_cast<uint8_t>(a.r / 4), static_cast<uint8_t>(a.g / 4), static_cast<uint8_t>(a.b / 4), 255});
            }
        }
    return result;
}

Image ReadReference(const std::filesystem::path& references, const std::string& name) {
    std::string error;
    const auto reference = PngCodec::ReadFile(references / (name + ".png"), error);
    EXPECT_TRUE(reference) << error;
    // After the failure above the caller gets an empty image instead of an empty optional.
    return reference.value_or(Image());
}

void ExpectMatchesReference(const Image& actual, const std::filesystem::path& references,
                            const std::filesystem::path& output, const std::string& name, int tolerance) {
    std::string error;
    const auto reference = PngCodec::ReadFile(references / (name + ".png"), error);
    // With no reference an empty image stands in, so the result means something only together with
    // the check of reference below.
    const ImageComparison comparison = CompareImages(reference.value_or(Image()), actual, tolerance);
    if (reference && comparison.Matches()) return;
    // Written before the cases part, so the frame is kept for a missing reference as well as for a
    // differing one.
    const std::filesystem::path kept = output / (name + "-actual.png");
    std::string writeError;
    EXPECT_TRUE(PngCodec::WriteFile(kept, actual, writeError)) << writeError;
    if (!reference) {
        ADD_FAILURE() << name << " has no reference picture (" << error << "); the frame is kept as " << kept;
        return;
    }
    // Pictures of different sizes leave no diff to write.
    if (comparison.sameSize) {
        EXPECT_TRUE(PngCodec::WriteFile(output / (name + "-diff.png"), comparison.diff, writeError)) << writeError;
    }
    ADD_FAILURE() << name << " differs from its reference in " << comparison.differingPixels << " pixels (largest "
                  << comparison.largestDifference << "); see " << kept << " and the diff";
}

}  // namespace engine::testing
