#pragma once
// What the libraries below SDL print on standard error while they start up (a display server they
// cannot reach, a missing runtime folder, a sound card that is not there): kept off the terminal,
// where it would read as the game's own errors, and written to the log as info lines instead.
// While it lives, everything written to standard error goes to a temporary file; the game's own
// log lines are not written in that time.

#include <cstdio>
#include <string>
#include <utility>

namespace engine {

class LibraryMessages {
public:
    // `source` names the start-up in the log lines ("SDL video", "SDL audio").
    explicit LibraryMessages(std::string source);
    // Standard error back as it was, and the lines caught in the log.
    ~LibraryMessages();
    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;

private:
    std::string source_;
    std::FILE* caught_ = nullptr;
    int savedStderr_ = -1;
};

// What `start` gives, with what the libraries print meanwhile in the log.
template <class Start>
auto WithLibraryMessagesLogged(std::string source, Start start) {
    const LibraryMessages messages(std::move(source));
    return start();
}

}  // namespace engine
