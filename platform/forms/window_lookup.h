#pragma once

// Windows by handle, for code that has only a control's hWnd (the engine draws into picture boxes
// that way).

#include "platform/gdi/gdi.h"

namespace forms {

// The device context of the picture box or form with that hWnd: the same as its hDC, on its
// persistent image, of its inside size. 0 for an unknown handle or a control without a surface.
gdi::HDC WindowDC(int hWnd);

// Shows what was drawn through WindowDC (the control's image, as Refresh does, without Paint).
void WindowChanged(int hWnd);

} // namespace forms
