#include "engine/core/Application.h"

namespace engine {

namespace {

bool& Quitting() {
    static bool quitting = false;
    return quitting;
}

}  // namespace

void Application::Quit() { Quitting() = true; }
bool Application::IsQuitting() { return Quitting(); }
void Application::Reset() { Quitting() = false; }

}  // namespace engine
