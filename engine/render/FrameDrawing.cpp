#include "engine/render/FrameDrawing.h"

#include <string>

namespace engine {

FrameDrawing& FrameDrawing::Instance() {
    static FrameDrawing* instance = [] {
        static FrameDrawing module;
        EngineModule::Register(module);
        return &module;
    }();
    return *instance;
}

void FrameDrawing::Label(const Rect& screenRect, std::string_view text) {
    Instance().current_.immediateLabels.push_back({screenRect, std::string(text)});
}

}  // namespace engine
