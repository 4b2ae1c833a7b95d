#include "platform/forms/drag.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QRubberBand>

#include "platform/forms/control_impl.h"
#include "platform/forms/form_impl.h"
#include "platform/forms/picture_data.h"

namespace forms::detail::drag {

namespace {
struct DragState {
    Control* source = nullptr;
    Control* over = nullptr;
    float lastX = 0;
    float lastY = 0;
    bool cursorSet = false;
    QRubberBand* outline = nullptr;
};

DragState& state()
{
    static DragState s;
    return s;
}

void showLook()
{
    DragState& s = state();
    const Picture& icon = s.source->impl().dragIcon;
    if (icon) {
        const QCursor cursor = cursorOf(icon);
        if (s.cursorSet)
            QApplication::changeOverrideCursor(cursor);
        else
            QApplication::setOverrideCursor(cursor);
        s.cursorSet = true;
        if (s.outline)
            s.outline->hide();
    } else if (s.cursorSet) {
        QApplication::restoreOverrideCursor();
        s.cursorSet = false;
    }
}

void finish()
{
    DragState& s = state();
    // The release went to the drag: a button that took the press must not stay pressed in.
    if (s.source)
        if (auto* button = qobject_cast<QAbstractButton*>(s.source->impl().widget()))
            button->setDown(false);
    if (s.cursorSet)
        QApplication::restoreOverrideCursor();
    delete s.outline;
    s = DragState{};
}

void raiseOver(Control& target, Control& source, float x, float y, int st)
{
    target.impl().raise(target.DragOver, source, x, y, st);
}

void raiseEnd(Control& source) { source.impl().raise(source.DragEnd); }
} // namespace

bool active() { return state().source != nullptr; }
Control* source() { return state().source; }

void begin(Control& source)
{
    if (Control* previous = state().source) {
        finish();
        raiseEnd(*previous);
    }
    state().source = &source;
    showLook();
}

namespace {
// Ends the drag and hands back what it was, so that the events raised after it see no drag.
struct EndedDrag {
    Control* source;
    Control* over;
    float lastX, lastY;
};
EndedDrag endDrag()
{
    const DragState& s = state();
    const EndedDrag ended{s.source, s.over, s.lastX, s.lastY};
    finish();
    return ended;
}
} // namespace

void cancel()
{
    if (!active())
        return;
    const EndedDrag ended = endDrag();
    if (ended.over)
        raiseOver(*ended.over, *ended.source, ended.lastX, ended.lastY, vbLeave);
    raiseEnd(*ended.source);
}

void endWithDrop()
{
    DragState& s = state();
    if (s.over) {
        drop(*s.over, s.lastX, s.lastY);
    } else if (Control* source = s.source) {
        finish();
        raiseEnd(*source);
    }
}

void over(Control& target, float x, float y)
{
    DragState& s = state();
    if (!s.source)
        return;
    Control& src = *s.source;
    if (s.over != &target) {
        Control* previous = s.over;
        const float px = s.lastX, py = s.lastY;
        s.over = &target;
        s.lastX = x;
        s.lastY = y;
        if (previous)
            raiseOver(*previous, src, px, py, vbLeave);
        if (state().source)
            raiseOver(target, src, x, y, vbEnter);
    } else {
        s.lastX = x;
        s.lastY = y;
        raiseOver(target, src, x, y, vbOver);
    }
}

void drop(Control& target, float x, float y)
{
    if (!active())
        return;
    const EndedDrag ended = endDrag();
    if (ended.over && ended.over != &target)
        raiseOver(*ended.over, *ended.source, ended.lastX, ended.lastY, vbLeave);
    target.impl().raise(target.DragDrop, *ended.source, x, y);
    raiseEnd(*ended.source);
}

void iconChanged(Control& control)
{
    if (state().source == &control)
        showLook();
}

void forget(Control& control)
{
    DragState& s = state();
    if (s.source == &control)
        finish();
    else if (s.over == &control)
        s.over = nullptr;
}

namespace {
// The control under a screen point, and the point in its own scale.
ControlImpl* hit(QPoint global, QPointF& local)
{
    QWidget* w = QApplication::widgetAt(global);
    ControlImpl* impl = w ? ControlImpl::ofWidget(w) : nullptr;
    if (impl && impl->widget())
        local = impl->toOwnScale(impl->widget()->mapFromGlobal(QPointF(global)));
    return impl;
}

void moveOutline(QPoint global)
{
    DragState& s = state();
    if (s.cursorSet || !s.source || !s.source->impl().widget())
        return;
    QWidget* w = s.source->impl().widget();
    if (!s.outline) {
        s.outline = new QRubberBand(QRubberBand::Rectangle);
        s.outline->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // Beside the pointer, so that the control under the pointer stays the one hit.
    s.outline->setGeometry(QRect(global + QPoint(2, 2), w->size()));
    s.outline->show();
}
} // namespace

void pointerMoved(QPoint global)
{
    moveOutline(global);
    QPointF local;
    if (ControlImpl* impl = hit(global, local)) {
        over(*impl->owner, static_cast<float>(local.x()), static_cast<float>(local.y()));
    } else {
        DragState& s = state();
        if (s.over) {
            Control* previous = s.over;
            s.over = nullptr;
            raiseOver(*previous, *s.source, s.lastX, s.lastY, vbLeave);
        }
    }
}

void pointerReleased(QPoint global)
{
    QPointF local;
    if (ControlImpl* impl = hit(global, local))
        drop(*impl->owner, static_cast<float>(local.x()), static_cast<float>(local.y()));
    else
        cancel();
}

} // namespace forms::detail::drag
