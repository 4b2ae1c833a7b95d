// The 200 ms pump tick of the whole station while a picture is being received: the engine's job,
// the RX picture, spectrum, waterfall and level meter drawn into the main window, the window
// kept in step; then the events the tick left (the repaints). Each tick moves the engine's clock
// on by 200 ms of a recording, as the sound card would. Median and worst tick, per mode, from a
// sender on the receiver's clock and from senders whose clock runs slow or fast (Auto-Slant then
// draws the picture again as its fit moves it), and the tick of an idle station hearing silence.
// The worst tick also in the CPU time of the thread, which a loaded machine does not stretch.
//
//   build/bench/bench_station_pump [--idle-ticks N]

#include "bench/support/arguments.h"
#include "bench/support/devkit_names.h"
#include "bench/support/temp_folder.h"
#include "devkit/picture_recording.h"
#include "devkit/receiving_station.h"
#include "timings.h"

#include "common/tool_colours.h"
#include "platform/forms/application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kJobMs = 200;
// A sender's sound card this far off, either way: within what the receiver's clock fit follows.
constexpr double kSenderOffPpm = 100.0;

struct Ticks {
    std::vector<double> pump;       // the tick's handler, ms
    std::vector<double> withEvents; // the handler and the events after it, ms
    std::vector<double> pumpCpu;    // the tick's handler, ms of the thread's CPU time
};

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double msBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void timeTick(bench::ReceivingStation& station, Ticks& ticks)
{
    const double cpuStart = threadCpuMs();
    const Clock::time_point start = Clock::now();
    station.firePump();
    const Clock::time_point fired = Clock::now();
    ticks.pumpCpu.push_back(threadCpuMs() - cpuStart);
    station.runEvents();
    const Clock::time_point done = Clock::now();
    ticks.pump.push_back(msBetween(start, fired));
    ticks.withEvents.push_back(msBetween(start, done));
}

// Which tick was the worst, counted from the first timed one.
std::size_t worstAt(const std::vector<double>& v)
{
    return v.empty() ? 0 : static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin()) + 1;
}

void print(const std::string& what, const Ticks& t)
{
    std::printf("%-24s %7zu %12.3f %12.3f %9zu %13.3f %14.3f %14.3f\n", what.c_str(), t.pump.size(),
                bench::median(t.pump), bench::slowest(t.pump), worstAt(t.pump), bench::slowest(t.pumpCpu),
                bench::median(t.withEvents), bench::slowest(t.withEvents));
    std::fflush(stdout);
}

bool receiving(bench::ReceivingStation& station)
{
    return station.station().main.Command1.BackColor() == static_cast<forms::Colour>(pictavo::ColourRxOn);
}

// The ticks from the reception's start to its end, of one picture in mode from a sender whose
// clock is ppm slow (ppm below 0: fast).
bool ticksOfAReception(int mode, double ppm, Ticks& ticks)
{
    bench::TempFolder folder("bench-station-pump");
    const std::string recording = folder.file("picture.wav");
    const bench::RecordedPictures sent = bench::writePictureRecording(recording, {mode}, 1, 11025, ppm);
    bench::ReceivingStation::installEngine(folder.path());
    bench::ReceivingStation station(folder.path(), recording, kJobMs);
    if (!station.start())
        return false;
    // Room after the recording for the end of a picture that Auto-Slant draws again at its end.
    const auto jobs = static_cast<int>((sent.seconds + 15.0) * 1000 / kJobMs);
    int job = 0;
    for (; job < jobs && !receiving(station); ++job)
        station.tick();
    for (; job < jobs && receiving(station); ++job)
        timeTick(station, ticks);
    return station.keptAPicture() && station.close();
}

Ticks idleTicks(int count)
{
    bench::TempFolder folder("bench-station-pump");
    bench::ReceivingStation::installEngine(folder.path());
    bench::ReceivingStation station(folder.path(), "", kJobMs);
    Ticks ticks;
    if (!station.start())
        return ticks;
    for (int i = 0; i < 10; ++i)
        station.tick();
    for (int i = 0; i < count; ++i)
        timeTick(station, ticks);
    station.close();
    return ticks;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::Application app(argc, argv);
    int idle = 300;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::strcmp(argv[i], "--idle-ticks") == 0)
            idle = bench::numberArgument<int>(argv[i], argv[i + 1]);

    std::printf("%-24s %7s %12s %12s %9s %13s %14s %14s\n", "", "ticks", "median_ms", "worst_ms", "worst_at",
                "worst_cpu_ms", "+events_med", "+events_worst");
    print("idle (silence)", idleTicks(idle));
    struct Mode {
        const char* name;
        int number;
    };
    bool whole = true;
    for (const double ppm : {0.0, kSenderOffPpm, -kSenderOffPpm})
        for (const Mode m : {Mode{"Robot 36", 5}, Mode{"Scottie 1", 0}, Mode{"PD120", 15}, Mode{"PD290", 19}}) {
            Ticks ticks;
            const bool kept = ticksOfAReception(m.number, ppm, ticks);
            print(std::string(m.name) +
                      (ppm > 0.0   ? ", slow sender"
                       : ppm < 0.0 ? ", fast sender"
                                   : "") +
                      (kept ? "" : " (not kept!)"),
                  ticks);
            whole = whole && kept;
        }
    return whole ? 0 : 1;
}
