/*
 * Rounds to whole numbers and gives the twips per unit of a scale mode, the factor by which
 * lengths convert between modes.
 */
#include "platform/forms/units.h"

#include <climits>
#include <cmath>

#include "platform/forms/types.h"

namespace forms {

int roundHalfEven(double value)
{
    // NaN fails every comparison below and has no defined int value, so it is caught first.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return static_cast<int>(lower) + 1;
    if (fraction < 0.5)
        return static_cast<int>(lower);
    // Exactly half: 2.5 stays 2, 3.5 becomes 4 and -1.5 becomes -2.
    const int even = static_cast<int>(lower);
    return (even % 2 == 0) ? even : even + 1;
}

double twipsPerUnitX(int scaleMode)
{
    switch (scaleMode) {
    case vbTwips: return 1.0;
    case vbPoints: return 20.0;
    case vbPixels: return TwipsPerPixel;
    case vbCharacters: return 120.0;
    case vbInches: return 1440.0;
    case vbMillimeters: return 1440.0 / 25.4;
    case vbCentimeters: return 1440.0 / 2.54;
    case vbHimetric: return 1440.0 / 2540.0;
    // Test for this 0 before dividing by the result.
    default: return 0.0;
    }
}

double twipsPerUnitY(int scaleMode) { return scaleMode == vbCharacters ? 240.0 : twipsPerUnitX(scaleMode); }

} // namespace forms
