// football-sim: whole matches on the headless backend, the computer driving both sides (or, with
// --tutorial, a scripted new user on the blue side), with a summary, an event file and a benchmark.
#include <cstdio>
#include <string>
#include <vector>

#include "apps/football-sim/SimOptions.h"
#include "apps/football-sim/SimProgram.h"
#include "apps/football-sim/SimSignals.h"

int main(int argc, char** argv) {
    using namespace footballsim;
    const ParsedSimOptions parsed = ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "football-sim: %s\n%s", parsed.error.c_str(), SimUsage().c_str());
        return 2;
    }
    const SimOptions& options = *parsed.options;
    if (options.help) {
        std::fputs(SimUsage().c_str(), stdout);
        return 0;
    }
    // From here on the run makes temporary folders: Ctrl-C or SIGTERM stops it cleanly.
    SimSignals::Catch();
    if (options.seeds) return PlaySeeds(options);
    return options.season || options.cup ? PlayCompetition(options) : PlayOneMatch(options);
}
