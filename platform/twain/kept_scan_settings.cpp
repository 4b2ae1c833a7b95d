// The kept scanner settings as text, and offered again where the device still takes them.

#include "platform/twain/kept_scan_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace twain::detail {
namespace {

std::string numberText(double value)
{
    // The shortest form of a double takes at most 24 characters, so 32 leave room and the
    // conversion cannot run out of space.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

std::optional<double> numberOf(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "300" passes, while "300dpi" and an empty value do not.
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool takes(const forms::ScanNumber& number, double value)
{
    if (!number.offered)
        return false;
    // A list of choices decides alone, without a look at min and max. The tolerance lets a value
    // match although its fraction was rounded on the way.
    if (!number.choices.empty())
        return std::any_of(number.choices.begin(), number.choices.end(),
                           [value](double c) { return std::abs(c - value) < 1e-6; });
    return value >= number.min && value <= number.max;
}

void offerKept(forms::ScanNumber& number, double kept)
{
    if (takes(number, kept))
        number.value = kept;
}

} // namespace

std::string KeptSettingsText(const KeptScanSettings& kept)
{
    std::string text;
    if (!kept.source.empty())
        text += "source=" + kept.source + "\n";
    // A choice without its device is not written, as ParseKeptSettings would drop it anyway.
    if (kept.choice && !kept.device.empty()) {
        const forms::ScanSettingsChoice& c = *kept.choice;
        text += "device=" + kept.device + "\nmode=" + c.mode + "\nresolution=" + numberText(c.resolution) +
                "\nleft=" + numberText(c.left) + "\ntop=" + numberText(c.top) + "\nright=" + numberText(c.right) +
                "\nbottom=" + numberText(c.bottom) + "\n";
    }
    return text;
}

KeptScanSettings ParseKeptSettings(const std::string& text)
{
    KeptScanSettings kept;
    forms::ScanSettingsChoice choice;
    int numbers = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Only the first '=' divides the line, so a value may hold more of them: "device=net:a=b"
        // gives the device "net:a=b".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string name = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (name == "source")
            kept.source = value;
        else if (name == "device")
            kept.device = value;
        else if (name == "mode")
            choice.mode = value;
        struct Field {
            const char* name;
            double* value;
        };
        for (const Field f :
             {Field{"resolution", &choice.resolution}, Field{"left", &choice.left}, Field{"top", &choice.top},
              Field{"right", &choice.right}, Field{"bottom", &choice.bottom}})
            if (name == f.name)
                if (const std::optional<double> number = numberOf(value)) {
                    *f.value = *number;
                    // Only a value that reads as a number counts. With "right=abc" the count stops
                    // at 4, and the choice is dropped instead of mixing kept values with defaults.
                    ++numbers;
                }
    }
    // Settings belong to a device, and come whole; without their device they are nobody's.
    if (!kept.device.empty() && numbers == 5)
        kept.choice = choice;
    return kept;
}

forms::ScanSettingsRequest WithKeptChoice(forms::ScanSettingsRequest request, const forms::ScanSettingsChoice& kept)
{
    // Each setting is judged by itself: a mode the device no longer lists leaves the request's own
    // mode, while a resolution it still takes is carried over.
    if (std::find(request.modes.begin(), request.modes.end(), kept.mode) != request.modes.end())
        request.mode = kept.mode;
    offerKept(request.resolution, kept.resolution);
    offerKept(request.left, kept.left);
    offerKept(request.top, kept.top);
    offerKept(request.right, kept.right);
    offerKept(request.bottom, kept.bottom);
    return request;
}

} // namespace twain::detail
