#include "engine/host/Host.h"

#include "engine/host/DesktopHost.h"

namespace engine {

namespace {

HostServices*& Installed() {
    static HostServices* host = nullptr;
    return host;
}

}  // namespace

HostServices& Host::Services() {
    static DesktopHost desktop;
    return Installed() ? *Installed() : desktop;
}

void Host::Install(HostServices* host) { Installed() = host; }

}  // namespace engine
