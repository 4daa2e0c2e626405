#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <string>

using engine::Log;
using engine::LogCapture;
using engine::LogLevel;

TEST(LogTest, CaptureRecordsLinesWithTheirLevel) {
    LogCapture capture;
    Log::Info("loaded");
    Log::Error("Player ID is invalid!");
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "ID is invalid"));
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "ID is invalid"));
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

// A log grown past its limit is set aside at the next start, replacing the one set aside before;
// a smaller one is appended to.
TEST(LogTest, ALargeFileIsSetAsideWhenTheLogOpens) {
    const testsupport::TempFolder folder;
    const auto file = folder / "football.log";
    const auto older = folder / "football.log.1";
    folder.Write("football.log.1", "an older log\n");
    const std::string large(2 * 1024 * 1024, 'x');
    folder.Write("football.log", large);

    Log::OpenFileAt(file);
    Log::Error("after the rotation");
    Log::CloseFile();
    EXPECT_EQ(std::filesystem::file_size(older), large.size());
    const std::string fresh = testsupport::FileText(file);
    EXPECT_NE(fresh.find("the previous log is kept as " + older.string()), std::string::npos);
    EXPECT_NE(fresh.find("[error] after the rotation"), std::string::npos);
    EXPECT_LT(fresh.size(), 1000u);

    Log::OpenFileAt(file);
    Log::Info("next run");
    Log::CloseFile();
    EXPECT_EQ(std::filesystem::file_size(older), large.size());
    EXPECT_NE(testsupport::FileText(file).find("after the rotation"), std::string::npos);
}

// A run that floods the log rolls it over at its limit: the file never passes it, the full one is
// kept as the older log, and the newest lines are in the file.
TEST(LogTest, ARunThatWritesPastTheLimitRollsTheFileOver) {
    const testsupport::TempFolder folder;
    const auto file = folder / "football.log";
    const auto older = folder / "football.log.1";
    Log::SetStderrLevel(LogLevel::Error);  // the flood stays off the test's output
    Log::OpenFileAt(file);
    const std::string line(99, 'x');
    for (int i = 0; i < 25000; ++i) Log::Info(line);  // about 2.6 times the limit
    Log::Warning("the last line");
    Log::CloseFile();
    Log::SetStderrLevel(LogLevel::Info);
    EXPECT_LE(std::filesystem::file_size(file), Log::kLargestFile);
    EXPECT_LE(std::filesystem::file_size(older), Log::kLargestFile);
    EXPECT_GT(std::filesystem::file_size(older), Log::kLargestFile - 200);
    const std::string newest = testsupport::FileText(file);
    EXPECT_EQ(newest.rfind("[info] the previous log is kept as " + older.string(), 0), 0u) << newest.substr(0, 200);
    EXPECT_NE(newest.find("[warning] the last line"), std::string::npos);
}
