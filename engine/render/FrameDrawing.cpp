/*
 * The module object exists apart from its registration, so Label can ask for it without
 * registering it.
 */
#include "engine/render/FrameDrawing.h"

#include <string>

namespace engine {

FrameDrawing& FrameDrawing::Module() {
    static FrameDrawing module;
    return module;
}

FrameDrawing& FrameDrawing::Instance() {
    // The static's initialiser runs once, so repeated calls register the module a single time.
    static FrameDrawing* instance = [] {
        EngineModule::Register(Module());
        return &Module();
    }();
    return *instance;
}

void FrameDrawing::Label(const Rect& screenRect, std::string_view text) {
    if (FramesAreDrawn()) Module().current_.immediateLabels.push_back({screenRect, std::string(text)});
}

}  // namespace engine
