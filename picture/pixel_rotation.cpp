#include "picture/pixel_rotation.h"

#include <cmath>
#include <exception>

#include "platform/forms/dialogs.h"
#include "platform/forms/units.h"
#include "platform/gdi/gdi.h"

namespace pictavo {
namespace {

struct Centre {
    int x;
    int y;
};

// Half the scale size, each rounded to a whole number first.
Centre centreOf(const forms::PictureBox& box)
{
    return {forms::roundHalfEven(box.ScaleWidth()) / 2, forms::roundHalfEven(box.ScaleHeight()) / 2};
}

void copyPixel(gdi::HDC from, double x, double y, gdi::HDC to, int toX, int toY)
{
    const gdi::COLORREF colour = gdi::GetPixel(from, forms::roundHalfEven(x), forms::roundHalfEven(y));
    if (colour != gdi::CLR_INVALID)
        gdi::SetPixel(to, toX, toY, colour);
}

void rotatePixels(forms::PictureBox& source, forms::PictureBox& destination, float angle)
{
    const Centre c1 = centreOf(source);
    const Centre c2 = centreOf(destination);
    const int reach = c2.x < c2.y ? c2.y - 1 : c2.x;
    const gdi::HDC from = source.hDC();
    const gdi::HDC to = destination.hDC();
    // The turn runs to its end without giving events a turn: no other command may change the
    // pictures half way.
    // Each (i, j) of one quadrant serves the same point in the other three, turned by quarters.
    for (int i = 0; i <= reach; ++i) {
        for (int j = 0; j <= reach; ++j) {
            const float theta = i == 0 ? static_cast<float>(kPi / 2) : std::atan(static_cast<float>(j) / i);
            const double r = std::sqrt(static_cast<double>(i) * i + static_cast<double>(j) * j);
            const double turned = static_cast<float>(theta + angle);
            const double u = r * std::cos(turned);
            const double v = r * std::sin(turned);
            copyPixel(from, c1.x + u, c1.y + v, to, c2.x + i, c2.y + j);
            copyPixel(from, c1.x - u, c1.y - v, to, c2.x - i, c2.y - j);
            copyPixel(from, c1.x + v, c1.y - u, to, c2.x + j, c2.y - i);
            copyPixel(from, c1.x - v, c1.y + u, to, c2.x - j, c2.y + i);
        }
    }
}

} // namespace

bool bmp_rotate(forms::PictureBox& source, forms::PictureBox& destination, float angle)
{
    try {
        rotatePixels(source, destination, angle);
        destination.Refresh();
        return true;
    } catch (const std::exception&) {
        forms::MsgBox("Error, repeat task till picture re-appears. Possible low on resources.", forms::vbOKOnly);
        return false;
    }
}

} // namespace pictavo
