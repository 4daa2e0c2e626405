/*
 * Redirects the standard error descriptor itself, so that output from C libraries is caught as
 * well as the program's streams. The constructor swaps in a temporary file, and the destructor
 * swaps back and logs it line by line.
 */
#include "engine/backend/sdl/LibraryMessages.h"

#include <unistd.h>

#include <iostream>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

LibraryMessages::LibraryMessages(std::string source) : source_(std::move(source)) {
    std::cerr.flush();
    std::fflush(stderr);
    caught_ = std::tmpfile();
    // Without a temporary file nothing is redirected, and the destructor does nothing.
    if (caught_ == nullptr) return;
    savedStderr_ = dup(STDERR_FILENO);
    if (savedStderr_ < 0 || dup2(fileno(caught_), STDERR_FILENO) < 0) {
        if (savedStderr_ >= 0) close(savedStderr_);
        savedStderr_ = -1;
        std::fclose(caught_);
        caught_ = nullptr;
    }
}

LibraryMessages::~LibraryMessages() {
    if (caught_ == nullptr) return;
    std::cerr.flush();
    std::fflush(stderr);
    // Restored before logging, so that nothing logged below can land in the file being read.
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
    std::rewind(caught_);
    std::string line;
    for (int c; (c = std::fgetc(caught_)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        if (!line.empty()) Log::Info(source_ + " (from its libraries): " + line);
        line.clear();
    }
    if (!line.empty()) Log::Info(source_ + " (from its libraries): " + line);
    std::fclose(caught_);
}

}  // namespace engine
