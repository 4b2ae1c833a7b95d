/*
 * Drives a control without a widget from a QTimer. Changes of interval, enabled state or the
 * form's loaded state all end in update(), which starts or stops the QTimer to match; its timeout
 * and fire() both raise TimerEvent.
 */
#include "platform/forms/timer.h"

#include <QTimer>

#include "platform/forms/control_impl.h"
#include "platform/forms/form_impl.h"

namespace forms {

namespace detail {

class TimerImpl : public ControlImpl {
public:
    TimerImpl(Control* container, const ControlDef& def) : ControlImpl(Kind::Timer, container, def)
    {
        timer = new QTimer(this);
        // Qt's default coarse timers may be off by 5 percent, 50 ms in a second.
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, this, [this] {
            const Entry entry;
            raise(static_cast<Timer*>(owner)->TimerEvent);
        });
    }

    QTimer* timer;
    int interval = 0;

    bool running() const { return enabled && interval > 0; }

    // Timers tick only while their form is loaded.
    void update()
    {
        if (running() && form().loaded)
            timer->start(interval);
        else
            timer->stop();
    }

    void applyEnabled() override { update(); }
    void applyVisible() override {}
    void loadedChanged() override { update(); }
    void placeWidget() override {}

    bool applyProperty(const std::string& name, const PropValue& v) override
    {
        if (name == "Interval")
            static_cast<Timer&>(*owner).setInterval(static_cast<int>(v.toInt()));
        else
            return ControlImpl::applyProperty(name, v);
        return true;
    }

    void resetToDesign() override
    {
        interval = 0;
        ControlImpl::resetToDesign();
        update();
    }
};

TimerImpl& timerImpl(const Timer& t) { return static_cast<TimerImpl&>(t.impl()); }

const ControlRegistration registerTimer(Kind::Timer, [](Control* container, const ControlDef& def) {
    return std::unique_ptr<Control>(new Timer(container, def));
});

} // namespace detail

Timer::Timer(Control* container, const ControlDef& def) : Control(std::make_unique<detail::TimerImpl>(container, def))
{}
Timer::~Timer() = default;

int Timer::Interval() const { return detail::timerImpl(*this).interval; }
void Timer::setInterval(int milliseconds)
{
    // Checked before anything is assigned, so a refused value leaves the old interval and count in
    // place.
    if (milliseconds < 0 || milliseconds > 65535)
        throw Error(errInvalidPropertyValue, "Invalid property value");
    detail::timerImpl(*this).interval = milliseconds;
    detail::timerImpl(*this).update();
}
bool Timer::running() const { return detail::timerImpl(*this).running(); }

// Leaves the QTimer's own count as it is.
void Timer::fire()
{
    const detail::Entry entry;
    if (running())
        detail::timerImpl(*this).raise(TimerEvent);
}

} // namespace forms
