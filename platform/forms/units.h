#pragma once

// Units: positions are kept in single precision in the container's scale and become whole
// pixels only here, always rounding halves to even.

namespace forms {

constexpr int TwipsPerPixel = 15; // 96 dots per inch

// Nearest whole number, halves to the even neighbour; clamped to the int range.
int roundHalfEven(double value);

// Twips in one unit of a fixed scale mode (vbTwips, vbPoints, vbPixels, vbCharacters, vbInches,
// vbMillimeters, vbCentimeters, vbHimetric); 0 for vbUser or an unknown mode. Characters differ
// across (120) and down (240).
double twipsPerUnitX(int scaleMode);
double twipsPerUnitY(int scaleMode);

} // namespace forms
