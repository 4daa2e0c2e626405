#pragma once
// Runs the built football-sim as its users do: its exit code, what it printed and what it wrote
// to stderr.

#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs football-sim with the arguments, after the environment settings ("NAME='value' ...").
inline Ran RunSim(const std::string& args, const std::string& environment = "") {
    const testsupport::TempFolder errors;
    const std::filesystem::path err = errors / "stderr.txt";
    const std::string command =
        environment + " '" + FOOTBALL_SIM_PROGRAM + "' " + args + " 2>'" + err.string() + "'";
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return ran;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.out.append(buffer, n);
    const int status = pclose(pipe);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.err = testsupport::FileText(err);
    return ran;
}
