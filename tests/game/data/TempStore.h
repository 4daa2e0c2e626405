#pragma once
// A key-value store in a fresh temporary folder, made the current store for the test's life.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/Store.h"

class TempStore {
public:
    TempStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "football-data-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
        folder_ = pattern;
        Open();
    }
    ~TempStore() {
        Close();
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    engine::KeyValueStore& Store() { return *store_; }
    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path File() const { return folder_ / "football.db"; }

    // Closes the store and opens its file again, as a new run of the game would.
    void Reopen() {
        Close();
        Open();
    }
    // Closes the store (another process may then open its file).
    void Close() {
        engine::Store::Use(nullptr);
        store_.reset();
    }

private:
    void Open() {
        store_ = std::make_unique<engine::KeyValueStore>(File());
        engine::Store::Use(store_.get());
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
};
