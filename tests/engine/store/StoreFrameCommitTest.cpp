#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/store/Store.h"
#include "engine/store/StoreFrameCommit.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::KeyValueStore;
using engine::Store;

// What another process would read from the file: a second connection sees committed rows only.
int CommittedInt(const std::filesystem::path& file, const char* key) {
    KeyValueStore reader(file);
    return reader.GetInt(key, -1);
}

TEST(StoreFrameCommitTest, AFramesWritesAreCommittedWhenItEndsAndTheStoreClosesAtQuit) {
    testsupport::TempFolder folder;
    const auto file = folder / "game.db";
    Store::Open(file);
    engine::StoreFrameCommit::Install();
    engine::HeadlessBackend backend;
    {
        engine::MainLoop loop(backend);
        Store::Current().SetInt("Coins", 5);
        EXPECT_EQ(CommittedInt(file, "Coins"), -1);
        loop.RunFrame();
        EXPECT_EQ(CommittedInt(file, "Coins"), 5);

        Store::Current().SetInt("Coins", 9);
        loop.Stop();
    }
    EXPECT_EQ(CommittedInt(file, "Coins"), 9);
    EXPECT_TRUE(Store::Current().File().empty());  // closed: back to the store in memory
}

}  // namespace
