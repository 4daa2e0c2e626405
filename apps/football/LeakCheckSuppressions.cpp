// The game's sanitizer builds tell the leak checker of the libraries' own memory, so that a clean
// window or screenshot run exits 0, quietly, without anything set in the environment.
#include "engine/backend/sdl/LeakCheckSuppressions.h"

extern "C" const char* __lsan_default_suppressions() { return engine::kDesktopLeakSuppressions; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The checker judges a library's memory only while the library is loaded: once SDL unloads its
// X11 and GL libraries as the window closes, what they keep to the end looks lost and has no name
// to suppress it by. These builds keep every library loaded until the process ends.
extern "C" int dlclose(void*) { return 0; }
