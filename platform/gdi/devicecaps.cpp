// What a DC reports about its device, and the millisecond clock.

#include "platform/gdi/objects.h"

#include <QGuiApplication>
#include <QScreen>

#include <chrono>

namespace gdi {

using namespace detail;

namespace {

constexpr int kLogicalPixelsPerInch = 96;

QSize screenSize()
{
    if (!QGuiApplication::instance())
        return {};
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

} // namespace

int GetDeviceCaps(HDC hdc, int index)
{
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    if (!dc)
        return 0;
    const Bitmap* bitmap = dcBitmap(*dc);
    const QSize size = bitmap ? bitmap->image.size() : screenSize();
    switch (index) {
    case HORZRES: return size.width();
    case VERTRES: return size.height();
    case BITSPIXEL: return bitmap && bitmap->monochrome ? 1 : 32;
    case PLANES: return 1;
    case LOGPIXELSX:
    case LOGPIXELSY: return kLogicalPixelsPerInch;
    default: return 0;
    }
}

DWORD GetTickCount()
{
    // Milliseconds of the monotonic clock, wrapping at 32 bits as the classic counter does.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

} // namespace gdi
