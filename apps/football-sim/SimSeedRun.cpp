// One match per seed, each in a child process of its own, so that seeds play side by side and a
// crash or a stall stays with its seed, at most --jobs of them at once; SimSeedOutput prints each
// seed as soon as it and the seeds before it have ended. A caught SIGINT or SIGTERM goes on to every
// child; the run waits for them, removes its folder and exits 130 or 143.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "apps/football-sim/SimProgram.h"
#include "apps/football-sim/SimSeedOutput.h"
#include "apps/football-sim/SimSignals.h"

namespace footballsim {

namespace {

namespace fs = std::filesystem;

// The seed's match in this child process, its output going to its files; never returns.
[[noreturn]] void PlayInTheChild(const SimOptions& options, int32_t seed, const fs::path& work,
                                 const fs::path& events) {
    const int out = open(SeedFile(work, seed, ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(SeedFile(work, seed, ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(err, STDERR_FILENO) < 0) _exit(127);
    close(out);
    close(err);
    SimOptions match = options.mix ? MixedBySeed(options, seed) : options;
    match.seed = seed;
    match.seeds.reset();
    match.json = true;
    match.eventsFile = SeedFile(events, seed, ".jsonl").string();
    if (!options.dataDir.empty()) match.dataDir = (fs::path(options.dataDir) / ("seed-" + std::to_string(seed))).string();
    const int code = PlayOneMatch(match);
    std::fflush(nullptr);
    std::exit(code);
}

// The running children by process, with their seeds.
using Running = std::map<pid_t, int32_t>;

// Waits for a child to end and hands its seed to the output (unless the run is being stopped);
// returns early when a signal comes.
void WaitForOne(Running& running, SimSeedOutput& output) {
    int status = 0;
    const pid_t pid = waitpid(-1, &status, 0);
    if (pid <= 0) return;
    SimSignals::Forget(pid);
    const auto child = running.find(pid);
    if (child == running.end()) return;
    const int32_t seed = child->second;
    running.erase(child);
    if (SimSignals::Caught() == 0) output.Ended(seed, status);
}

// Starts the seed's child; its process, or -1 when none could be started.
pid_t Start(const SimOptions& options, int32_t seed, const fs::path& work, const fs::path& events) {
    std::fflush(nullptr);
    pid_t pid = -1;
    {
        const SimSignals::HoldBack hold;
        if (SimSignals::Caught() != 0) return -1;
        pid = fork();
        if (pid > 0) SimSignals::Name(pid);
        if (pid == 0) SimSignals::Started();
    }
    if (pid == 0) PlayInTheChild(options, seed, work, events);
    return pid;
}

// Plays every seed, or stops when a signal comes; why it could not start one, or empty.
std::string PlayEverySeed(const SimOptions& options, const fs::path& work, const fs::path& events,
                          SimSeedOutput& output) {
    // Children reaped by nobody but this run, whatever it was started with.
    signal(SIGCHLD, SIG_DFL);
    Running running;
    std::string error;
    for (int64_t seed = options.seeds->first; seed <= options.seeds->last && SimSignals::Caught() == 0; ++seed) {
        while (static_cast<int>(running.size()) >= options.jobs && SimSignals::Caught() == 0)
            WaitForOne(running, output);
        const pid_t pid = Start(options, static_cast<int32_t>(seed), work, events);
        if (pid < 0) {
            if (SimSignals::Caught() == 0) error = "cannot start the process of seed " + std::to_string(seed);
            break;
        }
        running[pid] = static_cast<int32_t>(seed);
    }
    while (!running.empty()) WaitForOne(running, output);
    return error;
}

struct Folder {
    fs::path path;
    bool remove = false;

    ~Folder() {
        std::error_code ignored;
        if (remove && !path.empty()) fs::remove_all(path, ignored);
    }
};

bool MakeTemporaryFolder(Folder& folder) {
    std::error_code failed;
    std::string pattern = (fs::temp_directory_path(failed) / "football-sim-seeds-XXXXXX").string();
    if (failed || mkdtemp(pattern.data()) == nullptr) return false;
    folder.path = pattern;
    folder.remove = true;
    return true;
}

}  // namespace

int PlaySeeds(const SimOptions& options) {
    Folder work;
    if (!MakeTemporaryFolder(work)) {
        std::fprintf(stderr, "football-sim: cannot make a temporary folder\n");
        return 1;
    }
    fs::path events = work.path;
    if (!options.eventsFile.empty()) {
        std::error_code failed;
        events = options.eventsFile;
        fs::create_directories(events, failed);
        if (failed || !fs::is_directory(events)) {
            std::fprintf(stderr, "football-sim: cannot use the event folder %s\n", options.eventsFile.c_str());
            return 1;
        }
    }
    SimSeedOutput output(options, work.path, events);
    const std::string error = PlayEverySeed(options, work.path, events, output);
    if (SimSignals::Caught() != 0) {
        output.ClearProgress();
        std::fprintf(stderr, "football-sim: %s\n", SimSignals::Why().c_str());
        return SimSignals::ExitCode();
    }
    return output.Finish(error) ? 0 : 1;
}

}  // namespace footballsim
