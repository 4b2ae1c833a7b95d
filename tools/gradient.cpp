/*
 * Paints a vertical colour gradient as a stack of filled bands, darkening the caller's three
 * components in place and clamping them just for the drawing, so a component outside 0 to 255
 * keeps its true value between bands.
 */
#include "tools/gradient.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/surface.h"
#include "platform/forms/units.h"

namespace pictavo {

forms::Colour clampedColour(int red, int green, int blue)
{
    return forms::RGB(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

void DrawGradient(forms::PictureBox& picture, forms::Colour floor, int& red, int& green, int& blue, bool fromTop)
{
    constexpr int kBands = 63;
    constexpr int kBandsInStartColour = 20;
    const float height = picture.ScaleHeight();
    const float width = picture.ScaleWidth();
    const auto h = static_cast<float>(forms::roundHalfEven(height / kBands));
    float y1 = fromTop ? 0 : height - h;
    float y2 = y1 + h;
    // Red is the lowest byte of a colour, so the floors line up with the components by index.
    const int floors[] = {static_cast<int>(floor & 0xFF), static_cast<int>((floor >> 8) & 0xFF),
                          static_cast<int>((floor >> 16) & 0xFF)};
    int* components[] = {&red, &green, &blue};
    for (int band = 1; band <= kBands; ++band) {
        picture.Line(0, y1, width, y2, clampedColour(red, green, blue), forms::LineBox::BF);
        if (band > kBandsInStartColour) {
            for (int c = 0; c < 3; ++c) {
                int& value = *components[c];
                value -= 7;
                // With floor 0, a component at 3 falls to -4 and is lifted to 10, then goes 3, 10,
                // 3.
                if (value <= floors[c])
                    value += 14;
            }
        }
        y1 = fromTop ? y2 : y1 - h;
        y2 = y1 + h;
    }
}

} // namespace pictavo
