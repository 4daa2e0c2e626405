#pragma once
// The frame's time: scaled and unscaled delta, time since start-up, time scale, fixed physics
// step and frame count. The main loop advances it once per frame; everything else reads it.
//
// - Delta() is the frame's length times the time scale, so it is exactly 0 at time scale 0.
//   Inside a physics step it is the fixed step instead.
// - Real time since start-up is the sum of the unscaled frame lengths the backend reports (virtual
//   time in the headless backend), so it advances at any time scale.
// - The physics step runs on scaled time: the main loop runs as many fixed steps as the scaled
//   time of the frame allows, at most kMaxPhysicsStepsPerFrame.

namespace engine {

enum class TimeBase {
    Scaled,  // stands still while the time scale is 0
    Real,    // advances at any time scale
};

class Time {
public:
    static constexpr float kDefaultFixedStep = 0.02f;
    // A frame too long for this many steps drops the rest of its physics time, so one stall does
    // not snowball into ever longer frames.
    static constexpr int kMaxPhysicsStepsPerFrame = 20;
    // Clock readings this close to a due time count as due, so that waits and physics steps
    // made of float frame lengths are not put off by a frame through rounding.
    static constexpr double kRoundingTolerance = 1e-6;
    // Backend's own pace (the headless backend always runs at its fixed frame length).
    static constexpr int kPlatformFrameRate = -1;

    static float Delta();
    static float UnscaledDelta();
    static float RealTimeSinceStartup();
    // Scaled seconds since start-up.
    static float TimeSinceStartup();
    // The same clocks at full precision, for waits that must not drift.
    static double Elapsed(TimeBase base);

    static float Scale();
    // A negative or non-finite scale is refused with a warning.
    static void SetScale(float scale);
    static float FixedStep();
    // A step that is not positive and finite is refused with a warning.
    static void SetFixedStep(float seconds);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    // Frames begun since start-up; the first frame is frame 1.
    static int FrameCount();
    static bool InPhysicsStep();

    // Used by the main loop.
    static void Reset();
    static void BeginFrame(float unscaledDelta);
    static void SetInPhysicsStep(bool inStep);
};

}  // namespace engine
