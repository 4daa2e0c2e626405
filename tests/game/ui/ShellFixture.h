#pragma once
// A headless loop on frames of 1/64 s (or another length) with a test host and a fresh store, and the class-wide
// values of the shell as a new run of the program has them. Launch() starts the launch scene
// with an empty stand-in for "GameLoading" that counts its loads.

#include <gtest/gtest.h>

#include <string>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Vector3.h"
#include "engine/host/TestHost.h"
#include "tests/game/data/TempStore.h"

class UI_Manage;

class ShellTest : public ::testing::Test {
public:
    // The class-wide values of a new run of the program.
    static void StartNewRun();

protected:
    static constexpr float kFrame = 1.0f / 64.0f;

    explicit ShellTest(float frameLength = kFrame);
    ~ShellTest() override;

    void Frames(int count);
    // A finger down at `from` and up at `to` (moving there first when they differ), then the
    // frames a screen takes to read the click the lift makes.
    void Touch(engine::Vector2 from, engine::Vector2 to);
    // The launch scene, its first frame run: the screen manager has loaded the stand-in
    // "GameLoading" once.
    UI_Manage& Launch();

    TempStore store;
    engine::TestHost host;
    engine::HeadlessBackend backend;
    engine::MainLoop loop;
    int loadingSceneLoads = 0;
};
