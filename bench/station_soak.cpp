// A long evening at the station: hundreds of pictures of several modes received back to back by
// the whole of Pictavo (start-up, the pump, the RX history and Auto-Save with its pruning) on the
// real engine, from a recording on the virtual clock. Reports the resident memory at the start,
// every 100 pictures and at the end, the pictures received and kept, and the time.
//
//   build/bench/bench_station_soak [--pictures N] [--maximum M] [--job-ms MS]
//
// 500 pictures with a maximum of 50 and 200 ms of audio a pump tick, as the station runs, unless
// told. Much longer ticks (a second already) can hold the end of one picture and the header of
// the next, which the pump then takes for one reception.

#include "bench/support/arguments.h"
#include "bench/support/devkit_names.h"
#include "bench/support/temp_folder.h"
#include "devkit/picture_recording.h"
#include "devkit/receiving_station.h"

#include "common/auto_save_names.h"
#include "platform/forms/application.h"

#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Scottie 2, Martin 2, Robot 36, Robot 8 B/W, Robot 24 B/W, PD50.
const std::vector<int> kModes = {1, 4, 5, 7, 9, 13};

struct Options {
    int pictures = 500;
    int maximum = 50;
    int jobMs = 200;
};

Options readOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const int value = bench::numberArgument<int>(argv[i], argv[i + 1]);
        if (std::strcmp(argv[i], "--pictures") == 0)
            o.pictures = value;
        else if (std::strcmp(argv[i], "--maximum") == 0)
            o.maximum = value;
        else if (std::strcmp(argv[i], "--job-ms") == 0)
            o.jobMs = value;
    }
    return o;
}

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0.0;
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int autoSavedFiles(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += pictavo::IsAutoSaveName(entry.path().filename().string()) ? 1 : 0;
    return count;
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    forms::Application app(argc, argv);
    const Options o = readOptions(argc, argv);

    bench::TempFolder folder("bench-station-soak");
    const std::string recording = folder.file("evening.wav");
    const Clock::time_point made = Clock::now();
    const bench::RecordedPictures sent = bench::writePictureRecording(recording, kModes, o.pictures, 11025);
    std::printf("recording: %d pictures, %.0f s of audio (%.1f h), %.0f MiB, made in %.1f s\n", sent.pictures,
                sent.seconds, sent.seconds / 3600, std::filesystem::file_size(recording) / 1048576.0,
                secondsSince(made));

    const std::string programFolder = folder.file("pictavo");
    std::filesystem::create_directories(programFolder);
    bench::ReceivingStation::installEngine(programFolder);
    bench::ReceivingStation station(programFolder, recording, o.jobMs);
    if (!station.start()) {
        std::fprintf(stderr, "the station did not start\n");
        return 1;
    }
    station.autoSave(o.maximum);
    std::printf("%10s %10s %10s %12s %10s\n", "pictures", "kept", "RSS_MiB", "wall_s", "cpu_s");
    const Clock::time_point start = Clock::now();
    const double cpuAtStart = cpuSeconds();
    auto report = [&](int received) {
        std::printf("%10d %10d %10.1f %12.1f %10.1f\n", received, autoSavedFiles(station.autoSaveFolder()),
                    residentMiB(), secondsSince(start), cpuSeconds() - cpuAtStart);
        std::fflush(stdout);
    };
    report(0);

    int received = 0;
    const auto jobs = static_cast<long>(std::ceil(sent.seconds * 1000 / o.jobMs)) + 5;
    for (long job = 0; job < jobs; ++job) {
        station.tick();
        if (station.keptAPicture() && ++received % 100 == 0)
            report(received);
    }
    if (received % 100 != 0)
        report(received);
    std::printf("received %d of %d pictures, kept %d (maximum %d), %.1f s for %.1f h of audio\n", received,
                sent.pictures, autoSavedFiles(station.autoSaveFolder()), o.maximum, secondsSince(start),
                sent.seconds / 3600);
    const bool closed = station.close();
    return received == sent.pictures && closed ? 0 : 1;
}
