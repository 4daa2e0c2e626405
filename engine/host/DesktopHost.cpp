/*
 * Reads the system clock on each call and drops the fraction of a second.
 */
#include "engine/host/DesktopHost.h"

#include <chrono>

namespace engine {

int64_t DesktopHost::ServerTimeSeconds() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

}  // namespace engine
