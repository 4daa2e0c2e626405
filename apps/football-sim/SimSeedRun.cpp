// One match per seed, each in a child process of its own (the match code keeps class-wide state,
// so one process plays one match), at most --jobs of them at once. Each child writes its summary,
// its standard error and its event file into files of its seed; once all have ended, they are read
// in seed order, so the output is the same whatever the number of jobs.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/football-sim/SimAggregate.h"
#include "apps/football-sim/SimJson.h"
#include "apps/football-sim/SimProgram.h"

namespace footballsim {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string SeedFile(const fs::path& folder, int32_t seed, const char* extension) {
    return (folder / ("seed-" + std::to_string(seed) + extension)).string();
}

std::string FileText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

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
    match.eventsFile = SeedFile(events, seed, ".jsonl");
    if (!options.dataDir.empty()) match.dataDir = (fs::path(options.dataDir) / ("seed-" + std::to_string(seed))).string();
    const int code = PlayOneMatch(match);
    std::fflush(nullptr);
    std::exit(code);
}

// How a child ended, or empty when it exited by itself.
std::string Failure(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status)) return "ended without an exit code";
    return "";
}

// Plays every seed; the wait status of each.
std::map<int32_t, int> PlayEverySeed(const SimOptions& options, const fs::path& work, const fs::path& events,
                                     std::string& error) {
    std::map<int32_t, int> statuses;
    std::map<pid_t, int32_t> running;
    auto reapOne = [&]() {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid <= 0) return false;
        const auto child = running.find(pid);
        if (child == running.end()) return true;
        statuses[child->second] = status;
        running.erase(child);
        return true;
    };
    std::fflush(nullptr);
    for (int64_t seed = options.seeds->first; seed <= options.seeds->last && error.empty(); ++seed) {
        while (static_cast<int>(running.size()) >= options.jobs && reapOne()) {
        }
        const pid_t pid = fork();
        if (pid < 0) {
            error = "cannot start the process of seed " + std::to_string(seed);
            break;
        }
        if (pid == 0) PlayInTheChild(options, static_cast<int32_t>(seed), work, events);
        running[pid] = static_cast<int32_t>(seed);
    }
    while (!running.empty() && reapOne()) {
    }
    return statuses;
}

// "seed 4: club, tier 2, frames of 0.0166667 s: Team A 2 - 1 Team B, game over (second_half_over),
// 7528 logic steps".
std::string SummaryLine(int32_t seed, const Json& s) {
    char text[512];
    const Json& shootout = s["shootout"];
    const std::string shootoutText =
        shootout.is_null() ? "" : ", shoot-out " + shootout["scored"]["blue"].dump() + "-" + shootout["scored"]["red"].dump();
    const std::string end = s["end"] == "game_over"  ? "game over (" + s["clock_stage"].get<std::string>() + ")"
                            : s["end"] == "forfeit" ? "forfeit by " + s["forfeit_side"].get<std::string>()
                            : s["end"] == "stalled" ? "stalled: " + s["stall"].get<std::string>()
                                                    : s["end"].get<std::string>();
    std::snprintf(text, sizeof text, "seed %d: %s, tier %d, frames of %.6g s: %s %d - %d %s%s, %s, %d logic steps\n",
                  seed, s["mode"].get<std::string>().c_str(), s["quality_tier"].get<int>(),
                  s["frame_length"].get<double>(), s["blue"]["name"].get<std::string>().c_str(),
                  s["blue"]["goals"].get<int>(), s["red"]["goals"].get<int>(),
                  s["red"]["name"].get<std::string>().c_str(), shootoutText.c_str(), end.c_str(),
                  s["logic_steps"].get<int>());
    return text;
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
    std::string error;
    const std::map<int32_t, int> statuses = PlayEverySeed(options, work.path, events, error);

    SimAggregate aggregate;
    std::string text;
    Json matches = Json::array();
    bool allEnded = error.empty();
    for (const auto& [seed, status] : statuses) {
        std::fputs(FileText(SeedFile(work.path, seed, ".err")).c_str(), stderr);
        const Json summary = Json::parse(FileText(SeedFile(work.path, seed, ".out")), nullptr, false);
        const std::string failure = Failure(status);
        if (!failure.empty() || summary.is_discarded() || !summary.is_object()) {
            const std::string why = !failure.empty() ? failure
                                                     : "no summary (exit code " +
                                                           std::to_string(WEXITSTATUS(status)) + ")";
            std::fprintf(stderr, "football-sim: seed %d: %s\n", seed, why.c_str());
            text += "seed " + std::to_string(seed) + ": failed: " + why + "\n";
            matches.push_back({{"seed", seed}, {"failure", why}});
            allEnded = false;
            continue;
        }
        std::ifstream lines(SeedFile(events, seed, ".jsonl"));
        std::vector<std::string> problems;
        const MatchCounts counts = CountEvents(lines, problems);
        for (const std::string& mismatch : SummaryMismatches(summary, counts)) problems.push_back(mismatch);
        for (const std::string& problem : problems) {
            std::fprintf(stderr, "football-sim: seed %d: the event file: %s\n", seed, problem.c_str());
        }
        const std::string end = summary["end"].get<std::string>();
        allEnded = allEnded && problems.empty() && (end == "game_over" || end == "forfeit");
        aggregate.Add(counts);
        text += SummaryLine(seed, summary);
        matches.push_back(summary);
    }
    if (!error.empty()) std::fprintf(stderr, "football-sim: %s\n", error.c_str());
    if (options.json) {
        Json json;
        json["seeds"] = {{"first", options.seeds->first}, {"last", options.seeds->last}};
        json["mix"] = options.mix;
        json["matches"] = matches;
        json["aggregate"] = aggregate.ToJson();
        std::fputs((json.dump() + "\n").c_str(), stdout);
    } else {
        std::fputs((text + aggregate.Text()).c_str(), stdout);
    }
    return allEnded ? 0 : 1;
}

}  // namespace footballsim
