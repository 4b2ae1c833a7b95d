// halvex-receive on a long recording (PD290, nearly five minutes), run as people run it: the CPU
// time and the peak memory of the tool's process.
//
// Counters: "audio_s_per_cpu_s" seconds of audio per second of the tool's CPU; "peak_MiB" the
// tool's peak resident memory; "idle_MiB" its peak on a recording without a picture (libraries
// and start-up); "samples_MiB" what the picture's samples take at the receiver's rate, one
// demodulated sample (8 bytes) each: the peak above idle should not exceed it.

#include "bench/support/radio_channel.h"
#include "bench/support/sound_file.h"

#include "halvexcore/audio/file_device.h"
#include "halvexcore/rx/input_filter.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kPd290 = 19;

std::filesystem::path temporary(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("bench-rx-tool-" + std::to_string(::getpid()) + "-" + name);
}

std::filesystem::path toolPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "halvex-receive";
}

struct ToolRun {
    bool ok = false;
    double cpuSeconds = 0.0;
    double peakMiB = 0.0;
};

ToolRun runTool(const std::filesystem::path& wav, int rate)
{
    std::vector<std::string> args = {toolPath().string(), "--rate", std::to_string(rate), wav.string(),
                                     temporary("out.png").string()};
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ToolRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        run.ok = WIFEXITED(status);
        run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
        run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

void write(const std::filesystem::path& path, const std::vector<float>& samples, int rate)
{
    halvex::audio::FileDevice("", path.string(), rate).play(samples);
}

// The recordings are made in a process of their own: a child's peak memory counts what its
// parent held when it was started, and the tool's peak is what is measured here.
bool writeRecordings(int rate, const std::filesystem::path& picture, const std::filesystem::path& noise)
{
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<float> s = bench::transmit(kPd290, bench::pictureFor(kPd290, bench::photoPicture), rate);
        bench::addNoise(s, 20.0, rate);
        write(picture, s, rate);
        std::vector<float> quiet(static_cast<std::size_t>(5 * rate), 0.0f);
        bench::addNoise(quiet, 0.0, rate);
        write(noise, quiet, rate);
        _exit(0);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void ReceiveLongRecording(benchmark::State& state, int rate)
{
    const std::filesystem::path picture = temporary("pd290.wav"), noise = temporary("noise.wav");
    if (!writeRecordings(rate, picture, noise)) {
        state.SkipWithError("cannot write the recordings");
        return;
    }
    const double seconds = bench::wavSeconds(picture);

    const double idle = runTool(noise, rate).peakMiB;
    double audioSeconds = 0.0, cpuSeconds = 0.0, peak = 0.0;
    bool ok = true;
    for (auto _ : state) {
        const ToolRun r = runTool(picture, rate);
        ok = ok && r.ok;
        peak = std::max(peak, r.peakMiB);
        audioSeconds += seconds;
        cpuSeconds += r.cpuSeconds;
        state.SetIterationTime(r.cpuSeconds);
    }
    std::filesystem::remove(picture);
    std::filesystem::remove(noise);
    std::filesystem::remove(temporary("out.png"));
    if (!ok)
        state.SkipWithError("halvex-receive failed");
    const double workingRate = static_cast<double>(rate) / halvex::rx::InputDecimator::factorFor(rate);
    const double picturePart = seconds - 1.5; // without the silence before and after
    // The tool's own CPU time: the benchmark's thread only waits.
    state.counters["audio_s_per_cpu_s"] = cpuSeconds > 0.0 ? audioSeconds / cpuSeconds : 0.0;
    state.counters["peak_MiB"] = peak;
    state.counters["idle_MiB"] = idle;
    state.counters["samples_MiB"] = picturePart * workingRate * 8.0 / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK_CAPTURE(ReceiveLongRecording, PD290_11025, 11025)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReceiveLongRecording, PD290_48000, 48000)->UseManualTime()->Unit(benchmark::kMillisecond);
