#pragma once
// Input prepared in advance, one frame at a time, for tests and headless runs. Once the queued
// frames are used up every frame is empty: nothing touched, nothing held, sticks centred.

#include <cstddef>
#include <deque>

#include "engine/input/InputSource.h"

namespace engine {

class InputScript : public InputSource {
public:
    // Queues the frame `frames` times in a row.
    void Push(const InputFrame& frame, int frames = 1);
    std::size_t Pending() const { return frames_.size(); }
    void Clear() { frames_.clear(); }

    InputFrame NextFrame() override;

private:
    std::deque<InputFrame> frames_;
};

}  // namespace engine
