// The receiver's quality and speed.
//
// Before the speed benchmarks run, a table is printed: test pictures through the engine's
// transmitter, white noise at SNRs from +30 to -5 dB in 2.5 kHz, a tuning offset of +-50 Hz and a
// clock error of +-200 ppm, then decoded; per mode and SNR: VIS detected, lines decoded, the slant
// left after correction and the PSNR against the source. --no-table skips it.
//
// The speed counter "audio_s_per_cpu_s" is seconds of audio decoded per second of CPU.

#include "rx_channel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {


constexpr double kRate = 11025.0;
constexpr std::uint32_t kControl =
    HVX_RX_DEMOD_HILBERT | HVX_RX_FILTER_SHARP | HVX_RX_AFC | HVX_RX_AUTO_SLANT | HVX_RX_BUFFER_RAM | HVX_RX_SYNC_LEVEL_2;

struct Row {
    bool vis;
    int lines;
    double slantPpm;
    double psnr;
};

Row measure(int mode, const halvex::tx::Picture& source, double snrDb, double offsetHz, double ppm)
{
    std::vector<float> s = rxtest::transmit(mode, source, kRate, {}, 1.0, 2.0);
    rxtest::shiftFrequency(s, offsetHz, kRate);
    rxtest::clockError(s, ppm);
    rxtest::addNoise(s, snrDb, kRate, static_cast<unsigned>(mode * 100 + snrDb + 50));
    const rxtest::Reception r = rxtest::receive(s, kRate, kControl);
    const double trueClock = kRate * (1.0 + ppm * 1e-6);
    return {r.started && r.mode == mode, r.lines, (r.rxClock / trueClock - 1.0) * 1e6, rxtest::psnr(r.pixels, source)};
}

void printQualityTable()
{
    const int modes[] = {3, 0, 5, 15};   // Martin 1, Scottie 1, Robot 36, PD120
    const double snrs[] = {30, 20, 10, 5, 2, 0, -5};
    struct Kind {
        const char* name;
        halvex::tx::Picture (*make)(int, int);
        double offsetHz;
        double ppm;
    };
    const Kind kinds[] = {{"test card", rxtest::testCard, 50.0, 200.0},
                          {"photo", rxtest::photoPicture, -50.0, -200.0}};
    std::printf("%-10s %-10s %6s %5s %6s %9s %7s\n", "mode", "picture", "SNR dB", "VIS", "lines", "slant ppm",
                "PSNR dB");
    for (int mode : modes)
        for (const Kind& k : kinds) {
            const halvex::tx::Picture source = rxtest::pictureFor(mode, k.make);
            for (double snr : snrs) {
                const Row r = measure(mode, source, snr, k.offsetHz, k.ppm);
                std::printf("%-10s %-10s %6.0f %5s %6d %9.1f %7.1f\n", halvex::findMode(mode)->name, k.name, snr,
                            r.vis ? "yes" : "no", r.lines, r.slantPpm, r.psnr);
                std::fflush(stdout);
            }
        }
}

void DecodePicture(benchmark::State& state, int mode, double rate)
{
    const halvex::tx::Picture source = rxtest::pictureFor(mode, rxtest::photoPicture);
    std::vector<float> s = rxtest::transmit(mode, source, rate);
    rxtest::addNoise(s, 20.0, rate);
    double audioSeconds = 0.0;
    for (auto _ : state) {
        const rxtest::Reception r = rxtest::receive(s, rate, kControl);
        benchmark::DoNotOptimize(r.pixels.data());
        audioSeconds += static_cast<double>(s.size()) / rate;
    }
    state.counters["audio_s_per_cpu_s"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(DecodePicture, Scottie1_11025, 0, 11025.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePicture, PD290_11025, 19, 11025.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DecodePicture, PD290_48000, 19, 48000.0)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    bool table = true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--no-table") == 0)
            table = false;
    if (table)
        printQualityTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
