/*
 * Thins out the log lines of an operation that keeps failing. Failed logs the first failure, a
 * changed reason, or a repeat once the quiet time has passed, and counts the rest; Succeeded ends
 * the series.
 */
#include "engine/store/RepeatedFailureReport.h"

#include "engine/core/Log.h"

#include <chrono>
#include <utility>

namespace engine {

RepeatedFailureReport::RepeatedFailureReport(std::string what, SecondsSource seconds)
    : what_(std::move(what)), seconds_(std::move(seconds)) {}

// A steady clock does not jump when the system time is set, so the quiet time keeps its length.
double RepeatedFailureReport::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RepeatedFailureReport::Failed(const std::string& reason) {
    ++failures_;
    const double now = seconds_();
    if (failures_ > 1 && reason == reason_ && now - reportedAt_ < kQuietSeconds) {
        ++unreported_;
        return;
    }
    std::string line = what_ + " failed: " + reason;
    // After two silent repeats the next line ends with "(2 more failures since the last report)".
    if (unreported_ > 0) line += " (" + std::to_string(unreported_) + " more failures since the last report)";
    Log::Error(line);
    reason_ = reason;
    unreported_ = 0;
    reportedAt_ = now;
}

void RepeatedFailureReport::Succeeded() {
    // Without a failure before it, a success logs nothing, so it can be reported after each
    // commit.
    if (failures_ == 0) return;
    Log::Info(what_ + " works again after " + std::to_string(failures_) + " failures");
    failures_ = 0;
    unreported_ = 0;
    reason_.clear();
}

}  // namespace engine
