#pragma once
// A part of the engine that the main loop drives besides the components: input, physics,
// drawing, audio, the store. Modules are registered (not owned) and called in registration
// order; see MainLoop for where each call falls in a frame.

#include <functional>

namespace engine {

class EngineModule {
public:
    virtual ~EngineModule() = default;

    // At the start of a frame, before anything else runs (input is sampled here).
    virtual void OnFrameStart() {}
    // In each physics step, after the components' physics-step callbacks.
    virtual void OnPhysicsStep(float step) { (void)step; }
    // In the draw pass, before the components' immediate-mode drawing.
    virtual void OnDraw() {}
    // After the frame has been presented (pending writes are committed here).
    virtual void OnFrameEnd() {}
    // Once when the loop stops, after every object has been destroyed.
    virtual void OnQuit() {}
    // Whether the module draws the frames (a backend shows what it builds).
    virtual bool DrawsFrames() const { return false; }

    // Registering twice does nothing; a module may be removed at any time, even from its own call.
    static void Register(EngineModule& module);
    static void Unregister(EngineModule& module);
    // Whether frames are drawn: a registered module draws them. Where none does, work done only for
    // the picture can be left undone.
    static bool FramesAreDrawn();
    static void ForEachRegistered(const std::function<void(EngineModule&)>& fn);
};

}  // namespace engine
