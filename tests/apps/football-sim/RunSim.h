#pragma once
// Runs the built football-sim as its users do.

#include <string>

#include "tests/apps/ProgramRun.h"
#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

using Ran = testsupport::ProgramRun;

// Runs football-sim with the arguments, after the environment settings ("NAME='value' ...").
inline Ran RunSim(const std::string& args, const std::string& environment = "") {
    return testsupport::RunProgram(FOOTBALL_SIM_PROGRAM, args, environment.empty() ? "" : environment + " ");
}
