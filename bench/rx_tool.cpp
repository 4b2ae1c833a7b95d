// halvex-receive on a long recording (PD290, nearly five minutes), run as people run it: the CPU
// time and the peak memory of the tool's process.
//
// Counters: "audio_s_per_cpu_s" seconds of audio per second of the tool's CPU; "peak_MiB" the
// tool's peak resident memory; "idle_MiB" its peak on a recording without a picture (libraries
// and start-up); "samples_MiB" what the picture's samples take at the receiver's rate, one
// demodulated sample (8 bytes) each: the peak above idle should not exceed it.

#include "bench/support/devkit_names.h"
#include "devkit/radio_channel.h"
#include "devkit/sound_file.h"
#include "tool_process.h"

#include "halvexcore/audio/file_device.h"
#include "halvexcore/rx/input_filter.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kPd290 = 19;

std::filesystem::path temporary(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("bench-rx-tool-" + std::to_string(::getpid()) + "-" + name);
}

bench::ProcessRun runTool(const std::filesystem::path& wav, int rate)
{
    return bench::runProgram("halvex-receive",
                             {"--rate", std::to_string(rate), wav.string(), temporary("out.png").string()});
}

void write(const std::filesystem::path& path, const std::vector<float>& samples, int rate)
{
    halvex::audio::FileDevice("", path.string(), rate).play(samples);
}

// The picture's recording with white noise at snrDb, or none; and one of noise alone.
bool writeRecordings(int rate, double snrDb, const std::filesystem::path& picture, const std::filesystem::path& noise)
{
    return bench::inChildProcess([&] {
        std::vector<float> s = bench::transmit(kPd290, bench::pictureFor(kPd290, bench::photoPicture), rate);
        if (snrDb < 99.0)
            bench::addNoise(s, snrDb, rate);
        write(picture, s, rate);
        std::vector<float> quiet(static_cast<std::size_t>(5 * rate), 0.0f);
        bench::addNoise(quiet, 0.0, rate);
        write(noise, quiet, rate);
        return true;
    });
}

void ReceiveLongRecording(benchmark::State& state, int rate, double snrDb)
{
    const std::filesystem::path picture = temporary("pd290.wav"), noise = temporary("noise.wav");
    if (!writeRecordings(rate, snrDb, picture, noise)) {
        state.SkipWithError("cannot write the recordings");
        return;
    }
    const double seconds = bench::wavSeconds(picture);

    const double idle = runTool(noise, rate).peakMiB;
    double audioSeconds = 0.0, cpuSeconds = 0.0, peak = 0.0;
    bool ok = true;
    for (auto _ : state) {
        const bench::ProcessRun r = runTool(picture, rate);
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

// At 20 dB SNR, and without noise: a clean picture is the one the PNG encoder works hardest on.
BENCHMARK_CAPTURE(ReceiveLongRecording, PD290_11025, 11025, 20.0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReceiveLongRecording, PD290_48000, 48000, 20.0)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReceiveLongRecording, PD290_11025_clean, 11025, 100.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReceiveLongRecording, PD290_48000_clean, 48000, 100.0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
