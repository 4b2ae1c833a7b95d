#pragma once

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

// Raises Timer every Interval milliseconds while Enabled and Interval > 0, from the event loop
// (and so inside DoEvents). Setting Interval or Enabled restarts the count.
class Timer : public Control {
public:
    Timer(Control* container, const ControlDef& def);
    ~Timer() override;

    int Interval() const;
    void setInterval(int milliseconds);
    bool running() const;   // Enabled and Interval > 0

    // Raises the Timer event now, as if the interval had run out (for tests).
    void fire();

    std::function<void()> TimerEvent;   // the classic Timer event
};

} // namespace forms
