#pragma once

// Bridge between the raster layer and the rest of the platform (forms, picbuf, clipboard): the Qt
// objects behind gdi handles. Only code inside platform/ and its tests include this header.

#include <QFont>
#include <QImage>
#include <QString>

#include "platform/gdi/gdi.h"

namespace gdi::qt {

// The pixels of a bitmap as a Format_RGB32 image, or nullptr for an unknown handle. The pointer
// stays valid until the bitmap is deleted, also across resizeBitmap and setBitmapImage; callers
// on several threads must not draw into the same bitmap at once. Paint from it or copy() it; a
// shallow copy kept around makes the next write detach, which moves the pixels under LockBitmap.
QImage* bitmapImage(HBITMAP bitmap);
bool isMonochrome(HBITMAP bitmap);

// A new bitmap holding a copy of image, converted to Format_RGB32; a monochrome one keeps only
// black and white (light pixels become white). 0 for a null image.
HBITMAP adoptImage(const QImage& image, bool monochrome = false);
// A new colour bitmap filled with fill; 0 when the size is not positive or too large.
HBITMAP createColourBitmap(int width, int height, COLORREF fill = RGB(0, 0, 0));

// Change a bitmap in place, keeping its handle and the DCs it is selected into. resizeBitmap keeps
// the top-left part that still fits and fills the rest with fill.
bool resizeBitmap(HBITMAP bitmap, int width, int height, COLORREF fill);
bool setBitmapImage(HBITMAP bitmap, const QImage& image);

// A memory DC with bitmap selected, for a picture box's persistent image; DeleteDC frees it and
// leaves the bitmap alive. 0 when bitmap is unknown.
HDC createBitmapDC(HBITMAP bitmap);
// The image of the bitmap selected into hdc, or nullptr.
QImage* dcImage(HDC hdc);

// The DC's solid brush for fills (a picture box's FillColor and FillStyle); hollow paints nothing.
bool setBrush(HDC hdc, COLORREF colour, bool hollow = false);

// Fonts: the installed family that a face name stands for (metric-compatible families for the
// classic Windows faces, the default family for an unknown one), and the Qt font of a handle,
// without antialiasing, with its pixel size resolved. A default QFont for an unknown handle.
QString matchFontFamily(const QString& faceName);
QFont fontOf(HFONT font);
int escapementOf(HFONT font); // tenths of a degree, anticlockwise

// Text with the DC's selected font, colours and background mode, as TextOutA does.
bool drawText(HDC hdc, int x, int y, const QString& text);
SIZE textExtent(HDC hdc, const QString& text);

} // namespace gdi::qt
