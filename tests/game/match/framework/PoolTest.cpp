#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/framework/MyObjectPoolWithCollectiveReset.h"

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
    EXPECT_EQ(calls, (std::vector<std::string>{"init 0", "init 0", "restore 10", "restore 20", "reset 10",
                                               "reset 20", "init 0"}));
}

TEST(PoolTest, CallbacksAreOptional) {
    MyObjectPoolWithCollectiveReset<std::string> pool;
    pool.New() = "kept";
    pool.ResetAll();
    EXPECT_EQ(pool.New(), "kept");
}

}  // namespace
