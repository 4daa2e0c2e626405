#pragma once
// A host for tests: answers from `answers` (a device with an activity and nothing ready, unless a
// test says otherwise), keeps every call in order with its arguments, and lets the test make the
// host report back.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/AnsweringHost.h"

namespace engine {

struct HostCall {
    std::string name;  // the HostServices method, e.g. "SendAnalyticsEvent"
    std::vector<int> args;

    bool operator==(const HostCall&) const = default;
};

std::ostream& operator<<(std::ostream& os, const HostCall& call);

class TestHost : public AnsweringHost {
public:
    TestHost() : AnsweringHost(HostAnswers{}) {}

    HostAnswers& Answers() { return answers_; }
    const std::vector<HostCall>& Calls() const { return calls_; }
    int Count(std::string_view name) const;
    void ClearCalls() { calls_.clear(); }

    void FirePurchaseSucceeded(const std::string& productId) { DeliverPurchaseSucceeded(productId); }
    void FireRewardedVideoReady() { DeliverRewardedVideoReady(); }
    void FireRewardedVideoFinished() { DeliverRewardedVideoFinished(); }
    void FireActivityUpdateRequested() { DeliverActivityUpdateRequested(); }

protected:
    void Called(std::string_view name, std::vector<int> args) override;

private:
    std::vector<HostCall> calls_;
};

}  // namespace engine
