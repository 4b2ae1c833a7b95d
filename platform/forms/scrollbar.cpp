/*
 * Backs the horizontal and vertical scroll bars with a QScrollBar, while the fields of the
 * implementation hold the real range, value and steps. Values set from code are checked, stored
 * and then pushed into the widget by show(). Movements by the operator come back through
 * valueChanged into userMoved(). Both ways end in the Change event, which during a thumb drag
 * waits for the release while Scroll runs at once.
 */
#include "platform/forms/scrollbar.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/forms/control_impl.h"

namespace forms {

namespace detail {

namespace {
void checkShort(int v)
{
    if (v < -32768 || v > 32767)
        throw Error(errOverflow, "Overflow");
}
} // namespace

class ScrollBarImpl : public ControlImpl {
public:
    ScrollBarImpl(Control* container, const ControlDef& def, bool horizontal)
        : ControlImpl(horizontal ? Kind::HScrollBar : Kind::VScrollBar, container, def)
    {
        bar = new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical);
        // A click gives the bar the focus, as the classic bar takes it: GotFocus comes before the
        // press moves the value.
        bar->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(bar, &QScrollBar::valueChanged, this, [this](int v) {
            const Entry entry;
            userMoved(v);
        });
        QObject::connect(bar, &QScrollBar::sliderReleased, this, [this] {
            const Entry entry;
            thumbReleased();
        });
        attachWidget(bar);
        show();
    }

    QScrollBar* bar;
    int min = 0;
    int max = 32767;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;
    bool changePending = false; // the thumb moved; Change follows on release

    int low() const { return std::min(min, max); }
    int high() const { return std::max(min, max); }

    // Pushes the fields into the widget with its signals blocked; otherwise a range that cuts the
    // value would re-enter userMoved() halfway through. The range goes in before the value,
    // because Qt bounds a value by the range in force. Qt also needs its minimum at or below its
    // maximum, so Min 10 and Max 0 go in as 0..10 with the direction inverted.
    void show()
    {
        const QSignalBlocker block(bar);
        bar->setRange(low(), high());
        bar->setInvertedAppearance(min > max);
        bar->setInvertedControls(min > max);
        bar->setSingleStep(smallChange);
        bar->setPageStep(largeChange);
        bar->setValue(value);
    }

    void setValue(int v)
    {
        // 40000 ends here with Overflow, while 200 on a bar of 0..100 passes and fails the range
        // test below.
        checkShort(v);
        if (v < low() || v > high())
            throw Error(errInvalidPropertyValue, "Invalid property value");
        if (v == value)
            return;
        value = v;
        show();
        raise(owner->Change);
    }

    // A new range pulls the value into it, and that is a change like any other.
    void rangeChanged()
    {
        // With Value 80 on a bar from 0, a new Max of 50 gives 50 here, and Change runs once.
        // low() and high() keep the bounds in the order std::clamp requires on a reversed bar.
        const int clamped = std::clamp(value, low(), high());
        show();
        if (clamped != value) {
            value = clamped;
            show();
            raise(owner->Change);
        }
    }

    void userMoved(int v)
    {
        if (v == value)
            return;
        value = v;
        // A drag through 5 to 9 raises Scroll twice and leaves Change to thumbReleased(); arrow,
        // page and key steps raise Change at once.
        if (bar->isSliderDown()) {
            changePending = true;
            raise(static_cast<ScrollBar*>(owner)->Scroll);
        } else {
            raise(owner->Change);
        }
    }

    void thumbReleased()
    {
        // A press and release of the thumb without movement raises nothing.
        if (!changePending)
            return;
        changePending = false;
        raise(owner->Change);
    }

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        // The public setters apply their checks against the range at that moment: with the default
        // 0..32767, a Value of -5 is refused unless Min was lowered first.
        auto& s = static_cast<ScrollBar&>(*owner);
        const int n = static_cast<int>(v.toInt());
        if (name == "Min")
            s.setMin(n);
        else if (name == "Max")
            s.setMax(n);
        else if (name == "Value")
            s.setValue(n);
        else if (name == "SmallChange")
            s.setSmallChange(n);
        else if (name == "LargeChange")
            s.setLargeChange(n);
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        min = 0;
        max = 32767;
        value = 0;
        smallChange = 1;
        largeChange = 1;
        changePending = false;
        // Calls show() and not rangeChanged(), so these defaults go in without raising Change.
        show();
        ControlImpl::resetToDesign();
    }
};

// The cast holds because the ScrollBar constructor creates no other implementation type.
ScrollBarImpl& barImpl(const ScrollBar& s) { return static_cast<ScrollBarImpl&>(s.impl()); }

const ControlRegistration registerHScrollBar(Kind::HScrollBar, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new HScrollBar(container, def));
});
const ControlRegistration registerVScrollBar(Kind::VScrollBar, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new VScrollBar(container, def));
});

} // namespace detail

ScrollBar::ScrollBar(Control* container, const ControlDef& def, bool horizontal)
    : Control(std::make_unique<detail::ScrollBarImpl>(container, def, horizontal))
{}
ScrollBar::~ScrollBar() = default;

int ScrollBar::Min() const { return detail::barImpl(*this).min; }
void ScrollBar::setMin(int v)
{
    detail::checkShort(v);
    detail::barImpl(*this).min = v;
    detail::barImpl(*this).rangeChanged();
}
int ScrollBar::Max() const { return detail::barImpl(*this).max; }
void ScrollBar::setMax(int v)
{
    detail::checkShort(v);
    detail::barImpl(*this).max = v;
    detail::barImpl(*this).rangeChanged();
}
int ScrollBar::Value() const { return detail::barImpl(*this).value; }
void ScrollBar::setValue(int v) { detail::barImpl(*this).setValue(v); }
int ScrollBar::SmallChange() const { return detail::barImpl(*this).smallChange; }
void ScrollBar::setSmallChange(int v)
{
    if (v < 1 || v > 32767)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    detail::barImpl(*this).smallChange = v;
    // The steps do not affect Value, so the widget is refreshed without a Change.
    detail::barImpl(*this).show();
}
int ScrollBar::LargeChange() const { return detail::barImpl(*this).largeChange; }
void ScrollBar::setLargeChange(int v)
{
    if (v < 1 || v > 32767)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    detail::barImpl(*this).largeChange = v;
    detail::barImpl(*this).show();
}

} // namespace forms
