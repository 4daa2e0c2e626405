#pragma once
// The host the application talks to: the desktop host unless another one is installed. The
// host's reports reach the game as messages (HostReportMessages).

#include "engine/host/HostServices.h"

namespace engine {

class Host {
public:
    static HostServices& Services();
    // Not owned; null goes back to the desktop host. The installed host reports to
    // HostReportMessages.
    static void Install(HostServices* host);
};

}  // namespace engine
