#pragma once

// The system asking the program to end: SIGTERM (logout, shutdown, kill), SIGINT (Ctrl-C in its
// terminal) and SIGHUP (its terminal gone). Without this they end the process at once and
// whatever the forms keep when they unload is lost. While a TerminationSignals lives, each closes
// the shown forms as the system's close request does (QueryUnload with vbAppWindows, then
// Unload); a form that refuses stays open, as it does for the close box.
//
// The close waits until the program's own code has returned to the main event loop: a signal that
// comes while a handler runs (a message box, a DoEvents in a long loop, start-up before the loop)
// closes the forms once that handler is done.

#include <memory>

namespace forms {

class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals(); // the signals end the process again
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace forms
