/*
 * Compares a picture's width-to-height ratio with the crop area's 1.25: from there up it fills the
 * width, below it the height, and an empty size gets the whole area.
 */
#include "common/crop_area.h"
#include "platform/forms/units.h"

#include <cmath>
#include <cstdint>

namespace pictavo {

gdi::RECT FitIntoCropArea(double width, double height)
{
    const auto whole = forms::roundHalfEven;
    if (width <= 0 || height <= 0)
        return {0, 0, 640, 512};
    if (width / height >= 1.25) {
        const double x = 640 * height / width;
        return {0, whole((512 - x) / 2 * 5 / 4), 640, whole(x + (512 - x) / 2 * 4 / 5)};
    }
    const double y = 512 * width / height;
    return {whole((640 - y) / 2 * 4 / 5), 0, whole(y + (640 - y) / 2), 512};
}

} // namespace pictavo
