#pragma once

// The one reader of numbers written as text: the state file's carriers and the values the
// program keeps as text all read through it.

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace pictavo {

// What a text of blanks only reads as: a carrier takes it as 0, a value looked for in it is none.
enum class BlankText { Zero, NoNumber };

// The number that is the whole text, blanks around it allowed, as strtod reads it (decimal with
// exponent, or hexadecimal); nullopt for anything else after it, for infinities and for nan.
inline std::optional<double> NumberInText(const std::string& text, BlankText blank)
{
    if (blank == BlankText::NoNumber && text.find_first_not_of(' ') == std::string::npos)
        return std::nullopt;
    const char* begin = text.c_str();
    while (*begin == ' ')
        ++begin;
    if (*begin == '\0')
        return 0.0;
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    while (*end == ' ')
        ++end;
    if (end == begin || *end != '\0' || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace pictavo
