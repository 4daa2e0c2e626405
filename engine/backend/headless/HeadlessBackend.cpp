#include "engine/backend/headless/HeadlessBackend.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

HeadlessBackend::HeadlessBackend(float frameLength) : frameLength_(frameLength) {
    if (!std::isfinite(frameLength) || frameLength <= 0.0f) {
        Log::Warning("frame length " + std::to_string(frameLength) + " refused, using 1/60 s");
        frameLength_ = kDefaultFrameLength;
    }
}

}  // namespace engine
