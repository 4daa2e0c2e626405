#include "engine/render/FrameDrawing.h"

#include <string>

namespace engine {

FrameDrawing& FrameDrawing::Module() {
    static FrameDrawing module;
    return module;
}

FrameDrawing& FrameDrawing::Instance() {
    static FrameDrawing* instance = [] {
        EngineModule::Register(Module());
        return &Module();
    }();
    return *instance;
}

bool FrameDrawing::IsDrawing() { return EngineModule::IsRegistered(Module()); }

void FrameDrawing::Label(const Rect& screenRect, std::string_view text) {
    if (IsDrawing()) Module().current_.immediateLabels.push_back({screenRect, std::string(text)});
}

}  // namespace engine
