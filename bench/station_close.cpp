// Closing the programs as the operator closes their main window, each in a program folder of its
// own on the real engine: Pictavo with the wait of its close (2 s, events running meanwhile), in a
// new program folder and again in the folder its first close left, and Brevio. For each, the time
// from the close to the window gone, the longest stretch of it in which no event ran (a window
// that long neither repaints nor answers) and the processor time the close took. Medians of the
// runs; the process's own exit comes on top (docs/benchmarks.md says how that was measured).
//
//   build/bench/bench_station_close [--runs N]

#include "bench/support/arguments.h"
#include "bench/support/devkit_names.h"
#include "bench/support/temp_folder.h"
#include "devkit/receiving_station.h"
#include "timings.h"

#include "brevio/brevio_main.h"
#include "brevio/engine.h"
#include "brevio/terminal.h"
#include "platform/forms/application.h"
#include "platform/forms/dialog_service.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/forms/scripted_dialogs.h"
#include "platform/forms/system.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPictavoWaitMs = 2000;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The longest time between two runs of a timer that asks to run every 5 ms: how long events could
// not run. The last stretch ends when events run next.
class EventGaps {
public:
    EventGaps()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { ran(); });
        timer_.start(5);
    }
    double longestMs()
    {
        forms::DoEvents();
        ran();
        return longest_;
    }

private:
    void ran()
    {
        longest_ = std::max(longest_, msSince(last_));
        last_ = Clock::now();
    }

    QTimer timer_;
    Clock::time_point last_ = Clock::now();
    double longest_ = 0.0;
};

struct Closes {
    std::vector<double> ms, frozenMs, cpuMs;
};

double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

bool closePictavo(const std::string& programFolder, Closes& closes)
{
    bench::ReceivingStation station(programFolder, "", 200, kPictavoWaitMs);
    if (!station.start())
        return false;
    for (int i = 0; i < 5; ++i)
        station.tick();
    EventGaps gaps;
    const double cpu = processCpuMs();
    const Clock::time_point start = Clock::now();
    const bool closed = station.close();
    closes.ms.push_back(msSince(start));
    closes.cpuMs.push_back(processCpuMs() - cpu);
    closes.frozenMs.push_back(gaps.longestMs());
    return closed;
}

bool closeBrevio(Closes& closes)
{
    bench::TempFolder folder("bench-station-close");
    bench::ReceivingStation::installEngine(folder.path());
    setenv("HALVEXCORE_AUDIO", "loopback", 1);
    setenv("HALVEXCORE_CLOCK", "virtual:200", 1);
    forms::App::setPath(folder.path());
    forms::ScopedDialogService dialogs(std::make_shared<forms::ScriptedDialogs>());
    bool closed = false;
    {
        brevio::BrevioMain window;
        brevio::Engine engine(folder.path());
        brevio::Terminal terminal(window, engine);
        window.Show();
        if (!terminal.ended()) {
            for (int i = 0; i < 5; ++i) {
                window.Timer.fire();
                forms::DoEvents();
            }
            EventGaps gaps;
            const double cpu = processCpuMs();
            const Clock::time_point start = Clock::now();
            closed = forms::Unload(window);
            closes.ms.push_back(msSince(start));
            closes.cpuMs.push_back(processCpuMs() - cpu);
            closes.frozenMs.push_back(gaps.longestMs());
        }
    }
    unsetenv("HALVEXCORE_AUDIO");
    unsetenv("HALVEXCORE_CLOCK");
    return closed;
}

void print(const char* what, const Closes& c)
{
    std::printf("%-22s %5zu %12.1f %12.1f %12.1f %12.1f\n", what, c.ms.size(), bench::median(c.ms),
                bench::slowest(c.ms), bench::median(c.frozenMs), bench::median(c.cpuMs));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::Application app(argc, argv);
    const int runs = bench::optionArgument(argc, argv, "--runs", 5);

    std::printf("%-22s %5s %12s %12s %12s %12s\n", "", "runs", "close_ms", "slowest_ms", "frozen_ms", "cpu_ms");
    Closes first, next, brevio;
    bool all = true;
    for (int i = 0; i < runs; ++i) {
        bench::TempFolder folder("bench-station-close");
        bench::ReceivingStation::installEngine(folder.path());
        all = closePictavo(folder.path(), first) && all;
        all = closePictavo(folder.path(), next) && all;
        all = closeBrevio(brevio) && all;
    }
    print("Pictavo, first close", first);
    print("Pictavo, next close", next);
    print("Brevio", brevio);
    return all ? 0 : 1;
}
