#include "engine/backend/sdl/LibraryMessages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "engine/core/Log.h"

namespace engine {
namespace {

// What a library writes on standard error (through stdio or straight to the descriptor) while the
// game starts it becomes the log's info lines, one a line; afterwards standard error is its own
// again.
TEST(LibraryMessagesTest, WhatTheLibrariesPrintGoesToTheLogAsInfoLines) {
    LogCapture log;
    const int started = WithLibraryMessagesLogged("SDL audio", [] {
        std::fprintf(stderr, "ALSA lib pcm.c:2666: Unknown PCM default\n");
        constexpr char raw[] = "XDG_RUNTIME_DIR not set\nno newline at the end";
        EXPECT_EQ(write(STDERR_FILENO, raw, sizeof raw - 1), static_cast<ssize_t>(sizeof raw - 1));
        return 7;
    });
    EXPECT_EQ(started, 7);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "SDL audio (from its libraries): ALSA lib pcm.c:2666: Unknown PCM default");
    EXPECT_EQ(log.Lines()[1].text, "SDL audio (from its libraries): XDG_RUNTIME_DIR not set");
    EXPECT_EQ(log.Lines()[2].text, "SDL audio (from its libraries): no newline at the end");
    log.Clear();
    WithLibraryMessagesLogged("SDL video", [] { return 0; });
    EXPECT_TRUE(log.Lines().empty()) << "nothing said, nothing logged";
}

}  // namespace
}  // namespace engine
