#pragma once

// The numbers given to a benchmark on its command line.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace bench {

// The number that is the whole text given to option; anything else stops the run with a message,
// rather than measuring with a number nobody asked for.
template <typename Number>
Number numberArgument(const char* option, const char* text)
{
    Number value{};
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end || stop == text) {
        std::fprintf(stderr, "%s wants a number, not \"%s\"\n", option, text);
        std::exit(2);
    }
    return value;
}

// The number given after option on the command line (--option N), or fallback when it is not given.
template <typename Number>
Number optionArgument(int argc, char** argv, const char* option, Number fallback)
{
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], option) == 0)
            fallback = numberArgument<Number>(argv[i], argv[i + 1]);
    return fallback;
}

} // namespace bench
