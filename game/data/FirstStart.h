#pragma once
// The first start of an installation as one operation: the import of the text configuration
// and the resets of progress, currencies and settings. The first-start flag is cleared only
// after everything has been written and the store flushed, so a start that is interrupted runs
// the whole operation again on the next launch; running it again gives the same store.

#include "game/data/ReadConfigure.h"

class FirstStart {
public:
    FirstStart() = delete;

    // Runs the operation while it is due; answers whether it ran. It is due while
    // "Is_First_Time_Start_Game" is absent or holds 1. A flag that holds no int (damage, or a
    // store written elsewhere) over a store that already holds a first start's keys is read as
    // done, with a warning, so that a played game is never reset; over a store without them the
    // first start runs.
    static bool RunIfFirstTime(ReadConfigure& reader);
    // The import and the resets, then the flag. The flag stays set when an asset could not be
    // loaded, so the import is tried again at the next launch.
    static void Run(ReadConfigure& reader);

private:
    static bool IsDue();
};
