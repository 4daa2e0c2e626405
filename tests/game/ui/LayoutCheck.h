#pragma once
// Whether a frame's screens read right, from what the frame draws (engine::DrawList), on any
// backend: every text drawn where the layout means it, and the overlays over what they cover.
// A fault is told in a line naming the elements:
// - a text whose drawn bounds leave its box, or the inside of the panel it sits on: the smallest
//   texture of its screen and its camera drawn before it under the text's middle (a lesson's
//   dimming is no panel), less the picture's frame (its rim, measured inward from the middle of
//   each edge to the first pixel of the picture's middle colour, up to a tenth of the picture);
//   the camera's viewport where there is none;
// - two texts of one screen that overlap.
// What a viewport clips away is not drawn, and a text wholly under a texture drawn after it at
// four fifths of full alpha or more (a window over the screen) is not seen: neither is counted.
// And everywhere:
// - an element drawn after (above) the loading curtain or a lesson's dimming that is not part of
//   the curtain or the lesson (the curtain above a lesson is).
// Overlaps of a pixel or less are not counted: texts are put on whole pixels.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/render/DrawList.h"

namespace layoutcheck {

std::vector<std::string> Faults(const engine::DrawList& list);
// The overlays' faults alone: cheap enough for every frame.
std::vector<std::string> OverlayFaults(const engine::DrawList& list);

// The scene as it stands now, on the screen's size; `where` names the frame in the failure.
::testing::AssertionResult ReadsRight(const std::string& where);

// While it lives, looks at the frames the main loop draws between those a test stops at (the
// curtain fades in and out there, and a match runs): the overlays of every frame, and everything
// in every `checkAllEvery`-th frame. It keeps the first faults, each with its frame's number.
class FrameWatch : public engine::EngineModule {
public:
    explicit FrameWatch(int checkAllEvery) : checkAllEvery_(checkAllEvery) { engine::EngineModule::Register(*this); }
    ~FrameWatch() override { engine::EngineModule::Unregister(*this); }
    FrameWatch(const FrameWatch&) = delete;
    FrameWatch& operator=(const FrameWatch&) = delete;

    void OnFrameEnd() override;
    // Success when no frame had a fault.
    ::testing::AssertionResult NoFaults() const;

private:
    int checkAllEvery_;
    std::vector<std::string> faults_;
};

}  // namespace layoutcheck
