#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

namespace engine {

namespace {

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder, not a file";
    if (S_ISFIFO(mode)) return "a pipe, not a file";
    if (S_ISSOCK(mode)) return "a socket, not a file";
    return "a device, not a file";
}

// Reads the open descriptor to its end; false with the reason when a read fails.
bool ReadAll(int descriptor, std::string& bytes, std::string& problem) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(descriptor, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            problem = std::string("cannot be read: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::filesystem::path& file, std::string& problem) {
    // Non-blocking, so that a pipe in the asset's place is refused rather than waited on; the
    // kind is taken from the opened descriptor, so the entry cannot change in between.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        problem = errno == ENOENT ? std::string("no such file") : std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        problem = std::string("cannot be examined: ") + std::strerror(errno);
    } else if (!S_ISREG(status.st_mode)) {
        problem = KindOf(status.st_mode);
    } else {
        try {
            std::string read;
            read.reserve(static_cast<size_t>(status.st_size));
            if (ReadAll(descriptor, read, problem)) bytes = std::move(read);
        } catch (const std::exception&) {
            problem = "too large to read";
        }
    }
    ::close(descriptor);
    return bytes;
}

}  // namespace engine
