/*
 * Checks where a store's file goes by default and which store is the current one. The path test
 * changes environment variables through a guard that puts them back. The other test takes the one
 * shared current store through memory, an opened file, a borrowed store and closing, so its steps
 * depend on their order.
 */
#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::KeyValueStore;
using engine::Store;

// Sets an environment variable for the test's lifetime and puts the old value back.
class ScopedEnv {
public:
    // A null value unsets the variable, while "" sets it to empty. The name is kept as a pointer,
    // so it must outlive the guard.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Holds no value when the variable was not set, so the destructor unsets it instead of leaving
    // it empty.
    std::optional<std::string> old_;
};

TEST(StoreTest, DefaultPathIsInTheUsersDataFolder) {
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv data("XDG_DATA_HOME", "/data");
        EXPECT_EQ(Store::DefaultPath("football"), "/data/football/football.db");
    }
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        ScopedEnv data("XDG_DATA_HOME", unset);
        EXPECT_EQ(Store::DefaultPath("football"), "/home/player/.local/share/football/football.db");
    }
}

TEST(StoreTest, CurrentIsTheOpenedOrUsedStoreAndMemoryBeforeEither) {
    testsupport::TempFolder folder;
    EXPECT_TRUE(Store::Current().File().empty());
    EXPECT_EQ(Store::Current().GetInt("My_Sum_Coins_Name", 400), 400);

    Store::Open(folder / "football.db").SetInt("My_Sum_Coins_Name", 420);
    EXPECT_EQ(Store::Current().File(), folder / "football.db");
    KeyValueStore own;
    Store::Use(&own);
    EXPECT_EQ(&Store::Current(), &own);
    // Ending the borrowing brings back the opened store, which still has its 420.
    Store::Use(nullptr);
    EXPECT_EQ(Store::Current().GetInt("My_Sum_Coins_Name", 0), 420);
    Store::Close();
    EXPECT_TRUE(Store::Current().File().empty());

    EXPECT_EQ(KeyValueStore(folder / "football.db").GetInt("My_Sum_Coins_Name", 0), 420);
}

}  // namespace
