#pragma once
// A copy of the thirteen input flags of one logic step (the match's InputPool), under the pool's
// names: the per-step record keeps one so that a replay hands the input entity the same input
// again. A default copy holds cleared flags.

#include "game/control/input/InputPool.h"

struct InputPoolSave : InputPool {
    // The flags as they stand in the current match's pool now.
    static InputPoolSave Take();
    // Writes all thirteen back into the current match's pool.
    void ResumeInputPool() const;
};
