#pragma once

// The system clipboard's picture. Pictures travel as gdi bitmap handles: SetData copies the
// bitmap, GetData makes a new bitmap that the caller then owns (DeleteObject frees it).

#include "platform/gdi/gdi.h"

namespace forms {

// Clipboard formats.
constexpr int vbCFText = 1;
constexpr int vbCFBitmap = 2;
constexpr int vbCFDIB = 8;

class Clipboard {
public:
    static void Clear();
    // False when the handle is no bitmap; the clipboard is then left as it was.
    static bool SetData(gdi::HBITMAP picture, int format = vbCFBitmap);
    // A new bitmap of the clipboard's picture, or 0 when it holds none.
    static gdi::HBITMAP GetData(int format = vbCFBitmap);
    // Whether the clipboard holds data of that format (a picture answers vbCFBitmap and vbCFDIB).
    static bool GetFormat(int format);
};

} // namespace forms
