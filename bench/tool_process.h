#pragma once

// One run of a program of the build's program folder, as people run it, with what the kernel
// counted for it: its CPU time and its peak resident memory.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline std::filesystem::path programFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
}

struct ProcessRun {
    bool ok = false; // ran and exited with code 0
    double cpuSeconds = 0.0;
    double peakMiB = 0.0;
};

// The program's output goes to /dev/null; the benchmark's own thread only waits.
inline ProcessRun runProgram(const std::string& program, std::vector<std::string> args)
{
    args.insert(args.begin(), (programFolder() / program).string());
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ProcessRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

// Makes files in a process of its own: a child's peak memory counts what its parent held when it
// was started, and the tool's peak is what is measured.
template <typename Make>
bool inChildProcess(Make make)
{
    const pid_t pid = fork();
    if (pid == 0)
        _exit(make() ? 0 : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace bench
