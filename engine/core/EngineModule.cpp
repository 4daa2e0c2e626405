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

}  // namespace

void EngineModule::Register(EngineModule& module) {
    auto& modules = Modules();
    if (std::find(modules.begin(), modules.end(), &module) == modules.end()) modules.push_back(&module);
}

void EngineModule::Unregister(EngineModule& module) {
    auto& modules = Modules();
    std::replace(modules.begin(), modules.end(), &module, static_cast<EngineModule*>(nullptr));
}

bool EngineModule::IsRegistered(const EngineModule& module) {
    const auto& modules = Modules();
    return std::find(modules.begin(), modules.end(), &module) != modules.end();
}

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
