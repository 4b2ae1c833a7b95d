// The whole engine as the programs and tools run it: a recording as the sound card, on the
// virtual clock in 200 ms jobs, through the receiver and the tuning displays.
//
// "Displays" attaches the pictures Pictavo attaches (RX picture, spectrum, waterfall and level
// meter); "Tool" only the RX picture, as halvex-receive does; "DisplaysAlone" runs the tuning
// displays without the receiver, their share of the whole. The counter "audio_s_per_cpu_s" is
// seconds of audio per second of CPU.

#include "bench/support/devkit_names.h"
#include "devkit/radio_channel.h"
#include "devkit/sound_file.h"

#include "halvexcore/audio/file_device.h"
#include "halvexcore/dibs.h"
#include "halvexcore/displays/displays.h"
#include "halvexcore/instance.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kJobMs = 200;

enum class Attached { Tool, Displays };

// A photograph-like picture 20 dB above the noise, written as halvex-send writes it.
std::filesystem::path recording(int mode, int rate)
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("bench-rx-engine-" + std::to_string(::getpid()) + "-" +
                                                  std::to_string(mode) + "-" + std::to_string(rate) + ".wav");
    if (std::filesystem::exists(path))
        return path;
    std::vector<float> s = bench::transmit(mode, bench::pictureFor(mode, bench::photoPicture), rate);
    bench::addNoise(s, 20.0, rate);
    halvex::audio::FileDevice("", path.string(), rate).play(s);
    return path;
}

void EngineReceives(benchmark::State& state, int mode, int rate, Attached attached)
{
    const std::filesystem::path wav = recording(mode, rate);
    const double seconds = bench::wavSeconds(wav);
    setenv("HALVEXCORE_CLOCK", ("virtual:" + std::to_string(kJobMs)).c_str(), 1);
    const auto jobs = static_cast<long>(std::ceil(seconds * 1000.0 / kJobMs));

    const gdi::HBITMAP rx = halvex::dibs::create(800, 616);
    const gdi::HBITMAP spectrum = halvex::dibs::create(310, 58);
    const gdi::HBITMAP waterfall = halvex::dibs::create(310, 35);
    const gdi::HBITMAP level = halvex::dibs::create(20, 92);
    double audioSeconds = 0.0;
    int lines = 0;
    for (auto _ : state) {
        halvex::Settings settings;
        settings.sampleRate = rate;
        settings.input = "file:" + wav.string();
        halvex::Engine engine(settings);
        engine.create();
        engine.setBitmaps(rx, 0, 0);
        if (attached == Attached::Displays) {
            engine.setTuneBitmaps(spectrum, waterfall, level);
            engine.specRange(700, 2000);
        }
        engine.start();
        for (long job = 0; job < jobs; ++job)
            benchmark::DoNotOptimize(engine.doJob());
        lines = engine.position(0);
        audioSeconds += seconds;
    }
    for (gdi::HBITMAP dib : {rx, spectrum, waterfall, level})
        halvex::dibs::destroy(dib);
    if (lines != halvex::findMode(mode)->height)
        state.SkipWithError("the picture did not come out whole");
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

// The displays on the recording's samples in the engine's 200 ms jobs, drawn into Pictavo's sizes.
void DisplaysAlone(benchmark::State& state, int mode, int rate)
{
    std::vector<float> s = bench::transmit(mode, bench::pictureFor(mode, bench::photoPicture), rate);
    bench::addNoise(s, 20.0, rate);
    std::vector<std::uint32_t> spectrum(310 * 58), waterfall(310 * 35), level(20 * 92);
    const auto job = static_cast<std::size_t>(rate * kJobMs / 1000);
    double audioSeconds = 0.0;
    for (auto _ : state) {
        halvex::displays::Displays displays(rate);
        displays.setSpecRange(700, 2000);
        for (std::size_t i = 0; i < s.size(); i += job)
            displays.process(std::span<const float>(s).subspan(i, std::min(job, s.size() - i)),
                             {spectrum.data(), 310, 58, 310, false}, {waterfall.data(), 310, 35, 310, false},
                             {level.data(), 20, 92, 20, false});
        benchmark::DoNotOptimize(waterfall.data());
        audioSeconds += static_cast<double>(s.size()) / rate;
    }
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(EngineReceives, Displays_Scottie1_11025, 0, 11025, Attached::Displays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineReceives, Displays_PD290_11025, 19, 11025, Attached::Displays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineReceives, Displays_Scottie1_48000, 0, 48000, Attached::Displays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineReceives, Displays_PD290_48000, 19, 48000, Attached::Displays)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineReceives, Tool_Scottie1_11025, 0, 11025, Attached::Tool)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineReceives, Tool_PD290_11025, 19, 11025, Attached::Tool)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineReceives, Tool_Scottie1_48000, 0, 48000, Attached::Tool)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EngineReceives, Tool_PD290_48000, 19, 48000, Attached::Tool)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplaysAlone, Scottie1_11025, 0, 11025)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplaysAlone, PD290_11025, 19, 11025)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplaysAlone, Scottie1_48000, 0, 48000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DisplaysAlone, PD290_48000, 19, 48000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The recordings made for this run.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        if (entry.path().filename().string().starts_with("bench-rx-engine-" + std::to_string(::getpid()) + "-"))
            std::filesystem::remove(entry.path());
    return 0;
}
