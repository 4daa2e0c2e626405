#pragma once
// The backend for tests, simulation and CI: no window and no sound device, and virtual time that
// advances by a fixed frame length every frame, so runs are as fast as the machine allows and
// reproducible. It never asks the loop to stop; the loop runs a given number of frames or until
// the application quits. While it lives, the application's input comes from its input script,
// and its sound goes to a mixer that plays nothing and records every event.

#include <cstdint>

#include "engine/audio/RecordingAudioMixer.h"
#include "engine/core/Backend.h"
#include "engine/input/InputScript.h"

namespace engine {

class HeadlessBackend : public Backend {
public:
    static constexpr float kDefaultFrameLength = 1.0f / 60.0f;

    // A frame length that is not positive and finite is refused with a warning for the default.
    explicit HeadlessBackend(float frameLength = kDefaultFrameLength);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    // Makes a run reproducible: seeds the platform generator and replaces the wall clock with a
    // counting tick source that starts from the seed.
    static void MakeReproducible(int32_t seed);

    float FrameLength() const { return frameLength_; }
    int FramesPresented() const { return framesPresented_; }
    // By default a test may look at what the frames show (bodies drawn ahead, shadows, the draw
    // list when it is built); a run that nobody looks at says so, and is spared that work.
    void SetFramesSeen(bool seen) { framesSeen_ = seen; }
    bool ShowsFrames() const override { return framesSeen_; }
    // Frames queued here are read one at a time at the start of each frame.
    InputScript& ScriptedInput() { return scriptedInput_; }
    RecordingAudioMixer& RecordedAudio() { return recordedAudio_; }

    std::optional<float> BeginFrame() override { return frameLength_; }
    void Present() override { ++framesPresented_; }

private:
    float frameLength_;
    int framesPresented_ = 0;
    bool framesSeen_ = true;
    InputScript scriptedInput_;
    RecordingAudioMixer recordedAudio_;
};

}  // namespace engine
