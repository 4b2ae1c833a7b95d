#pragma once

// Inside the forms layer: the one in-window drag of the process.

#include <QPoint>

namespace forms {
class Control;
}

namespace forms::detail::drag {

bool active();
Control* source();
void begin(Control& source);
void cancel();      // ends without a drop (a leave is reported to the current target)
void endWithDrop(); // drops on the current target, if any
void over(Control& target, float x, float y);
void drop(Control& target, float x, float y);
void iconChanged(Control& control);
void forget(Control& control); // a control that goes away

// The real pointer during a drag (global screen pixels).
void pointerMoved(QPoint global);
void pointerReleased(QPoint global);

} // namespace forms::detail::drag
