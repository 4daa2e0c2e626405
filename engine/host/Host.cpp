/*
 * Chooses between an installed host and a desktop host built on the first call to Services, and
 * makes HostReportMessages the receiver of both.
 */
#include "engine/host/Host.h"

#include "engine/host/DesktopHost.h"
#include "engine/host/HostReportMessages.h"

namespace engine {

namespace {

HostServices*& Installed() {
    static HostServices* host = nullptr;
    return host;
}

}  // namespace

HostServices& Host::Services() {
    static DesktopHost* desktop = [] {
        static DesktopHost host;
        host.SetCallbacks(&HostReportMessages::Instance());
        return &host;
    }();
    return Installed() ? *Installed() : *desktop;
}

void Host::Install(HostServices* host) {
    if (host) host->SetCallbacks(&HostReportMessages::Instance());
    // Only the pointer is kept, so the host must outlive its installation.
    Installed() = host;
}

}  // namespace engine
