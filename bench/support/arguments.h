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

} // namespace bench
