#pragma once
// The labels' font at every size class, as far as fitting and placing text needs it (FontFace).
// The backend that draws labels puts its own measures in use, so that text is fitted and measured
// as it is drawn; without one (the headless backend) the built-in measures of the labels' font
// serve, and the desktop's font agrees with them.

#include <array>

#include "engine/render/FontFace.h"

namespace engine {

class TextMetrics {
public:
    static constexpr int kSizeClasses = 5;
    // The font's size in pixels at each size class; the backends draw labels at these sizes.
    static constexpr std::array<int, kSizeClasses> kPixelSizes = {10, 14, 18, 27, 40};

    virtual ~TextMetrics() = default;
    // A class outside the range measures at the nearest one.
    virtual FontFace& Face(int sizeClass) = 0;

    static TextMetrics& Current();
    // Null goes back to the built-in measures.
    static void Use(TextMetrics* metrics);
    static TextMetrics& BuiltIn();
};

}  // namespace engine
