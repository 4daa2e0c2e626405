#pragma once
// What a --seeds run prints of its seeds. Each seed's child leaves its summary, its standard error
// and its event file in files of its seed; once the seed and every seed before it have ended, its
// standard error, its line (with --json, its part of the one JSON object) and any problem found
// are printed and its files in the run's own folder removed. So the output comes as the seeds end
// and is, byte for byte, that of a run printing everything at its end, whatever the number of jobs.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "apps/football-sim/SimAggregate.h"
#include "apps/football-sim/SimOptions.h"
#include "apps/football-sim/SimProgress.h"

namespace footballsim {

// <folder>/seed-<seed><extension>.
std::filesystem::path SeedFile(const std::filesystem::path& folder, int32_t seed, const char* extension);

class SimSeedOutput {
public:
    // `work` holds the children's summaries and standard errors, `events` their event files (the
    // run's own folder too, unless --events named one).
    SimSeedOutput(const SimOptions& options, std::filesystem::path work, std::filesystem::path events);

    // The seed's child ended with the wait status; prints whatever can be printed now.
    void Ended(int32_t seed, int status);
    // After the last seed, the aggregate (with --json, the end of the object), and `error` on
    // standard error when there is one; true when every seed ended by game over or a forfeit and
    // agrees with its event file.
    bool Finish(const std::string& error);
    // Before a line of its own on standard error.
    void ClearProgress() { progress_.Clear(); }

private:
    void Print(int32_t seed, int status);

    const SimOptions& options_;
    std::filesystem::path work_;
    std::filesystem::path events_;
    SimProgress progress_;
    // The seeds ended and not yet printed, with their wait statuses.
    std::map<int32_t, int> waiting_;
    // The next seed to print.
    int64_t next_ = 0;
    bool firstMatch_ = true;
    bool allEnded_ = true;
    SimAggregate aggregate_;
};

}  // namespace footballsim
