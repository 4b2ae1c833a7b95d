// Conversions between the classic values and Qt's.

#include <QColor>
#include <QPalette>
#include <QString>

#include "platform/forms/control_impl.h"
#include "platform/forms/picture_data.h"

namespace forms::detail {

// The low byte is red: in what resolveColour returns, 0x0000FF becomes red 255, green 0, blue 0.
QColor toQColor(Colour c)
{
    const Colour r = resolveColour(c);
    return QColor(static_cast<int>(r & 0xFF), static_cast<int>((r >> 8) & 0xFF), static_cast<int>((r >> 16) & 0xFF));
}

Colour fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

// The size is passed along, so a zero byte inside the text does not cut it short.
QString toQString(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

std::string toStdString(const QString& s) { return s.toStdString(); }

// Active and inactive windows share fore, so the text does not change colour when the focus moves;
// disabled text takes vbGrayText whatever fore is.
void setTextColour(QPalette& palette, QPalette::ColorRole role, Colour fore)
{
    palette.setColor(QPalette::Active, role, toQColor(fore));
    palette.setColor(QPalette::Inactive, role, toQColor(fore));
    palette.setColor(QPalette::Disabled, role, toQColor(vbGrayText));
}

int mouseButtonCode(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// The set form of mouseButtonCode: left and right held together give vbLeftButton | vbRightButton,
// and buttons other than these three add nothing.
int mouseButtonMask(Qt::MouseButtons buttons)
{
    int mask = 0;
    if (buttons & Qt::LeftButton)
        mask |= vbLeftButton;
    if (buttons & Qt::RightButton)
        mask |= vbRightButton;
    if (buttons & Qt::MiddleButton)
        mask |= vbMiddleButton;
    return mask;
}

int shiftMask(Qt::KeyboardModifiers modifiers)
{
    int mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= vbShiftMask;
    if (modifiers & Qt::ControlModifier)
        mask |= vbCtrlMask;
    if (modifiers & Qt::AltModifier)
        mask |= vbAltMask;
    return mask;
}

// Values without a case of their own, vbDefault among them, fall to the plain arrow.
Qt::CursorShape cursorShape(int mousePointer)
{
    switch (mousePointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

// A picture without an image gives the arrow. Otherwise no hot spot is passed, so Qt puts it at
// the centre: a 32 by 32 image points with pixel 16, 16.
QCursor cursorOf(const Picture& icon)
{
    const QImage shown = displayImage(icon);
    if (shown.isNull())
        return QCursor(Qt::ArrowCursor);
    return QCursor(QPixmap::fromImage(shown));
}

} // namespace forms::detail
