#pragma once
// A folder of its own for one test (CTest runs tests side by side), removed when it goes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace engine::animation::test_clips {

class TempFolder {
public:
    TempFolder()
        : path_(std::filesystem::path(::testing::TempDir()) /
                ("football-animation-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file at a path relative to the folder, making the folders on the way.
    std::filesystem::path Write(const std::filesystem::path& relative, const std::string& text) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace engine::animation::test_clips
