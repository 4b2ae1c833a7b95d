#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// Raises TimerEvent every Interval milliseconds while Enabled, Interval > 0 and its form is loaded,
// from the event loop (and so inside DoEvents). Setting Interval or Enabled restarts the count.
class Timer : public Control {
public:
    Timer(Control* container, const ControlDef& def);
    ~Timer() override;

    int Interval() const;
    void setInterval(int milliseconds);
    bool running() const; // Enabled and Interval > 0

    // Raises TimerEvent now, as if the interval had run out, when the timer runs (for tests); the
    // form need not be loaded.
    void fire();

    std::function<void()> TimerEvent; // the classic Timer event
};

} // namespace forms
