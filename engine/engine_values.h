#pragma once

// The arithmetic of engine control, apart from the controls: packed picture sizes, numbers typed
// by the operator, the notch under the mouse, auto-save names and the crop-area fit.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"

namespace pictavo {

struct ModeSize {
    int width = 0;
    int height = 0;
};

// The engine packs a mode's width into the low and its height into the high 16 bits.
ModeSize SplitImageSize(std::int32_t packed);

// The number at the start of text as the classic Val reads it: blanks, tabs and line feeds are
// dropped first; then a decimal number (sign, digits, point, exponent), or &H / &O for hex and
// octal; the rest is ignored; 0 when it does not start with a number.
double LeadingNumber(std::string_view text);

// A number as the program shows it: shortest decimal text, "." as the point.
std::string NumberText(double value);
// The same with the sign's place: a blank in front of 0 and positive values.
std::string SignedNumberText(double value);

// The notch frequency for a mouse X on a spectrum of that inner width (0 to 3000 Hz across).
std::int32_t NotchFromX(float x, float spectrumWidth);

// "yymmddhhmmss", the local date and time of a stored picture.
std::string TimeStampName(const std::tm& local);
// Whether name is one the auto-save writes: 12 digits, an optional "_n" suffix, ".jpg".
bool IsAutoSaveName(std::string_view name);
// A name in folder (ending in "/") for stamp that no existing file has: the stamp, then "_2",
// "_3" ... when pictures were stored in the same second. Names sort in time order.
std::string FreeAutoSaveName(const std::string& folder, const std::string& stamp);

// A picture of width x height fitted into the 640 x 512 crop area, centred, nothing cut off.
gdi::RECT FitIntoCropArea(double width, double height);

// The canonical absolute spelling of an existing folder, or "" when it does not exist.
std::string CanonicalFolder(const std::string& folder);
// folder with a trailing "/" (the root stays "/").
std::string WithTrailingSlash(std::string folder);

} // namespace pictavo
