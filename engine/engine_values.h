#pragma once

// The arithmetic of engine control, apart from the controls: packed picture sizes, numbers typed
// by the operator and the notch under the mouse; the auto-save names and the crop-area fit are
// shared with the library (common/).

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

#include "common/auto_save_names.h"
#include "common/crop_area.h"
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

// The canonical absolute spelling of an existing folder, or "" when it does not exist.
std::string CanonicalFolder(const std::string& folder);

} // namespace pictavo
