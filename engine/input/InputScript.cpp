/*
 * Queues copies of frames and hands them out in the order they were pushed; a count of zero or
 * less queues nothing.
 */
#include "engine/input/InputScript.h"

#include <utility>

namespace engine {

void InputScript::Push(const InputFrame& frame, int frames) {
    for (int i = 0; i < frames; ++i) frames_.push_back(frame);
}

InputFrame InputScript::NextFrame() {
    if (frames_.empty()) return {};
    InputFrame next = std::move(frames_.front());
    frames_.pop_front();
    return next;
}

}  // namespace engine
