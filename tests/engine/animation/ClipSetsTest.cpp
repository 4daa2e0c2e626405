/*
 * Loads clip sets from JSON files into animation components and checks what the bodies receive.
 * Each test writes its files to a temporary folder that serves as the root for text assets, then
 * asks for a set by its path without the ".json" ending. The number of clips returned, the
 * captured log and the component's clip player show the outcome.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TextAssets.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TempFolder.h"

namespace engine::animation {
namespace {

// The idle entry has no nodes and still counts as a clip, so the set gives two.
constexpr const char* kPlayerSet = R"({ "clips": [
    { "name": "run", "length": 0.8, "wrap": "loop", "nodes": { "Head": [[0, 0, 0, 0.1]] } },
    { "name": "idle", "length": 2, "wrap": "loop" } ] })";

class ClipSetsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override { TextAssets::SetRoot(folder.Path()); }
    void TearDown() override {
        // The root is cleared while the folder still exists: as a member, it is destroyed only
        // after TearDown.
        TextAssets::SetRoot({});
        EngineTest::TearDown();
    }

    AnimationComponent& MakeBody() { return *Scene::CreateObject("Player")->Add<AnimationComponent>(); }

    testsupport::TempFolder folder;
};

TEST_F(ClipSetsTest, BodiesGetTheClipsOfASetByItsPathAndShareThem) {
    folder.Write("Animations/Player.json", kPlayerSet);
    AnimationComponent& first = MakeBody();
    AnimationComponent& second = MakeBody();
    EXPECT_EQ(first.AddClipSet("Animations/Player"), 2);
    EXPECT_EQ(second.AddClipSet("Animations/Player"), 2);
    EXPECT_EQ(first.Clips().Length("run"), 0.8f);
    // Equal pointers show that both bodies use one loaded definition and not a copy each.
    EXPECT_EQ(first.Clips().Find("run")->Definition(), second.Clips().Find("run")->Definition());
    // The clips come in the order of the file, so its first clip is the default.
    EXPECT_TRUE(first.Clips().PlayDefault());
    EXPECT_TRUE(first.Clips().IsPlaying("run"));
}

TEST_F(ClipSetsTest, MissingMalformedOrRefusedSetGivesNoClips) {
    // This clip lacks a length, which is enough for the whole file to be skipped.
    folder.Write("Animations/Broken.json", R"({ "clips": [{ "name": "run" }] })");
    struct Case {
        const char* path;
        LogLevel level;
        const char* line;
        int linesForTwoBodies;  // a file is reported once, not for every body
    };
    const Case cases[] = {
        {"Animations/Referee", LogLevel::Error, "Referee.json cannot be read", 1},
        {"Animations/Broken", LogLevel::Error, "Broken.json skipped", 1},
        {"../Animations/Player", LogLevel::Warning, "resource path refused", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new capture for each case starts the count from zero.
        LogCapture log;
        EXPECT_EQ(MakeBody().AddClipSet(c.path), 0);
        EXPECT_EQ(MakeBody().AddClipSet(c.path), 0);
        EXPECT_TRUE(log.Contains(c.level, c.line));
        EXPECT_EQ(log.Count(c.level), c.linesForTwoBodies);
    }
}

}  // namespace
}  // namespace engine::animation
