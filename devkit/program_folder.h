#pragma once

// The build's program folder, where the built programs and the engine library are:
// PICTAVO_PROGRAM_FOLDER (set by CTest), else bin/ beside the folder of the test or benchmark.

#include <cstdlib>
#include <filesystem>

namespace devkit {

inline std::filesystem::path builtProgramFolder()
{
    if (const char* folder = std::getenv("PICTAVO_PROGRAM_FOLDER"); folder && *folder)
        return folder;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
}

} // namespace devkit
