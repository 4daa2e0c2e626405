#pragma once
// Ties the process-wide store to the main loop: the writes of a frame are committed as one
// transaction when the frame ends, and the store is closed (committing what is left) at quit,
// so a crash loses at most the frame in progress.

#include "engine/core/EngineModule.h"

namespace engine {

class StoreFrameCommit : public EngineModule {
public:
    // Registers the module with the main loop once; later calls do nothing.
    static void Install();

    void OnFrameEnd() override;
    void OnQuit() override;
};

}  // namespace engine
