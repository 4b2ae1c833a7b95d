/*
 * These are small functions without shared state that turn packed, typed or measured values into
 * usable ones and back into text. LeadingNumber reads what the operator typed and hands the &H and
 * &O forms to radixPrefix; NumberText goes the other way, and SignedNumberText builds on it. The
 * rest unpack a picture size, scale a mouse position to a frequency and reduce a folder name to
 * one spelling that can be compared. Text that is no number gives 0 and a missing folder gives an
 * empty string, so callers have to test for these.
 */
#include "engine/engine_values.h"
#include "platform/forms/units.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pictavo {

ModeSize SplitImageSize(std::int32_t packed)
{
    // Unsigned first, so the shift brings in zeros; a height with its top bit set would otherwise
    // turn negative. 0x01000140 gives 320 by 256.
    const auto bits = static_cast<std::uint32_t>(packed);
    return {static_cast<int>(bits & 0xFFFFu), static_cast<int>(bits >> 16)};
}

namespace {

double radixPrefix(const std::string& s, int radix)
{
    double value = 0;
    for (char c : s) {
        // A character that is no digit gets the value radix, which ends the loop below: "1Fg" in
        // hex gives 31, and "18" in octal gives 1.
        const int digit = std::isdigit(static_cast<unsigned char>(c))    ? c - '0'
                          : std::isxdigit(static_cast<unsigned char>(c)) ? std::toupper(c) - 'A' + 10
                                                                         : radix;
        if (digit >= radix)
            break;
        value = value * radix + digit;
    }
    return value;
}

} // namespace

double LeadingNumber(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H')
            return radixPrefix(s.substr(2), 16);
        if (kind == 'O')
            return radixPrefix(s.substr(2), 8);
    }
    // Only the decimal form: strtod alone would also read "inf", "nan" and hexadecimal.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t digitsStart = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));)
            ++i;
    // No digit was found, with or without a point; ".5" gets past this.
    if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.'))
        return 0;
    // The exponent counts only when a digit follows: "2e+3" is 2000, but "2e" is 2.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    const double value = std::strtod(s.substr(0, i).c_str(), nullptr);
    // An overflow such as "1e999" comes back as infinity and becomes 0.
    return std::isfinite(value) ? value : 0;
}

std::string NumberText(double value)
{
    char text[32];
    // 17 significant digits bring back every finite double, so the loop stops at the shortest text
    // that does.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    std::string result = text;
    // Fixed notation for the values a person types here.
    if (result.find('e') != std::string::npos) {
        // 100 arrives here as "1e+02", becomes "100.000000", loses its zeros and then its point.
        std::snprintf(text, sizeof text, "%.6f", value);
        result = text;
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    return result;
}

std::string SignedNumberText(double value) { return value < 0 ? NumberText(value) : " " + NumberText(value); }

std::int32_t NotchFromX(float x, float spectrumWidth)
{
    return forms::roundHalfEven(static_cast<double>(x) * 3000.0 / spectrumWidth);
}

std::string CanonicalFolder(const std::string& folder)
{
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return {};
    const std::filesystem::path canonical = std::filesystem::canonical(folder, error);
    return error ? std::string{} : canonical.string();
}

} // namespace pictavo
