#pragma once
// The first start of an installation as one operation: the import of the text configuration
// and the resets of progress, currencies and settings. The first-start flag is cleared only
// after everything has been written and the store flushed, so a start that is interrupted runs
// the whole operation again on the next launch; running it again gives the same store.

#include "game/data/ReadConfigure.h"

class FirstStart {
public:
    FirstStart() = delete;

    // Runs the operation while "Is_First_Time_Start_Game" reads true; answers whether it ran.
    static bool RunIfFirstTime(ReadConfigure& reader);
    // The import and the resets, then the flag. The flag stays set when an asset could not be
    // loaded, so the import is tried again at the next launch.
    static void Run(ReadConfigure& reader);
};
