#pragma once
// Calls into the installed host that never let a failure through: a host call that throws is
// logged as an error and answers as a device without a host activity would.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/host/HostServices.h"

namespace HostCalls {

inline void LogFailure(std::string_view what, const char* why) {
    engine::Log::Error("host call " + std::string(what) + " failed: " + why + "; answered as without an activity");
}

// The host's answer to `call`, or `withoutActivity` when the call fails.
template <class Answer, class Call>
Answer Ask(std::string_view what, Answer withoutActivity, Call&& call) {
    try {
        return call(engine::Host::Services());
    } catch (const std::exception& e) {
        LogFailure(what, e.what());
    } catch (...) {
        LogFailure(what, "an unknown exception");
    }
    return withoutActivity;
}

// Carries out `call`; answers false, with the failure logged, when it fails.
template <class Call>
bool Tell(std::string_view what, Call&& call) {
    return Ask(what, false, [&call](engine::HostServices& host) {
        call(host);
        return true;
    });
}

}  // namespace HostCalls
