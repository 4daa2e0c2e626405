#pragma once
// Where a frame's input comes from: a backend reads its device, a script replays prepared frames.

#include "engine/input/InputFrame.h"

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // What is held at the start of the frame about to run.
    virtual InputFrame NextFrame() = 0;
};

}  // namespace engine
