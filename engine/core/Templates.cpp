/*
 * Finds the builder for a path, first among the registered ones and then by asking the resolvers,
 * and runs it on a fresh root object. Exists and Instantiate share this search, so a mere
 * existence check may call resolvers too.
 */
#include "engine/core/Templates.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

struct TemplateState {
    std::map<std::string, TemplateBuilder, std::less<>> builders;
    std::vector<std::pair<int, TemplateResolver>> resolvers;
    int nextResolverId = 1;
};

TemplateState& State() {
    static TemplateState state;
    return state;
}

// Returns a copy, so a running builder may register or unregister paths, its own included, without
// destroying the function being run.
TemplateBuilder FindBuilder(std::string_view path) {
    const TemplateState& s = State();
    if (const auto it = s.builders.find(path); it != s.builders.end()) return it->second;
    for (const auto& [id, resolve] : s.resolvers)
        if (TemplateBuilder builder = resolve(path)) return builder;
    return {};
}

// "Prefab/Player" gives "Player"; a path without a slash is returned whole.
std::string LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void Templates::Register(std::string path, TemplateBuilder builder) {
    State().builders[std::move(path)] = std::move(builder);
}

void Templates::Unregister(std::string_view path) {
    auto& builders = State().builders;
    if (const auto it = builders.find(path); it != builders.end()) builders.erase(it);
}

int Templates::AddResolver(TemplateResolver resolver) {
    if (!resolver) {
        Log::Warning("empty template resolver ignored");
        return 0;
    }
    TemplateState& s = State();
    s.resolvers.emplace_back(s.nextResolverId, std::move(resolver));
    // Ids start at 1, which leaves 0 to mean refused, and removing a resolver does not free its id
    // for another.
    return s.nextResolverId++;
}

void Templates::RemoveResolver(int id) {
    std::erase_if(State().resolvers, [id](const auto& entry) { return entry.first == id; });
}

bool Templates::Exists(std::string_view path) { return static_cast<bool>(FindBuilder(path)); }

Object* Templates::Instantiate(std::string_view path, Object* parent) {
    const TemplateBuilder builder = FindBuilder(path);
    if (!builder) {
        Log::Warning("template not found: " + std::string(path));
        return nullptr;
    }
    Object* root = nullptr;
    {
        // The inner scope ends the batch before IsDestroyed is tested, because an OnCreated
        // callback may destroy the root. The pointer can still be read then, as memory is
        // reclaimed only after the frame.
        CreationBatch batch;
        root = Scene::CreateObject(LastPart(path), parent);
        builder(*root);
    }
    return root->IsDestroyed() ? nullptr : root;
}

}  // namespace engine
