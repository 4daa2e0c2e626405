/*
 * Keeps clips by name as shared constant definitions, admitting only those without a problem and
 * letting the first of a name stand.
 */
#include "engine/animation/ClipLibrary.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine::animation {

std::shared_ptr<const Clip> ClipLibrary::Add(Clip clip) {
    if (const std::string problem = clip.Problem(); !problem.empty()) {
        Log::Warning("animation: clip not registered: " + problem);
        return nullptr;
    }
    if (clips_.count(clip.name) != 0) {
        Log::Warning("animation: clip \"" + clip.name + "\" is already registered; the later one is skipped");
        return nullptr;
    }
    auto shared = std::make_shared<const Clip>(std::move(clip));
    // The argument was moved from above, so the key has to come from the shared clip's own name.
    clips_.emplace(shared->name, shared);
    return shared;
}

std::shared_ptr<const Clip> ClipLibrary::Find(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine::animation
