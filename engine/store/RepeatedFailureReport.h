#pragma once
// Reports an operation that keeps failing (a commit every frame on a full disk, or while another
// program holds the file) without flooding the log: the first failure at once, the same failure
// again at most once every 10 s of real time with how often it failed meanwhile, a failure with
// another reason at once, and the first success after failures once.

#include <functional>
#include <string>

namespace engine {

class RepeatedFailureReport {
public:
    static constexpr double kQuietSeconds = 10.0;
    // Seconds on a steady clock; replaceable in tests.
    using SecondsSource = std::function<double()>;

    // `what` names the operation in the lines ("store /x/football.db: committing the pending
    // writes").
    explicit RepeatedFailureReport(std::string what, SecondsSource seconds = SteadySeconds);

    void Failed(const std::string& reason);
    void Succeeded();

    static double SteadySeconds();

private:
    std::string what_;
    SecondsSource seconds_;
    std::string reason_;
    // Failures since the last success, and since the last line about them.
    int failures_ = 0;
    int unreported_ = 0;
    double reportedAt_ = 0.0;
};

}  // namespace engine
