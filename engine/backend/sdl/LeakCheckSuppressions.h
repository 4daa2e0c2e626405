#pragma once
// What the leak checker of the sanitizer builds leaves alone in a program that opens the desktop
// backend: memory that SDL's video start-up, its D-Bus connection and Mesa's software renderer
// keep to themselves until the process ends. Every allocation of our own is still checked. A
// program hands it over by defining the checker's hook:
//
//     extern "C" const char* __lsan_default_suppressions() { return engine::kDesktopLeakSuppressions; }

namespace engine {

inline constexpr const char* kDesktopLeakSuppressions = "leak:libSDL2\nleak:libdbus-1.so\nleak:swrast_dri.so\n";

}  // namespace engine
