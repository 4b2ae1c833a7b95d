/*
 * Answers questions about the screen and the active form, sets one pointer for the whole program,
 * and pumps Qt events. The pointer in force is kept in a file variable beside Qt's override stack,
 * so both must change together, as setMousePointer does. DoEventsFor makes one DoEvents pass, then
 * sleeps between events until its deadline.
 */
#include "platform/forms/screen.h"

#include <QApplication>
#include <QCursor>
#include <QScreen>
#include <QTimer>

#include "platform/forms/control_impl.h"
#include "platform/forms/form.h"

namespace forms {

namespace detail {
extern Form* gActiveForm;
}

namespace {
int gScreenPointer = vbDefault;
}

float ScreenObject::Width() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<float>(s->geometry().width() * TwipsPerPixel) : 0.0f;
}

float ScreenObject::Height() const
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<float>(s->geometry().height() * TwipsPerPixel) : 0.0f;
}

int ScreenObject::MousePointer() const { return gScreenPointer; }

void ScreenObject::setMousePointer(int pointer)
{
    // Takes the old override off first, so at most one from here is on the stack: hourglass, then
    // crosshair, then vbDefault leaves none.
    if (gScreenPointer != vbDefault)
        QApplication::restoreOverrideCursor();
    gScreenPointer = pointer;
    if (pointer != vbDefault)
        QApplication::setOverrideCursor(QCursor(detail::cursorShape(pointer)));
}

Form* ScreenObject::ActiveForm() const { return detail::gActiveForm; }

Control* ScreenObject::ActiveControl() const
{
    return detail::gActiveForm ? detail::gActiveForm->ActiveControl() : nullptr;
}

ScreenObject& Screen()
{
    static ScreenObject screen;
    return screen;
}

void DoEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void DoEventsFor(std::chrono::milliseconds duration)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + duration;
    // This pass comes before the deadline is checked, so a zero duration still handles events.
    DoEvents();
    // The timer only wakes the wait at its end; every event before it wakes it as well.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        // Rounded up: with 0.4 ms left, a timer of 0 would fire at once and the loop would spin.
        wake.start(std::chrono::ceil<std::chrono::milliseconds>(end - now));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

} // namespace forms
