#pragma once
// Runs a built program of the project as its users do, through the shell, and keeps what it
// printed on standard output and standard error with its exit status.

#include <stdio.h>
#include <sys/wait.h>

#include <string>

#include "tests/support/FileText.h"
#include "tests/support/TempFolder.h"

namespace testsupport {

struct ProgramRun {
    int exitCode = -1;  // -1 when it could not be run or did not exit by itself
    std::string out;
    std::string err;
};

// `prefix` goes before the program, e.g. environment settings "NAME=value ".
inline ProgramRun RunProgram(const std::string& program, const std::string& args, const std::string& prefix = "") {
    const TempFolder errors;
    const std::string errFile = (errors.Path() / "stderr.txt").string();
    const std::string command = prefix + "'" + program + "' " + args + " 2>'" + errFile + "'";
    ProgramRun ran;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return ran;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) ran.out.append(buffer, n);
    const int status = pclose(pipe);
    ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ran.err = FileText(errors.Path() / "stderr.txt");
    return ran;
}

}  // namespace testsupport
