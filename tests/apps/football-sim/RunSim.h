#pragma once
// Runs the built football-sim as its users do.

#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/apps/ProgramRun.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

using Ran = testsupport::ProgramRun;

// Runs football-sim with the arguments, after the environment settings ("NAME='value' ...").
inline Ran RunSim(const std::string& args, const std::string& environment = "") {
    return testsupport::RunProgram(FOOTBALL_SIM_PROGRAM, args, environment.empty() ? "" : environment + " ");
}

// A summary of football-sim --json without its timing values (wall_... and ..._per_second).
inline nlohmann::ordered_json WithoutTimings(nlohmann::ordered_json summary) {
    for (auto it = summary.begin(); it != summary.end();) {
        const std::string& key = it.key();
        const bool timing = key.rfind("wall_", 0) == 0 ||
                            (key.size() > 11 && key.compare(key.size() - 11, 11, "_per_second") == 0);
        it = timing ? summary.erase(it) : std::next(it);
    }
    return summary;
}
