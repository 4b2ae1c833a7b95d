// How fast the transmitter makes audio: the counter "audio_s_per_cpu_s" is seconds of audio per
// second of CPU for a whole picture (VIS header, picture, FSK ID), building and modulating both.

#include "halvexcore/modes.h"
#include "halvexcore/tx/transmitter.h"

#include <benchmark/benchmark.h>

namespace {

halvex::tx::Picture testPicture(const halvex::Mode& mode)
{
    halvex::tx::Picture p{mode.width, mode.height, {}};
    p.pixels.reserve(static_cast<std::size_t>(mode.width) * mode.height);
    for (int y = 0; y < mode.height; ++y)
        for (int x = 0; x < mode.width; ++x)
            p.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>((x * 255 / mode.width) << 16) |
                               static_cast<std::uint32_t>((y * 255 / mode.height) << 8) |
                               static_cast<std::uint32_t>((x + y) & 0xFF));
    return p;
}

void TransmitPicture(benchmark::State& state, int mode, double rate)
{
    const halvex::tx::Picture picture = testPicture(*halvex::findMode(mode));
    halvex::tx::Ids ids;
    ids.fsk = true;
    ids.call = "DL1ABC";
    double audioSeconds = 0.0;
    for (auto _ : state) {
        const auto samples = halvex::tx::renderTransmission(mode, picture, rate, ids);
        benchmark::DoNotOptimize(samples.data());
        audioSeconds += static_cast<double>(samples.size()) / rate;
    }
    // kIsRate divides by the measured CPU time.
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(TransmitPicture, Scottie1_11025, 0, 11025.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransmitPicture, PD290_11025, 19, 11025.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransmitPicture, Scottie1_48000, 0, 48000.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TransmitPicture, PD290_48000, 19, 48000.0)->Unit(benchmark::kMillisecond);
