// From start to a usable main window: the station's windows built, the shell's start-up (the
// loading window with its banner, the saved state, the engine bound, created and started, the
// main window shown) and the first pump tick with the events it leaves. A first start in an empty
// program folder, then the next start in the folder the first one left at its close.
//
//   build/bench/bench_station_startup [--runs N]

#include "bench/support/arguments.h"
#include "bench/support/devkit_names.h"
#include "bench/support/temp_folder.h"
#include "devkit/receiving_station.h"
#include "timings.h"

#include "platform/forms/application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Phases {
    std::vector<double> built, shown, ticked; // ms from the start
};

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

bool timeStart(const std::string& programFolder, Phases& phases)
{
    const Clock::time_point start = Clock::now();
    bench::ReceivingStation station(programFolder, "", 200);
    phases.built.push_back(msSince(start));
    if (!station.start() || !station.station().main.Visible())
        return false;
    phases.shown.push_back(msSince(start));
    station.tick();
    phases.ticked.push_back(msSince(start));
    return station.close();
}

void print(const char* what, const Phases& p)
{
    std::printf("%-12s %5zu %14.1f %14.1f %14.1f %14.1f\n", what, p.ticked.size(), bench::median(p.built),
                bench::median(p.shown), bench::median(p.ticked), bench::fastest(p.ticked));
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::Application app(argc, argv);
    const int runs = bench::optionArgument(argc, argv, "--runs", 5);

    Phases first, next;
    bool started = true;
    for (int run = 0; run < runs; ++run) {
        bench::TempFolder folder("bench-station-startup");
        bench::ReceivingStation::installEngine(folder.path());
        started = timeStart(folder.path(), first) && timeStart(folder.path(), next) && started;
    }
    std::printf("%-12s %5s %14s %14s %14s %14s\n", "", "runs", "built_ms", "shown_ms", "first_tick_ms", "fastest_ms");
    print("first start", first);
    print("next start", next);
    return started ? 0 : 1;
}
