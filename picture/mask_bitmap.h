#pragma once

// Lays a source rectangle over a background with one colour left out, by the two-mask technique:
// a monochrome mask of the key-coloured source pixels joins the background there and the source
// elsewhere.

#include "platform/gdi/gdi.h"

namespace pictavo {

// srcRect is inclusive (right and bottom belong to it). The result goes to destination at
// (destX, destY), over the background read at the same place of background. Everything is clipped
// to the source, the background and the destination bitmaps.
void MakeMaskBitmap(gdi::HDC destination, gdi::HDC background, gdi::HDC source, const gdi::RECT& srcRect, float destX,
                    float destY, const gdi::COLORREF& keyColour);

} // namespace pictavo
