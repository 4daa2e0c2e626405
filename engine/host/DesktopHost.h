#pragma once
// The host of the desktop build: a device without a host activity (no TV, no adverts, no billing,
// nothing reported back), except that its server clock is the machine's real UTC clock.

#include "engine/host/AnsweringHost.h"

namespace engine {

class DesktopHost : public AnsweringHost {
public:
    DesktopHost() : AnsweringHost(HostAnswers::WithoutActivity()) {}

    int64_t ServerTimeSeconds() override;
};

}  // namespace engine
