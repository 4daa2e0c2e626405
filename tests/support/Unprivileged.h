#pragma once
// Runs a test's body as an ordinary user, for tests of files the program may not read or write:
// as it is when the tests run as one; as root, for whom no file permission holds, in a child
// process that gives root up for the "nobody" user. The body's failures fail the test; where root
// cannot be given up the test is skipped. The body makes its own temporary folders, since the
// caller's may be closed to that user.

#include <gtest/gtest.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace testsupport {

inline void RunUnprivileged(const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr int kCannotDrop = 77;
    constexpr uid_t kNobody = 65534;
    std::fflush(stdout);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(kCannotDrop);
        body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part was killed";
    if (WEXITSTATUS(status) == kCannotDrop) GTEST_SKIP() << "root cannot be given up here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its lines are above)";
}

}  // namespace testsupport
