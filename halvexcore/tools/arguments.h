#pragma once

// What the engine's command-line tools share: their exit codes, the values of their options, '-'
// for a standard stream, and how they say that a command line is wrong.

#include "halvexcore/settings/settings.h"
#include "halvexcore/version.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include <getopt.h>
#include <unistd.h>

namespace halvex::tools {

// The exit codes --help and the manual pages give.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;   // an input could not be read, or the output not written
constexpr int kExitUsage = 2;    // the command line is wrong
constexpr int kExitCutShort = 3; // halvex-receive: a picture ended before its last line

// The file name that stands for standard input or standard output.
inline constexpr std::string_view kStandardStream = "-";

// A whole number with nothing before or after it.
inline std::optional<int> number(const std::string& text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The value of --rate; none for a rate the engine does not run at.
inline std::optional<int> rateOf(const std::string& text)
{
    const auto r = number(text);
    if (!r || *r < kMinSampleRate || *r > kMaxSampleRate)
        return std::nullopt;
    return r;
}

inline std::string rateProblem()
{
    return "the rate must be " + std::to_string(kMinSampleRate) + " to " + std::to_string(kMaxSampleRate) + " Hz";
}

// Says on stderr what is wrong with the command line and where to read how it goes.
inline int usageError(const char* program, const std::string& what)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", program, what.c_str(), program);
    return kExitUsage;
}

// What getopt_long refused ('?' an unknown option, ':' one without its value), in words.
inline std::string optionProblem(int refused, char** argv)
{
    const std::string given = optind > 0 ? argv[optind - 1] : "";
    if (refused == ':')
        return "the option " + given + " needs a value";
    return "unknown option " + given;
}

inline int printVersion(const char* program)
{
    std::printf("%s %s\n", program, kVersion);
    return kExitDone;
}

// Pictures and recordings are binary: a terminal as the standard stream is a mistake on the
// command line, not something to read or fill.
inline std::optional<std::string> terminalProblem(int fd, const char* what)
{
    if (!::isatty(fd))
        return std::nullopt;
    return std::string("will not ") + what + " a terminal; redirect it or name a file";
}

} // namespace halvex::tools
