#pragma once
// Scenes by name: a registry from a scene name to the builder that makes its objects, and the
// loads that switch from one scene to the next.
//
// A switch destroys every top-level object that is not marked to survive scene loads (with its
// children), then runs the new scene's builder; the created callbacks of everything it makes run
// when the builder is done, so a component can look up any object of its scene when it is
// created. A single instance that survives can tell a later duplicate by its own static instance
// being set already when the duplicate is created, and destroy it.
//
// - LoadScene switches at once, inside the call.
// - LoadSceneAsync returns an operation whose progress rises over the next kAsyncLoadFrames
//   frames while the old scene keeps running; the switch happens at the start of the last of
//   them, after the frame's input, and the operation is then done.
// - A new load drops a pending asynchronous one, whose operation then never completes.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

using SceneBuilder = std::function<void()>;

class SceneLoad {
public:
    const std::string& SceneName() const { return sceneName_; }
    // From 0 when requested to 1 when the switch has happened.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

private:
    friend class SceneManager;
    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    int framesWaited_ = 0;
};

class SceneManager {
public:
    static constexpr int kAsyncLoadFrames = 3;

    // A later registration of the same name replaces the earlier one.
    static void Register(std::string name, SceneBuilder builder);
    // A name that is not registered is left alone.
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // False, with a warning, for a name that is not registered.
    static bool LoadScene(std::string_view name);
    // Null, with a warning, for a name that is not registered.
    static std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string_view name);
    // The scene last switched to; empty before the first load.
    static const std::string& ActiveSceneName();
    // The object (moved to the top of the scene if it has a parent, keeping its world placement)
    // and its children survive every later scene load.
    static void MarkSurvivesSceneLoads(Object* object);

    // Used by the main loop at the start of every frame.
    static void AdvancePendingLoad();
    // Used by the main loop when it stops: forgets the pending load and the active scene.
    static void Reset();
};

}  // namespace engine
