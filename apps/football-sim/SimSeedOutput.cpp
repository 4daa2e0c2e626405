/*
 * Turns what the seeds' child processes left behind into one ordered report. Ended parks each wait
 * status in a map sorted by seed and prints from its front for as long as the front is the next
 * seed due. Print judges a seed by its wait status, its summary and its event file, and adds the
 * event counts to the aggregate. With --json the constructor opens the object, Print adds the
 * list's entries and Finish closes it, so Finish must come once, after the last Ended.
 */
#include "apps/football-sim/SimSeedOutput.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace footballsim {

namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    // A file that is missing or cannot be opened gives an empty text, which Print then treats as
    // no summary.
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// How a child ended, or empty when it exited by itself.
std::string Failure(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status)) return "ended without an exit code";
    return "";
}

// "seed 4: club, tier 2, frames of 0.0166667 s: Team A 2 - 1 Team B, game over (second_half_over),
// 7528 logic steps".
std::string SummaryLine(int32_t seed, const Json& s) {
    char text[512];
    const Json& shootout = s["shootout"];
    // Blue stands first, as in the score: 4 scored by blue and 3 by red give ", shoot-out 4-3"; a
    // null shoot-out adds nothing.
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

// The start of the JSON object, up to the list of matches.
std::string JsonHead(const SimOptions& options) {
    Json head;
    head["seeds"] = {{"first", options.seeds->first}, {"last", options.seeds->last}};
    head["mix"] = options.mix;
    std::string text = head.dump();
    // Dropping the closing brace leaves the object open:
    // {"seeds":{"first":1,"last":3},"mix":false} becomes
    // {"seeds":{"first":1,"last":3},"mix":false,"matches":[ and Finish supplies the missing end.
    text.pop_back();
    return text + ",\"matches\":[";
}

}  // namespace

fs::path SeedFile(const fs::path& folder, int32_t seed, const char* extension) {
    return folder / ("seed-" + std::to_string(seed) + extension);
}

// The options are kept by reference and must outlive this object; their seeds must be set, since
// the initialisers dereference them.
SimSeedOutput::SimSeedOutput(const SimOptions& options, fs::path work, fs::path events)
    : options_(options),
      work_(std::move(work)),
      events_(std::move(events)),
      progress_(options.seeds->Count()),
      next_(options.seeds->first) {
    if (options_.json) std::fputs(JsonHead(options_).c_str(), stdout);
    std::fflush(stdout);
    progress_.Show();
}

void SimSeedOutput::Ended(int32_t seed, int status) {
    progress_.SeedEnded();
    // With seed 4 due, seeds 6 and 5 ending first only wait here; when 4 ends, all three are
    // printed in order.
    waiting_[seed] = status;
    progress_.Clear();
    // Every seed waiting comes at or after the next to print.
    for (auto ready = waiting_.begin(); ready != waiting_.end() && ready->first == next_; ready = waiting_.begin()) {
        Print(ready->first, ready->second);
        waiting_.erase(ready);
        // next_ has 64 bits, so stepping past the largest int32_t seed does not overflow.
        ++next_;
    }
    // Both streams are emptied before the progress is shown again, so no buffered seed output
    // lands after it.
    std::fflush(stderr);
    std::fflush(stdout);
    progress_.Show();
}

void SimSeedOutput::Print(int32_t seed, int status) {
    const fs::path out = SeedFile(work_, seed, ".out");
    const fs::path err = SeedFile(work_, seed, ".err");
    const fs::path events = SeedFile(events_, seed, ".jsonl");
    std::fputs(FileText(err).c_str(), stderr);
    // With exceptions turned off, text that is not JSON comes back as a discarded value, which the
    // test below catches.
    const Json summary = Json::parse(FileText(out), nullptr, false);
    const std::string failure = Failure(status);
    Json match;
    std::string line;
    // A child killed by a signal counts as failed even if its summary is complete. An exit code
    // other than 0 does not fail a seed that left a summary; its end and its events decide below.
    if (!failure.empty() || summary.is_discarded() || !summary.is_object()) {
        // WEXITSTATUS is meaningful only after a normal exit, which an empty failure guarantees. A
        // child that could not redirect its output, for instance, gives "no summary (exit code
        // 127)".
        const std::string why =
            !failure.empty() ? failure : "no summary (exit code " + std::to_string(WEXITSTATUS(status)) + ")";
        std::fprintf(stderr, "football-sim: seed %d: %s\n", seed, why.c_str());
        line = "seed " + std::to_string(seed) + ": failed: " + why + "\n";
        match = {{"seed", seed}, {"failure", why}};
        allEnded_ = false;
    } else {
        std::ifstream lines(events);
        std::vector<std::string> problems;
        const MatchCounts counts = CountEvents(lines, problems);
        for (const std::string& mismatch : SummaryMismatches(summary, counts)) problems.push_back(mismatch);
        for (const std::string& problem : problems) {
            std::fprintf(stderr, "football-sim: seed %d: the event file: %s\n", seed, problem.c_str());
        }
        const std::string end = summary["end"].get<std::string>();
        // Once false this stays false. A seed that ended by "step_limit" makes the run fail, yet
        // its line is still printed and its counts still join the aggregate.
        allEnded_ = allEnded_ && problems.empty() && (end == "game_over" || end == "forfeit");
        aggregate_.Add(counts);
        line = SummaryLine(seed, summary);
        match = summary;
    }
    if (options_.json) {
        // A failed seed gets an entry too, so the list has one for each seed printed, and the
        // comma goes before every entry but the first.
        std::fputs(((firstMatch_ ? "" : ",") + match.dump()).c_str(), stdout);
    } else {
        std::fputs(line.c_str(), stdout);
    }
    firstMatch_ = false;
    std::error_code ignored;
    fs::remove(out, ignored);
    fs::remove(err, ignored);
    // Event files are removed only from the run's own folder; those in a folder named by --events
    // are kept for the user.
    if (events_ == work_) fs::remove(events, ignored);
}

bool SimSeedOutput::Finish(const std::string& error) {
    progress_.Clear();
    if (!error.empty()) std::fprintf(stderr, "football-sim: %s\n", error.c_str());
    if (options_.json) {
        // The object is closed even when there is an error, so that standard output still holds
        // complete JSON with the seeds that were played.
        std::fputs(("],\"aggregate\":" + aggregate_.ToJson().dump() + "}\n").c_str(), stdout);
    } else {
        std::fputs(aggregate_.Text().c_str(), stdout);
    }
    std::fflush(stdout);
    return allEnded_ && error.empty();
}

}  // namespace footballsim
