#pragma once

// Running a program of the build's program folder as people run it, with its exit code and what it
// printed.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "devkit/program_folder.h"
#include "support/devkit_names.h"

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

// A run with its standard streams kept apart, as a shell pipeline gives them: standard input from
// a pipe that the file `input` is poured into (nothing when empty), standard output and standard
// error into files of `scratch`, a folder of the test's.
struct PipedRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline PipedRun runToolPiped(const std::string& program, const std::vector<std::string>& args, const std::string& input,
                             const std::filesystem::path& scratch)
{
    const std::filesystem::path out = scratch / "stdout", err = scratch / "stderr";
    std::string command = input.empty() ? std::string() : "cat '" + input + "' | ";
    command += "timeout 60 '" + (builtProgramFolder() / program).string() + "'";
    for (const std::string& a : args)
        command += " '" + a + "'";
    command +=
        (input.empty() ? " < /dev/null" : "") + std::string(" > '") + out.string() + "' 2> '" + err.string() + "'";
    PipedRun r;
    const int status = std::system(command.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto contents = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    r.out = contents(out);
    r.err = contents(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return r;
}

} // namespace test_support
