#pragma once
// Lighter and darker shades of a colour for shading placeholder art.

#include <algorithm>

#include "engine/render/Image.h"

namespace placeholder_art {

// Each colour channel times `factor` (below 1 darkens, above 1 lightens), kept within 0 to 255;
// alpha is kept.
inline engine::Rgba8 Shaded(engine::Rgba8 colour, float factor) {
    const auto scale = [factor](uint8_t channel) {
        return static_cast<uint8_t>(std::clamp(static_cast<float>(channel) * factor, 0.0f, 255.0f));
    };
    return {scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

}  // namespace placeholder_art
