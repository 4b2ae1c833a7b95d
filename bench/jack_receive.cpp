// The share of one CPU core the engine takes receiving in real time through a JACK server.
//
// A JACK server of its own (the dummy driver) runs at 11025 Hz, the engine's own rate, and at
// 48000 Hz, a sound card's usual rate, which the engine resamples. The engine runs as Pictavo
// drives it: a job every 200 ms with Pictavo's display pictures. Idle, the server records
// silence; then a second process, standing for the radio, plays a Robot 36 picture into the
// engine's input. The figure is the CPU time of the engine's process (its job and its JACK
// client) over the wall-clock time, in percent of one core.
//
//   build/bench/bench_jack_receive [--idle SECONDS]

#include "bench/support/arguments.h"
#include "bench/support/devkit_names.h"
#include "devkit/jack_server.h"
#include "devkit/radio_channel.h"

#include "halvexcore/dibs.h"
#include "halvexcore/instance.h"

#include <jack/jack.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRobot36 = 5;
constexpr double kJobSeconds = 0.2;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// ---- the radio: a process of its own that plays a recording into the engine's input ----------

struct Playback {
    std::vector<float> samples;
    std::size_t next = 0;
    jack_port_t* port = nullptr;
};

int playSome(jack_nframes_t frames, void* arg)
{
    auto& p = *static_cast<Playback*>(arg);
    auto* out = static_cast<float*>(jack_port_get_buffer(p.port, frames));
    for (jack_nframes_t i = 0; i < frames; ++i)
        out[i] = p.next < p.samples.size() ? p.samples[p.next++] : 0.0f;
    return 0;
}

int playRecording(const char* path)
{
    Playback p;
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    p.samples.resize(static_cast<std::size_t>(in.tellg()) / sizeof(float));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(p.samples.data()), static_cast<std::streamsize>(p.samples.size() * sizeof(float)));
    jack_status_t status{};
    jack_client_t* client = jack_client_open("halvex-bench-radio", JackNoStartServer, &status);
    if (!client)
        return 1;
    p.port = jack_port_register(client, "out", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
    jack_set_process_callback(client, playSome, &p);
    jack_activate(client);
    jack_connect(client, jack_port_name(p.port), "halvexcore:in");
    const double seconds = static_cast<double>(p.samples.size()) / jack_get_sample_rate(client) + 1.0;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    jack_client_close(client);
    return 0;
}

pid_t startRadio(const std::string& recording)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl("/proc/self/exe", "bench_jack_receive", "--play", recording.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// ---- the engine, as Pictavo's pump drives it ---------------------------------------------------

struct Figures {
    double idlePercent = 0.0;
    double receivingPercent = 0.0;
    double receivingSeconds = 0.0;
    int mode = -1;
    int lines = 0;
};

Figures measure(int serverRate, double idleSeconds)
{
    Figures f;
    bench::JackServer server(serverRate, 600);
    if (!server.running()) {
        std::fprintf(stderr, "jackd cannot start: %s\n", server.whyNot().c_str());
        return f;
    }
    const std::string recording = (std::filesystem::temp_directory_path() / (server.name() + ".f32")).string();
    {
        const std::vector<float> s =
            bench::transmit(kRobot36, bench::pictureFor(kRobot36, bench::photoPicture), serverRate);
        std::ofstream out(recording, std::ios::binary);
        out.write(reinterpret_cast<const char*>(s.data()), static_cast<std::streamsize>(s.size() * sizeof(float)));
    }
    halvex::Settings settings;
    settings.input = settings.output = "JACK Audio Connection Kit: system";
    halvex::Engine engine(settings);
    engine.create();
    const gdi::HBITMAP rx = halvex::dibs::create(800, 616), tx = halvex::dibs::create(800, 616);
    const gdi::HBITMAP level = halvex::dibs::create(20, 90), spectrum = halvex::dibs::create(310, 56),
                       waterfall = halvex::dibs::create(310, 33);
    engine.setBitmaps(rx, 0, tx);
    engine.setTuneBitmaps(spectrum, waterfall, level);
    engine.start();
    if (!engine.audioProblem().empty()) {
        std::fprintf(stderr, "%s\n", engine.audioProblem().c_str());
        return f;
    }
    auto tick = [&] {
        const auto started = Clock::now();
        const std::int32_t status = engine.doJob();
        std::this_thread::sleep_until(started + std::chrono::duration<double>(kJobSeconds));
        return status;
    };
    for (int i = 0; i < 10; ++i) // the server and the first jobs settle
        tick();

    auto window = [&](auto&& until) {
        const double cpu = processCpuSeconds();
        const auto wall = Clock::now();
        until();
        const double seconds = std::chrono::duration<double>(Clock::now() - wall).count();
        return std::pair{100.0 * (processCpuSeconds() - cpu) / seconds, seconds};
    };
    f.idlePercent = window([&] {
                        for (int i = 0; i < static_cast<int>(idleSeconds / kJobSeconds); ++i)
                            tick();
                    }).first;

    const pid_t radio = startRadio(recording);
    // The picture's time is measured from its start to its end as the engine saw them.
    for (int i = 0; i < 50 && !(tick() & HVX_STATUS_RECEIVING); ++i) {
    }
    const auto [percent, seconds] = window([&] {
        while (tick() & HVX_STATUS_RECEIVING) {
        }
    });
    f.receivingPercent = percent;
    f.receivingSeconds = seconds;
    f.mode = engine.rxMode();
    f.lines = engine.position(0);
    waitpid(radio, nullptr, 0);
    engine.shutdown();
    for (gdi::HBITMAP dib : {rx, tx, level, spectrum, waterfall})
        halvex::dibs::destroy(dib);
    std::filesystem::remove(recording);
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--play") == 0)
        return playRecording(argv[2]);
    double idleSeconds = 10.0;
    if (argc == 3 && std::strcmp(argv[1], "--idle") == 0)
        idleSeconds = bench::numberArgument<double>(argv[1], argv[2]);
    unsetenv("HALVEXCORE_AUDIO");
    unsetenv("HALVEXCORE_CLOCK");

    std::printf("Engine receiving in real time through a JACK server (dummy driver), a job every 200 ms:\n");
    std::printf("CPU time of the engine's process over wall time, in %% of one core\n\n");
    std::printf("%-12s %8s %18s %s\n", "server rate", "idle", "Robot 36 arriving", "  (picture received)");
    for (const int rate : {11025, 48000}) {
        const Figures f = measure(rate, idleSeconds);
        std::printf("%-12s %7.1f%% %17.1f%%   %s, %d lines in %.1f s\n", (std::to_string(rate) + " Hz").c_str(),
                    f.idlePercent, f.receivingPercent, f.mode == kRobot36 ? "Robot 36" : "no picture", f.lines,
                    f.receivingSeconds);
        std::fflush(stdout);
    }
    return 0;
}
