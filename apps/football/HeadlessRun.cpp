#include "apps/football/HeadlessRun.h"

#include <cstdio>
#include <filesystem>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFrameCommit.h"
#include "game/data/FirstStart.h"
#include "game/data/ReadConfigure.h"

namespace football {

namespace {

constexpr const char* kStartScene = "Start";

// The store lives in the data folder the options name, else in the user's data folder.
std::filesystem::path StoreFile(const PlayOptions& options) {
    if (options.dataDir.empty()) return engine::Store::DefaultPath("football");
    return std::filesystem::path(options.dataDir) / "football.db";
}

}  // namespace

HeadlessSummary RunHeadless(const PlayOptions& options) {
    if (options.seed) engine::HeadlessBackend::MakeReproducible(*options.seed);
    engine::HeadlessBackend backend(options.frameLength);
    engine::MainLoop loop(backend);
    engine::Store::Open(StoreFile(options));
    engine::StoreFrameCommit::Install();
    // Until the loading scene exists, the launch runs the first start of an installation.
    ReadConfigure reader;
    FirstStart::RunIfFirstTime(reader);
    // Until the game's own scenes exist the start scene is empty.
    engine::SceneManager::Register(kStartScene, [] {});
    engine::SceneManager::LoadScene(kStartScene);

    HeadlessSummary summary;
    summary.frames = loop.Run(options.frames);
    summary.virtualSeconds = engine::Time::RealTimeSinceStartup();
    summary.objects = engine::Scene::ObjectCount();
    summary.scene = engine::SceneManager::ActiveSceneName();
    return summary;
}

std::string Describe(const HeadlessSummary& summary) {
    char text[200];
    std::snprintf(text, sizeof text, "ran %d frames headless: %.3f s of virtual time, scene \"%s\" with %zu objects",
                  summary.frames, summary.virtualSeconds, summary.scene.c_str(), summary.objects);
    return text;
}

}  // namespace football
