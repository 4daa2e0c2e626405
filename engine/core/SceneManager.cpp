/*
 * Keeps the registered builders, the active scene's name and at most one pending load in a single
 * static state, and brings both kinds of load down to the same switch. A load looks its builder up
 * first, so an unknown name leaves even a pending load untouched. It then drops the pending load
 * and either switches inside the call or leaves a copy of the builder for AdvancePendingLoad,
 * which counts frames and switches on the last one.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

struct PendingLoad {
    std::shared_ptr<SceneLoad> operation;
    SceneBuilder builder;
};

struct SceneManagerState {
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::string activeScene;
    PendingLoad pending;
};

SceneManagerState& State() {
    static SceneManagerState state;
    return state;
}

const SceneBuilder* FindBuilder(std::string_view name) {
    const auto& builders = State().builders;
    const auto it = builders.find(name);
    if (it != builders.end()) return &it->second;
    Log::Warning("scene not found: " + std::string(name));
    return nullptr;
}

void DropPendingFor(std::string_view next) {
    PendingLoad& pending = State().pending;
    if (!pending.operation) return;
    Log::Info("pending load of scene " + pending.operation->SceneName() + " dropped for " + std::string(next));
    pending = {};
}

void SwitchTo(std::string name, const SceneBuilder& builder) {
    // Set before anything is destroyed, so OnDestroyed callbacks and the builder already read the
    // new name.
    State().activeScene = std::move(name);
    Scene::DestroySceneObjects();
    // Begun only after the old objects are gone; it ends with the function, which is when the new
    // components hear OnCreated.
    CreationBatch batch;
    if (builder) builder();
}

}  // namespace

void SceneManager::Register(std::string name, SceneBuilder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

void SceneManager::Unregister(std::string_view name) {
    if (const auto it = State().builders.find(name); it != State().builders.end()) State().builders.erase(it);
}

bool SceneManager::IsRegistered(std::string_view name) { return State().builders.contains(name); }

bool SceneManager::LoadScene(std::string_view name) {
    const SceneBuilder* builder = FindBuilder(name);
    if (!builder) return false;
    DropPendingFor(name);
    // A copy: the builder may register scenes.
    const SceneBuilder build = *builder;
    SwitchTo(std::string(name), build);
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    const SceneBuilder* builder = FindBuilder(name);
    if (!builder) return nullptr;
    DropPendingFor(name);
    PendingLoad& pending = State().pending;
    pending.operation = std::shared_ptr<SceneLoad>(new SceneLoad(std::string(name)));
    pending.builder = *builder;
    return pending.operation;
}

const std::string& SceneManager::ActiveSceneName() { return State().activeScene; }

void SceneManager::MarkSurvivesSceneLoads(Object* object) {
    if (!object || object->IsDestroyed()) return;
    // DestroySceneObjects looks at the marks of top-level objects only, so a marked child would
    // still go with its parent.
    object->SetParent(nullptr, true);
    object->survivesSceneLoads_ = true;
}

void SceneManager::AdvancePendingLoad() {
    PendingLoad& pending = State().pending;
    if (!pending.operation) return;
    SceneLoad& operation = *pending.operation;
    ++operation.framesWaited_;
    // With kAsyncLoadFrames at 3, the first two calls report 1/3 and 2/3 and the third switches.
    if (operation.framesWaited_ < kAsyncLoadFrames) {
        operation.progress_ = static_cast<float>(operation.framesWaited_) / kAsyncLoadFrames;
        return;
    }
    // Moved out before the switch: a load requested by the builder or a callback then becomes the
    // new pending one, neither dropping this load nor being wiped after it.
    const PendingLoad load = std::move(pending);
    pending = {};
    SwitchTo(load.operation->SceneName(), load.builder);
    load.operation->progress_ = 1.0f;
    load.operation->done_ = true;
}

void SceneManager::Reset() {
    State().pending = {};
    State().activeScene.clear();
}

}  // namespace engine
