// The receiver's quality and speed.
//
// Before the speed benchmarks run, a table is printed: test pictures through the engine's
// transmitter, white noise at SNRs from +30 to -5 dB in 2.5 kHz, a tuning offset of +-50 Hz and a
// clock error of +-200 ppm, then decoded with two receiver settings: the finest sync level
// without Auto-Stop ("bench"), and the settings of a first start that halvex-receive uses
// ("default"). Per mode, SNR and settings: VIS detected, lines decoded, the slant left after
// correction and the PSNR against the source. A second table takes the same pictures through
// other channels: clicks of static (10 a second, 20 times the signal's RMS) and two paths (an
// echo 1 ms late, 0.9 as strong) over white noise, and the weak-signal recordings' channel (white
// noise alone, half a second of silence before and one after, a 16-bit file at 0.95 of full
// scale). --no-table skips both.
//
// The speed counter "audio_s_per_cpu_s" is seconds of audio decoded per second of CPU.

#include "bench/support/devkit_names.h"
#include "devkit/radio_channel.h"

#include "halvexcore/settings/settings.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr double kRate = 11025.0;
constexpr std::uint32_t kControl = HVX_RX_DEMOD_HILBERT | HVX_RX_FILTER_SHARP | HVX_RX_AFC | HVX_RX_AUTO_SLANT |
                                   HVX_RX_BUFFER_RAM | HVX_RX_SYNC_LEVEL_2;

struct Row {
    bool vis;
    int lines;
    double slantPpm;
    double psnr;
};

Row measure(const std::vector<float>& s, int mode, const halvex::tx::Picture& source, double ppm, std::uint32_t control)
{
    const bench::Reception r = bench::receive(s, kRate, control);
    const double trueClock = kRate * (1.0 + ppm * 1e-6);
    return {r.started && r.mode == mode, r.lines, (r.rxClock / trueClock - 1.0) * 1e6, bench::psnr(r.pixels, source)};
}

void printQualityTable()
{
    const int modes[] = {3, 0, 5, 15}; // Martin 1, Scottie 1, Robot 36, PD120
    const double snrs[] = {30, 20, 10, 5, 2, 0, -3, -5};
    struct Kind {
        const char* name;
        halvex::tx::Picture (*make)(int, int);
        double offsetHz;
        double ppm;
    };
    const Kind kinds[] = {{"test card", bench::testCard, 50.0, 200.0}, {"photo", bench::photoPicture, -50.0, -200.0}};
    std::printf("%-10s %-10s %6s | %-30s | %-30s\n", "", "", "", "bench", "default");
    std::printf("%-10s %-10s %6s | %4s %5s %9s %8s | %4s %5s %9s %8s\n", "mode", "picture", "SNR dB", "VIS", "lines",
                "slant ppm", "PSNR dB", "VIS", "lines", "slant ppm", "PSNR dB");
    for (int mode : modes)
        for (const Kind& k : kinds) {
            const halvex::tx::Picture source = bench::pictureFor(mode, k.make);
            for (double snr : snrs) {
                std::vector<float> s = bench::transmit(mode, source, kRate, {}, 1.0, 2.0);
                bench::shiftFrequency(s, k.offsetHz, kRate);
                bench::clockError(s, k.ppm);
                bench::addNoise(s, snr, kRate, static_cast<unsigned>(mode * 100 + snr + 50));
                std::printf("%-10s %-10s %6.0f", halvex::findMode(mode)->name, k.name, snr);
                for (std::uint32_t control : {kControl, static_cast<std::uint32_t>(halvex::kDefaultRxControl)}) {
                    const Row r = measure(s, mode, source, k.ppm, control);
                    std::printf(" | %4s %5d %9.1f %8.1f", r.vis ? "yes" : "no", r.lines, r.slantPpm, r.psnr);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
        }
}

void printNoiseCasesTable()
{
    const int modes[] = {3, 0, 5, 15};
    struct Kind {
        const char* name;
        halvex::tx::Picture (*make)(int, int);
        double offsetHz;
        double ppm;
    };
    const Kind kinds[] = {{"test card", bench::testCard, 50.0, 200.0}, {"photo", bench::photoPicture, -50.0, -200.0}};
    enum class Channel { Clicks, TwoPaths, WeakDev };
    const struct {
        Channel channel;
        const char* name;
        double snrDb;
    } cases[] = {{Channel::Clicks, "clicks", 30},      {Channel::Clicks, "clicks", 10},
                 {Channel::TwoPaths, "two paths", 30}, {Channel::TwoPaths, "two paths", 10},
                 {Channel::WeakDev, "weak-dev", 3},    {Channel::WeakDev, "weak-dev", 0},
                 {Channel::WeakDev, "weak-dev", -3}};
    std::printf("\n%-10s %-10s %-10s %6s | %-30s | %-30s\n", "", "", "", "", "bench", "default");
    std::printf("%-10s %-10s %-10s %6s | %4s %5s %9s %8s | %4s %5s %9s %8s\n", "mode", "picture", "channel", "SNR dB",
                "VIS", "lines", "slant ppm", "PSNR dB", "VIS", "lines", "slant ppm", "PSNR dB");
    for (int mode : modes)
        for (const Kind& k : kinds) {
            const halvex::tx::Picture source = bench::pictureFor(mode, k.make);
            for (const auto& c : cases) {
                const bool weakDev = c.channel == Channel::WeakDev;
                std::vector<float> s =
                    bench::transmit(mode, source, kRate, {}, weakDev ? 0.5 : 1.0, weakDev ? 1.0 : 2.0);
                const double ppm = weakDev ? 0.0 : k.ppm;
                if (!weakDev) {
                    bench::shiftFrequency(s, k.offsetHz, kRate);
                    bench::clockError(s, ppm);
                }
                if (c.channel == Channel::TwoPaths)
                    bench::twoPaths(s, 1.0, 0.9, kRate);
                const auto seed = static_cast<unsigned>(mode * 100 + c.snrDb + 50);
                bench::addNoise(s, c.snrDb, kRate, seed);
                if (c.channel == Channel::Clicks)
                    bench::addClicks(s, 10.0, 20.0, kRate, seed);
                if (weakDev)
                    bench::asSixteenBitFile(s);
                std::printf("%-10s %-10s %-10s %6.0f", halvex::findMode(mode)->name, k.name, c.name, c.snrDb);
                for (std::uint32_t control : {kControl, static_cast<std::uint32_t>(halvex::kDefaultRxControl)}) {
                    const Row r = measure(s, mode, source, ppm, control);
                    std::printf(" | %4s %5d %9.1f %8.1f", r.vis ? "yes" : "no", r.lines, r.slantPpm, r.psnr);
                }
                std::printf("\n");
                std::fflush(stdout);
            }
        }
}

void DecodePicture(benchmark::State& state, int mode, double rate)
{
    const halvex::tx::Picture source = bench::pictureFor(mode, bench::photoPicture);
    std::vector<float> s = bench::transmit(mode, source, rate);
    bench::addNoise(s, 20.0, rate);
    double audioSeconds = 0.0;
    for (auto _ : state) {
        const bench::Reception r = bench::receive(s, rate, kControl);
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
    if (table) {
        printQualityTable();
        printNoiseCasesTable();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
