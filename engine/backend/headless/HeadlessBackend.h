#pragma once
// The backend for tests, simulation and CI: no window and no sound device, and virtual time that
// advances by a fixed frame length every frame, so runs are as fast as the machine allows and
// reproducible. It never asks the loop to stop; the loop runs a given number of frames or until
// the application quits.

#include <cstdint>

#include "engine/core/Backend.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    static constexpr float kDefaultFrameLength = 1.0f / 60.0f;

    // A frame length that is not positive and finite is refused with a warning for the default.
    explicit HeadlessBackend(float frameLength = kDefaultFrameLength);

    // Makes a run reproducible: seeds the platform generator and replaces the wall clock with a
    // counting tick source that starts from the seed.
    static void MakeReproducible(int32_t seed);

    float FrameLength() const { return frameLength_; }
    int FramesPresented() const { return framesPresented_; }

    std::optional<float> BeginFrame() override { return frameLength_; }
    void Present() override { ++framesPresented_; }

private:
    float frameLength_;
    int framesPresented_ = 0;
};

}  // namespace engine
