#pragma once

// How the layer raises an event. What comes from outside the program's code (the window system's
// input and signals, a timer, the operator as the simulation drives it) enters through an Entry: a
// failure that its handler lets escape ends that handler's run there and never reaches the window
// system or the events after it, whatever the handler does. An event that the program's own code
// raises by setting a value runs inside that code, as it always has: its failure goes back to the
// code that set the value, which runs inside an entry itself and so stops there at the latest.

#include <functional>
#include <utility>

namespace forms::detail {

// True while the layer delivers an entry whose handler has not begun.
bool& deliveringEntry();

// How many events the application is delivering at once: 1 in the main loop, more inside a
// handler that lets events run (DoEvents, a modal loop), 0 outside any event.
int eventNesting();

// What the layer delivers while an Entry lives comes from outside the program's code.
class Entry {
public:
    Entry() : previous_(std::exchange(deliveringEntry(), true)) {}
    ~Entry() { deliveringEntry() = previous_; }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

private:
    bool previous_;
};

// What a handler raises from its own code goes back to it, not to the entry's guard.
class HandlerRun {
public:
    HandlerRun() { deliveringEntry() = false; }
    ~HandlerRun() { deliveringEntry() = true; }
    HandlerRun(const HandlerRun&) = delete;
    HandlerRun& operator=(const HandlerRun&) = delete;
};

// Runs the event's handler, if it has one.
template <typename Signature, typename... Args>
void raiseEvent(const std::function<Signature>& event, Args&&... args)
{
    if (!event)
        return;
    if (!deliveringEntry()) {
        event(std::forward<Args>(args)...);
        return;
    }
    const HandlerRun run;
    try {
        event(std::forward<Args>(args)...);
    } catch (...) {
        // The handler's run ends here; the window and the next events go on.
    }
}

} // namespace forms::detail
