/*
 * Goes from a window handle to its control, then to the control's owner and its drawing surface;
 * where a step fails, the calls return 0 or do nothing.
 */
#include "platform/forms/window_lookup.h"

#include "platform/forms/control_impl.h"
#include "platform/forms/surface_impl.h"

namespace forms {

namespace {
using detail::SurfaceImpl;
SurfaceImpl* surfaceOfWindow(int hWnd)
{
    detail::ControlImpl* control = detail::ControlImpl::byHwnd(hWnd);
    if (!control || !control->owner)
        return nullptr;
    // Null when the owner is not a Surface.
    auto* surface = dynamic_cast<Surface*>(control->owner);
    return surface ? &surface->surfaceImpl() : nullptr;
}
} // namespace

gdi::HDC WindowDC(int hWnd)
{
    SurfaceImpl* s = surfaceOfWindow(hWnd);
    return s ? s->imageDC : 0;
}

void WindowChanged(int hWnd)
{
    if (SurfaceImpl* s = surfaceOfWindow(hWnd)) {
        s->dropScreen();
        s->changed();
    }
}

} // namespace forms
