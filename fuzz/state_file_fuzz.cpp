// The state file as the station reads it at start: any bytes, read into a fresh state. What was
// read must survive its own round: written and read again, it is written the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/input_file.h"
#include "platform/forms/text_file.h"
#include "shell/state_file.h"

namespace {

std::string writtenFrom(const std::string& readPath, const std::string& writePath)
{
    pictavo::AppState state;
    pictavo::ReadStateFile(readPath, state);
    if (!pictavo::WriteStateFile(writePath, state))
        std::abort();
    const std::optional<std::string> written = forms::ReadWholeFile(writePath);
    if (!written)
        std::abort();
    return *written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::InputFile input(pictavo::kStateFileName);
    static const fuzz::InputFile first(pictavo::kStateFileName);
    static const fuzz::InputFile second(pictavo::kStateFileName);
    const std::string once = writtenFrom(input.write(data, size), first.path());
    const std::string twice = writtenFrom(first.path(), second.path());
    if (once != twice) {
        std::fprintf(stderr, "the state written from this file reads back differently:\n%s\n---\n%s\n", once.c_str(),
                     twice.c_str());
        std::abort();
    }
    return 0;
}
