#pragma once

// Running a program of the build's program folder as people run it, with its exit code and what it
// printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "support/program_folder.h"

namespace test_support {

struct ToolRun {
    int exitCode = -1;
    std::string output;
};

// The arguments are the test's own file names, quoted. A run that hangs is ended after a minute
// (exit code 124) instead of stalling the tests.
inline ToolRun runTool(const std::string& program, const std::vector<std::string>& args)
{
    std::string command = "timeout 60 '" + (builtProgramFolder() / program).string() + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    command += " 2>&1";
    ToolRun r;
    FILE* p = popen(command.c_str(), "r");
    if (!p)
        return r;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), p))
        r.output += buffer.data();
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

} // namespace test_support
