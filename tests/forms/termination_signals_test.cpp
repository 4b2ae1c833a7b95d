// The termination signals close the shown forms as the system's close request does, from the main
// loop only: a form may refuse, and a handler that lets events run is never unloaded under itself.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/forms/termination_signals.h"

namespace formstest {
namespace {

using namespace forms;

FormLayout signalledLayout()
{
    return {"FormS",
            "Signalled",
            {{"ClientWidth", 3000}, {"ClientHeight", 2000}, {"ScaleMode", vbPixels}},
            {{Kind::Timer, "Timer1", -1, "FormS", 0, 0, 0, 0, "", {{"Interval", 0}}}}};
}

class TerminationSignalsTest : public ::testing::Test {
protected:
    // Runs the main loop until the form is unloaded, or fails after a while.
    void runUntilUnloaded()
    {
        // Local, so a run that ends in time takes the timer with it and it cannot fire into a
        // later run.
        QTimer giveUp;
        giveUp.setSingleShot(true);
        QObject::connect(&giveUp, &QTimer::timeout, [&] {
            ADD_FAILURE() << "the main loop did not end with the form's close";
            Unload(form_);
            QCoreApplication::exit(1);
        });
        giveUp.start(10000);
        QCoreApplication::exec();
    }

    // Declared before the form, so the signals are watched before it is built and until after it
    // is destroyed.
    const TerminationSignals signals_;
    Form form_{signalledLayout()};
    std::vector<std::string> happened_;
};

TEST_F(TerminationSignalsTest, EachSignalClosesTheShownFormAsTheSystemAsksAndTheFormMayRefuseOnce)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        happened_.clear();
        // The first QueryUnload sees 1 and refuses; the second sees 0 and lets the form go.
        int refusals = 1;
        form_.QueryUnload = [&](int& cancel, int unloadMode) {
            happened_.push_back("QueryUnload " + std::to_string(unloadMode));
            if (refusals-- > 0) {
                cancel = 1;
                // Raised while the close is still being decided, so the request must be kept until
                // this handler has returned.
                std::raise(signal); // asked again: now it goes
            }
        };
        form_.Unload = [&](int&) { happened_.push_back("Unload"); };
        form_.Show();
        // A zero timer fires once the main loop runs, so the signal arrives inside exec().
        QTimer::singleShot(0, [&] { std::raise(signal); });
        runUntilUnloaded();

        EXPECT_EQ(happened_, (std::vector<std::string>{"QueryUnload 2", "QueryUnload 2", "Unload"}));
        EXPECT_FALSE(form_.Loaded());
    }
}

TEST_F(TerminationSignalsTest, ASignalWhileAHandlerLetsEventsRunClosesOnlyAfterTheHandlerReturns)
{
    Timer& timer = form_.control<Timer>("Timer1");
    timer.TimerEvent = [&] {
        // Stops the timer, or the DoEvents below could enter this handler again.
        timer.setInterval(0);
        happened_.push_back("handler begins");
        std::raise(SIGTERM);
        // Twenty rounds give the pending close every chance to come too early; Unload before the
        // end of the handler would fail the order checked below.
        for (int i = 0; i < 20; ++i)
            DoEvents();
        happened_.push_back("handler ends");
    };
    form_.Unload = [&](int&) { happened_.push_back("Unload"); };
    form_.Show();
    timer.setInterval(10);
    runUntilUnloaded();

    EXPECT_EQ(happened_, (std::vector<std::string>{"handler begins", "handler ends", "Unload"}));
}

TEST_F(TerminationSignalsTest, ASignalBeforeTheMainLoopRunsClosesOnceItRuns)
{
    form_.Unload = [&](int&) { happened_.push_back("Unload"); };
    form_.Show();
    std::raise(SIGTERM);
    // DoEvents is not the main loop: the signal has to wait through it, and only exec() may close
    // the form.
    DoEvents();
    happened_.push_back("loop starts");
    runUntilUnloaded();

    EXPECT_EQ(happened_, (std::vector<std::string>{"loop starts", "Unload"}));
}

} // namespace
} // namespace formstest
