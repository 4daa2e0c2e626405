#pragma once
// Runs a test's body as an ordinary user, for tests of files the program may not read or write:
// as it is when the tests run as one; as root, for whom no file permission holds, in a child
// process that gives root up for the "nobody" user. The body's failures fail the test; where root
// cannot be given up the test is skipped. The body makes its own temporary folders: the child's
// temporary folder (its TMPDIR) is made for it before root is given up, owned by that user, in
// the caller's temporary folder when others can reach it and else in the system's /tmp (a TMPDIR
// made by mktemp -d is closed to everyone but its owner), and removed once the child has ended.

#include <gtest/gtest.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace testsupport {

namespace unprivileged {

constexpr uid_t kNobody = 65534;

// Whether a user who owns none of them may pass through every folder on the way to `folder`.
inline bool OthersCanReach(const std::filesystem::path& folder) {
    for (std::filesystem::path p = folder; ; p = p.parent_path()) {
        struct stat info {};
        if (stat(p.c_str(), &info) != 0 || (info.st_mode & S_IXOTH) == 0) return false;
        if (p == p.root_path() || p.parent_path() == p) return true;
    }
}

// A fresh folder for the child, owned by the user it becomes; empty when none could be made.
inline std::filesystem::path MakeChildsFolder() {
    std::error_code ec;
    const std::filesystem::path callers = std::filesystem::temp_directory_path(ec);
    const std::filesystem::path base = !ec && OthersCanReach(callers) ? callers : std::filesystem::path("/tmp");
    std::string pattern = (base / "football-unprivileged-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    if (chown(pattern.c_str(), kNobody, kNobody) != 0) {
        std::filesystem::remove_all(pattern, ec);
        return {};
    }
    return pattern;
}

}  // namespace unprivileged

inline void RunUnprivileged(const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    constexpr int kCannotDrop = 77;
    const std::filesystem::path folder = unprivileged::MakeChildsFolder();
    ASSERT_FALSE(folder.empty()) << "no temporary folder could be made for the unprivileged part";
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = unprivileged::kNobody;
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0) _exit(kCannotDrop);
        setenv("TMPDIR", folder.c_str(), 1);
        body();
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    const bool ended = child != -1 && waitpid(child, &status, 0) == child;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    ASSERT_NE(child, -1);
    ASSERT_TRUE(ended);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part was killed";
    if (WEXITSTATUS(status) == kCannotDrop) GTEST_SKIP() << "root cannot be given up here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed (its lines are above)";
}

}  // namespace testsupport
