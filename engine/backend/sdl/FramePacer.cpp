#include "engine/backend/sdl/FramePacer.h"

#include <chrono>
#include <thread>

namespace engine {

namespace {

constexpr double kResolution = 20e-6;

double Period(int targetFrameRate) {
    return 1.0 / (targetFrameRate >= 1 ? targetFrameRate : FramePacer::kPlatformFramesPerSecond);
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

}  // namespace

FramePacer::FramePacer() : FramePacer(SteadySeconds, Sleep) {}

FramePacer::FramePacer(Now now, Wait wait) : now_(std::move(now)), wait_(std::move(wait)) {}

float FramePacer::BeginFrame(int targetFrameRate) {
    const double period = Period(targetFrameRate);
    double now = now_();
    if (!started_) {
        started_ = true;
        lastBegin_ = now;
        due_ = now + period;
        return static_cast<float>(period);
    }
    // A wait may end a little early; the frame still does not begin before it is due, give or
    // take the resolution of the machine's sleeps.
    while (due_ - now > kResolution) {
        wait_(due_ - now);
        now = now_();
    }
    const double length = now - lastBegin_;
    lastBegin_ = now;
    due_ = now - due_ < period ? due_ + period : now + period;
    return static_cast<float>(length);
}

}  // namespace engine
