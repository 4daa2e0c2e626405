#include "engine/core/EngineModule.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Removed modules leave a null until the list is next walked from the top.
std::vector<EngineModule*>& Modules() {
    static std::vector<EngineModule*> modules;
    return modules;
}

int& WalkDepth() {
    static int depth = 0;
    return depth;
}

// How many registered modules draw the frames, asked every frame by whatever draws only for them.
int& DrawingModules() {
    static int count = 0;
    return count;
}

}  // namespace

void EngineModule::Register(EngineModule& module) {
    auto& modules = Modules();
    if (std::find(modules.begin(), modules.end(), &module) != modules.end()) return;
    modules.push_back(&module);
    if (module.DrawsFrames()) ++DrawingModules();
}

void EngineModule::Unregister(EngineModule& module) {
    auto& modules = Modules();
    const auto found = std::find(modules.begin(), modules.end(), &module);
    if (found == modules.end()) return;
    *found = nullptr;
    if (module.DrawsFrames()) --DrawingModules();
}

bool EngineModule::FramesAreDrawn() { return DrawingModules() > 0; }

void EngineModule::ForEachRegistered(const std::function<void(EngineModule&)>& fn) {
    auto& modules = Modules();
    if (WalkDepth() == 0) std::erase(modules, nullptr);
    ++WalkDepth();
    // By index: a module may register another while it is called.
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i]) fn(*modules[i]);
    --WalkDepth();
}

}  // namespace engine
