#include "engine/engine_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace pictavo {

ModeSize SplitImageSize(std::int32_t packed)
{
    const auto bits = static_cast<std::uint32_t>(packed);
    return {static_cast<int>(bits & 0xFFFFu), static_cast<int>(bits >> 16)};
}

namespace {

double radixPrefix(const std::string& s, int radix)
{
    double value = 0;
    for (char c : s) {
        const int digit = std::isdigit(static_cast<unsigned char>(c))  ? c - '0'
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
    if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.'))
        return 0;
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
    return std::isfinite(value) ? value : 0;
}

std::string NumberText(double value)
{
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        if (std::strtod(text, nullptr) == value)
            break;
    }
    std::string result = text;
    // Fixed notation for the values a person types here.
    if (result.find('e') != std::string::npos) {
        std::snprintf(text, sizeof text, "%.6f", value);
        result = text;
        result.erase(result.find_last_not_of('0') + 1);
        if (result.back() == '.')
            result.pop_back();
    }
    return result;
}

std::string SignedNumberText(double value)
{
    return value < 0 ? NumberText(value) : " " + NumberText(value);
}

std::int32_t NotchFromX(float x, float spectrumWidth)
{
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(x) * 3000.0 / spectrumWidth));
}

std::string TimeStampName(const std::tm& local)
{
    char text[16];
    std::strftime(text, sizeof text, "%y%m%d%H%M%S", &local);
    return text;
}

bool IsAutoSaveName(std::string_view name)
{
    constexpr std::string_view kEnding = ".jpg";
    if (name.size() < 12 + kEnding.size() || name.substr(name.size() - kEnding.size()) != kEnding)
        return false;
    for (std::size_t i = 0; i < 12; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[i])))
            return false;
    std::string_view suffix = name.substr(12, name.size() - 12 - kEnding.size());
    if (suffix.empty())
        return true;
    if (suffix.size() < 2 || suffix[0] != '_' || suffix[1] == '0')
        return false;
    for (char c : suffix.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string FreeAutoSaveName(const std::string& folder, const std::string& stamp)
{
    std::error_code ignored;
    std::string name = stamp + ".jpg";
    for (int n = 2; std::filesystem::exists(folder + name, ignored); ++n)
        name = stamp + "_" + std::to_string(n) + ".jpg";
    return name;
}

gdi::RECT FitIntoCropArea(double width, double height)
{
    auto whole = [](double v) { return static_cast<std::int32_t>(std::nearbyint(v)); };
    if (width <= 0 || height <= 0)
        return {0, 0, 640, 512};
    if (width / height >= 1.25) {
        const double x = 640 * height / width;
        return {0, whole((512 - x) / 2 * 5 / 4), 640, whole(x + (512 - x) / 2 * 4 / 5)};
    }
    const double y = 512 * width / height;
    return {whole((640 - y) / 2 * 4 / 5), 0, whole(y + (640 - y) / 2), 512};
}

std::string CanonicalFolder(const std::string& folder)
{
    std::error_code error;
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return {};
    const std::filesystem::path canonical = std::filesystem::canonical(folder, error);
    return error ? std::string{} : canonical.string();
}

std::string WithTrailingSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace pictavo
