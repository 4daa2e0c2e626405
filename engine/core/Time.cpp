/*
 * Holds the clocks in one static state that BeginFrame moves forward and the getters read.
 * BeginFrame derives both deltas from one frame length and adds them to two running totals, while
 * the setters change how later frames and steps are measured. SetInPhysicsStep makes Delta answer
 * with the fixed step until it is switched off again.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    // The totals are doubles so that adding many small float frame lengths loses little; only the
    // float getters round them.
    double realTime = 0.0;
    double scaledTime = 0.0;
    float scale = 1.0f;
    float fixedStep = Time::kDefaultFixedStep;
    int targetFrameRate = Time::kPlatformFrameRate;
    int frameCount = 0;
    bool inPhysicsStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::Delta() { return State().inPhysicsStep ? State().fixedStep : State().delta; }
float Time::UnscaledDelta() { return State().unscaledDelta; }
float Time::RealTimeSinceStartup() { return static_cast<float>(State().realTime); }
float Time::TimeSinceStartup() { return static_cast<float>(State().scaledTime); }
double Time::Elapsed(TimeBase base) { return base == TimeBase::Real ? State().realTime : State().scaledTime; }
float Time::Scale() { return State().scale; }
float Time::FixedStep() { return State().fixedStep; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
int Time::FrameCount() { return State().frameCount; }
bool Time::InPhysicsStep() { return State().inPhysicsStep; }

void Time::SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("time scale refused: " + std::to_string(scale));
        return;
    }
    State().scale = scale;
}

void Time::SetFixedStep(float seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0f) {
        Log::Warning("fixed physics step refused: " + std::to_string(seconds));
        return;
    }
    State().fixedStep = seconds;
}

void Time::SetTargetFrameRate(int framesPerSecond) { State().targetFrameRate = framesPerSecond; }

// Puts the scale, fixed step and target frame rate back to their defaults too, not just the
// clocks.
void Time::Reset() { State() = TimeState{}; }

void Time::BeginFrame(float unscaledDelta) {
    TimeState& s = State();
    // A single NaN added to the totals would stay in them for good, and a negative length would
    // turn real time back.
    if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) {
        Log::Warning("frame length refused, counted as 0: " + std::to_string(unscaledDelta));
        unscaledDelta = 0.0f;
    }
    s.unscaledDelta = unscaledDelta;
    // A frame of 0.02 at scale 0.5 gives 0.01. The test also catches a scale of minus zero, which
    // SetScale accepts and which would give a delta of minus zero.
    s.delta = s.scale == 0.0f ? 0.0f : unscaledDelta * s.scale;
    s.realTime += unscaledDelta;
    s.scaledTime += s.delta;
    ++s.frameCount;
}

void Time::SetInPhysicsStep(bool inStep) { State().inPhysicsStep = inStep; }

}  // namespace engine
