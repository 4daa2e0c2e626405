#pragma once
// Drawing quality as plain settable values, chosen by the game at start-up and read by drawing.

namespace engine {

struct Quality {
    // Scales the distances at which models switch to their coarser levels of detail.
    static inline float lodBias = 1.0f;
    // How many bones may move one skinned vertex (1, 2 or 4).
    static inline int skinWeights = 4;
};

}  // namespace engine
