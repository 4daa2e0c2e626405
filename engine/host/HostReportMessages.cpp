/*
 * Turns each host callback into a named message to one scene object, with a shared flag raised for
 * just the time of the delivery. The receiver is looked up anew for every report.
 */
#include "engine/host/HostReportMessages.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

bool& Delivering() {
    static bool delivering = false;
    return delivering;
}

}  // namespace

HostReportMessages& HostReportMessages::Instance() {
    static HostReportMessages instance;
    return instance;
}

bool HostReportMessages::DeliveringHostReport() { return Delivering(); }

void HostReportMessages::OnPurchaseSucceeded(const std::string& productId) { Send(kPurchaseSucceeded, productId); }
void HostReportMessages::OnRewardedVideoReady() { Send(kRewardedVideoReady); }
void HostReportMessages::OnRewardedVideoFinished() { Send(kRewardedVideoFinished); }
void HostReportMessages::OnActivityUpdateRequested() { Send(kActivityUpdateRequested); }

void HostReportMessages::Send(std::string_view method, const MessageArg& arg) {
    Object* receiver = Scene::Find(kReceiver);
    // A handler may set off another report while this one is being delivered. Putting back the
    // earlier value, not false, keeps the flag true for the rest of the outer delivery.
    const bool outer = Delivering();
    Delivering() = true;
    const bool taken = receiver && receiver->SendMessage(method, arg);
    Delivering() = outer;
    if (!taken) {
        Log::Warning("host: report \"" + std::string(method) + "\" dropped: no handler on an active object \"" +
                     std::string(kReceiver) + "\"");
    }
}

}  // namespace engine
