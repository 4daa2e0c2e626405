#include <gtest/gtest.h>

#include "engine/core/Log.h"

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
