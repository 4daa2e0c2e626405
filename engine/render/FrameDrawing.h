#pragma once
// Keeps the draw list of the current frame. Registered as an engine module, it builds the list
// from the scene in the draw pass, before the components' immediate-mode drawing adds its labels;
// the backend then shows it. The desktop backend registers it; the headless backend does not, so
// that a headless run builds no list that nobody looks at, unless a test registers it to read
// the lists. While it is not registered nothing is drawn (EngineModule::FramesAreDrawn), and work
// done only for the picture can be left undone.

#include <string_view>

#include "engine/core/EngineModule.h"
#include "engine/render/DrawList.h"

namespace engine {

class FrameDrawing : public EngineModule {
public:
    // The one instance, registered with the main loop on first use.
    static FrameDrawing& Instance();

    const DrawList& Current() const { return current_; }
    // Builds the list at once (for a test that changes the scene between frames).
    void Rebuild() { current_ = DrawList::Build(); }

    // Draws a label in this frame only; meant for OnDrawImmediate. `screenRect` is in pixels from
    // the lower-left corner of the screen. Nothing while no frame is drawn.
    static void Label(const Rect& screenRect, std::string_view text);

    void OnDraw() override { Rebuild(); }
    bool DrawsFrames() const override { return true; }
    // The scene is gone: so is what the list points to.
    void OnQuit() override { current_ = {}; }

private:
    FrameDrawing() = default;
    // The instance, registered or not.
    static FrameDrawing& Module();
    DrawList current_;
};

}  // namespace engine
