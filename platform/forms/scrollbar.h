#pragma once

// Scroll bars. Values are 16-bit: Min, Max and Value lie in -32768 .. 32767, Min may exceed Max
// (a reversed bar). Setting Value outside the range throws Error 380; a new Min or Max pulls
// Value into the range (raising Change). Change follows every change of Value; Scroll is
// raised while the operator drags the thumb.

#include "platform/forms/control.h"
#include "platform/forms/layout.h"

namespace forms {

class ScrollBar : public Control {
public:
    ~ScrollBar() override;

    int Min() const;
    void setMin(int v);
    int Max() const;
    void setMax(int v);
    int Value() const;
    void setValue(int v);
    int SmallChange() const;
    void setSmallChange(int v);
    int LargeChange() const;
    void setLargeChange(int v);

    std::function<void()> Scroll;

protected:
    ScrollBar(Control* container, const ControlDef& def, bool horizontal);
};

class HScrollBar : public ScrollBar {
public:
    HScrollBar(Control* container, const ControlDef& def) : ScrollBar(container, def, true) {}
};

class VScrollBar : public ScrollBar {
public:
    VScrollBar(Control* container, const ControlDef& def) : ScrollBar(container, def, false) {}
};

} // namespace forms
