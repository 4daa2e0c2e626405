/*
 * Holds two process-wide flags as function-local statics, so each is set up at its first use;
 * Reset puts both back to their starting values.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {

bool& Quitting() {
    static bool quitting = false;
    return quitting;
}

bool& Seen() {
    static bool seen = true;
    return seen;
}

}  // namespace

void Application::Quit() { Quitting() = true; }
bool Application::IsQuitting() { return Quitting(); }
bool Application::FramesSeen() { return Seen(); }
void Application::SetFramesSeen(bool seen) { Seen() = seen; }
void Application::Reset() {
    Quitting() = false;
    Seen() = true;
}

}  // namespace engine
