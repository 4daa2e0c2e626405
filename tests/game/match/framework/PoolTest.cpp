/*
 * Covers the two pools that hand out elements one after another and take them all back at once:
 * one holds plain values, the other scene objects made from a template. After ResetAll, New starts
 * again from the first element and makes a new one only when the existing ones are used up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "game/match/framework/MyObjectPoolWithCollectiveReset.h"
#include "game/match/framework/ObjectPoolWithCollectiveReset.h"

namespace {

TEST(PoolTest, ReusesElementsAfterACollectiveReset) {
    std::vector<std::string> calls;
    MyObjectPoolWithCollectiveReset<int> pool(
        2, [&](int& v) { calls.push_back("reset " + std::to_string(v)); },
        [&](int& v) { calls.push_back("init " + std::to_string(v)); },
        [&](int& v) { calls.push_back("restore " + std::to_string(v)); });

    int& first = pool.New();
    first = 10;
    pool.New() = 20;
    pool.ResetAll();
    int& reused = pool.New();
    EXPECT_EQ(&reused, &first);
    pool.New();
    pool.New() = 30;  // beyond the pool: a new element

    EXPECT_EQ(pool.Size(), 3u);
    // New elements start at 0 and get init. ResetAll runs restore on both used elements, which
    // keep their values, and reset runs only when New hands each one out again, so it still sees
    // 10 and 20. The third New finds nothing to reuse and runs init.
    EXPECT_EQ(calls, (std::vector<std::string>{"init 0", "init 0", "restore 10", "restore 20", "reset 10",
                                               "reset 20", "init 0"}));
}

// With no callbacks nothing clears an element, so a reused one still carries its old value.
TEST(PoolTest, CallbacksAreOptional) {
    MyObjectPoolWithCollectiveReset<std::string> pool;
    pool.New() = "kept";
    pool.ResetAll();
    EXPECT_EQ(pool.New(), "kept");
}

TEST(PoolTest, PoolsSceneObjectsMadeFromATemplate) {
    engine::Templates::Register("Prefab/TestCube", [](engine::Object&) {});
    auto* pool = engine::Scene::CreateObject("Pool")->Add<ObjectPoolWithCollectiveReset>("Prefab/TestCube");

    engine::Object* first = pool->New();
    engine::Object* second = pool->New();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(first->Parent(), &pool->Owner());

    pool->ResetAll();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    // The first object is reused and switched on again, while the second stays inactive until its
    // own turn; the child count of 2 shows that no third was made.
    EXPECT_EQ(pool->New(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(pool->Owner().ChildCount(), 2u);

    // The scene and the template table outlive the test, so both are emptied of what it added.
    engine::Scene::DestroyAll();
    engine::Templates::Unregister("Prefab/TestCube");
}

TEST(PoolTest, AMissingTemplateGivesNoObject) {
    // The capture starts before the pool exists, so the error is caught whichever step logs it.
    engine::LogCapture log;
    auto* pool = engine::Scene::CreateObject("Pool")->Add<ObjectPoolWithCollectiveReset>("Prefab/NoSuchCube");
    EXPECT_EQ(pool->New(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefab/NoSuchCube"));
    engine::Scene::DestroyAll();
}

}  // namespace
