// Pictures through the engine's transmitter and back through the receiver.

#include "devkit/radio_channel.h"
#include "support/devkit_names.h"

#include "halvexcore/tx/vis.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

constexpr double kRate = 11025.0;

TEST(RxRoundTrip, EveryModeComesBackFromItsVis)
{
    for (int mode = 0; mode < halvex::modeCount(); ++mode) {
        const halvex::Mode& m = *halvex::findMode(mode);
        const halvex::tx::Picture source = rxtest::pictureFor(mode);
        const rxtest::Reception r = rxtest::receive(rxtest::transmit(mode, source, kRate), kRate, HVX_RX_DEMOD_HILBERT);
        EXPECT_TRUE(r.started) << m.name;
        EXPECT_EQ(r.mode, mode) << m.name;
        EXPECT_TRUE(r.ended) << m.name;
        EXPECT_EQ(r.lines, m.height) << m.name;
        const double quality = rxtest::psnr(r.pixels, rxtest::carried(mode, source));
        EXPECT_GE(quality, 35.0) << m.name;
    }
}

} // namespace

namespace {

constexpr int kScottie1 = 0;
constexpr int kMartin1 = 3;
constexpr int kRobot36 = 5;
constexpr int kPd120 = 15;

// The picture's lines alone, no VIS: what a forced reception has to lock onto.
std::vector<float> linesOnly(int mode, const halvex::tx::Picture& source, double leadSeconds)
{
    halvex::tx::Program program;
    program.silence(leadSeconds * 1000.0);
    halvex::tx::appendPicture(program, *halvex::findMode(mode), source);
    program.silence(1000.0);
    std::vector<float> samples(static_cast<std::size_t>(program.totalMs() * kRate / 1000.0) + 1);
    halvex::tx::Modulator modulator(kRate);
    modulator.start(std::move(program));
    samples.resize(modulator.render(samples));
    return samples;
}

TEST(RxRoundTrip, ForcedScanLocksOntoTheLines)
{
    for (int mode : {kScottie1, kMartin1, kRobot36, kPd120}) {
        const halvex::tx::Picture source = rxtest::pictureFor(mode);
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(HVX_RX_DEMOD_HILBERT);
        ASSERT_TRUE(rx.startScan(mode));
        EXPECT_TRUE(rx.receiving());
        rxtest::Reception r;
        rxtest::run(rx, linesOnly(mode, source, 0.3), kRate, r);
        const std::string name = halvex::findMode(mode)->name;
        EXPECT_TRUE(r.started) << name;
        EXPECT_EQ(r.mode, mode) << name;
        EXPECT_TRUE(r.ended) << name;
        EXPECT_EQ(r.lines, halvex::findMode(mode)->height) << name;
        EXPECT_GE(rxtest::psnr(r.pixels, source), 35.0) << name;
    }
}

TEST(RxRoundTrip, StartScanRefusesUnknownModes)
{
    halvex::rx::Receiver rx(kRate);
    for (int mode : {-1, halvex::modeCount(), 1000}) {
        EXPECT_FALSE(rx.startScan(mode)) << mode;
        EXPECT_FALSE(rx.receiving());
    }
}

TEST(RxRoundTrip, StopScanEndsTheReception)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    const std::vector<float> s = rxtest::transmit(kMartin1, source, kRate);
    halvex::rx::Receiver rx(kRate);
    rx.setRxControl(HVX_RX_DEMOD_HILBERT);
    rxtest::Reception r;
    rxtest::run(rx, s, kRate, r, 0, static_cast<std::size_t>(30 * kRate));
    ASSERT_TRUE(rx.receiving());
    const int lines = rx.linesReceived();
    rx.stopScan();
    EXPECT_FALSE(rx.receiving());
    rxtest::Reception after;
    rxtest::run(rx, s, kRate, after, static_cast<std::size_t>(30 * kRate));
    EXPECT_TRUE(after.ended); // reported with the next job
    EXPECT_FALSE(after.started);
    EXPECT_EQ(rx.linesReceived(), lines);
}

TEST(RxRoundTrip, AutoStopWhenTheSignalEndsMidPicture)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    std::vector<float> s = rxtest::transmit(kMartin1, source, kRate, {}, 0.5, 0.0);
    const double cutSeconds = 0.5 + 0.91 + 128 * 0.446446; // after line 128
    for (bool noiseAfter : {false, true}) {
        std::vector<float> cut(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(cutSeconds * kRate));
        std::vector<float> tail(static_cast<std::size_t>(70 * kRate), 0.0f);
        if (noiseAfter)
            rxtest::addNoise(tail, 0.0, kRate, 3); // noise as loud as the signal was
        for (float& t : tail)
            t = noiseAfter ? t * 0.35f : 0.0f;
        cut.insert(cut.end(), tail.begin(), tail.end());

        const rxtest::Reception stopped = rxtest::receive(cut, kRate, HVX_RX_DEMOD_HILBERT | HVX_RX_AUTO_STOP);
        EXPECT_TRUE(stopped.ended) << noiseAfter;
        EXPECT_NEAR(stopped.lines, 128, 2) << noiseAfter;
        EXPECT_EQ(rxtest::psnr(stopped.pixels, source, 120) >= 35.0, true) << noiseAfter;

        // Without Auto-Stop the reception runs to the picture's end.
        const rxtest::Reception running = rxtest::receive(cut, kRate, HVX_RX_DEMOD_HILBERT);
        EXPECT_EQ(running.lines, 256) << noiseAfter;
    }
}

TEST(RxRoundTrip, GarbageAndSilenceNeverStartAReception)
{
    const double seconds = 60.0;
    const auto n = static_cast<std::size_t>(seconds * kRate);
    std::mt19937 rng(11);
    std::vector<std::pair<std::string, std::vector<float>>> inputs;
    inputs.emplace_back("silence", std::vector<float>(n, 0.0f));
    {
        std::vector<float> v(n, 0.0f);
        rxtest::addNoise(v, 0.0, kRate, 5);
        for (float& x : v)
            x *= 0.3f;
        inputs.emplace_back("white noise", v);
    }
    {
        // Tones hopping over the SSTV band like picture content, with sync-like dips.
        std::vector<float> v(n);
        std::uniform_real_distribution<double> hz(1100.0, 2300.0), ms(3.0, 40.0);
        double phase = 0.0, f = 1500.0;
        std::size_t next = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i >= next) {
                f = hz(rng);
                next = i + static_cast<std::size_t>(ms(rng) * kRate / 1000.0);
            }
            phase += 2.0 * std::numbers::pi * f / kRate;
            v[i] = static_cast<float>(0.5 * std::sin(phase));
        }
        inputs.emplace_back("tone hops", v);
    }
    {
        std::vector<float> v(n);
        const float wild[] = {std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              1e30f,
                              -1e30f,
                              0.0f};
        for (std::size_t i = 0; i < n; ++i)
            v[i] = wild[i % 6];
        inputs.emplace_back("NaN, infinities and huge values", v);
    }
    {
        std::vector<float> v(n);
        for (std::size_t i = 0; i < n; ++i)
            v[i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 1900.0 * static_cast<double>(i) / kRate));
        inputs.emplace_back("endless leader tone", v);
    }
    // Pictures without their VIS: their lines must never read as a header, not even deep in
    // the noise, where a header is taken for one on the strength of the pulses after it.
    for (int mode : {kMartin1, kPd120})
        for (double snr : {20.0, 0.0, -3.0}) {
            std::vector<float> v = linesOnly(mode, rxtest::pictureFor(mode, rxtest::photoPicture), 0.0);
            rxtest::addNoise(v, snr, kRate, 8);
            inputs.emplace_back(halvex::findMode(mode)->name + std::string(" at ") + std::to_string(snr), v);
        }
    for (std::uint32_t demod : {0, HVX_RX_DEMOD_ZERO_CROSSING, HVX_RX_DEMOD_HILBERT})
        for (const auto& [name, samples] : inputs) {
            halvex::rx::Receiver rx(kRate);
            rx.setRxControl(demod | HVX_RX_FSKID | HVX_RX_AFC | HVX_RX_AUTO_RESTART | HVX_RX_AUTO_STOP |
                            HVX_RX_AUTO_RESYNC | HVX_RX_AUTO_SLANT | HVX_RX_BUFFER_RAM | 0x20000 | 0x30000000);
            rx.setNotch(1000.0);
            rxtest::Reception r;
            rxtest::run(rx, samples, kRate, r);
            EXPECT_FALSE(r.started) << name << " demod " << demod;
            EXPECT_FALSE(rx.receiving()) << name;
            EXPECT_FALSE(r.fskReceived) << name;
        }
}

TEST(RxRoundTrip, EveryDemodulatorAndFilterDecodes)
{
    const std::pair<const char*, std::uint32_t> demods[] = {
        {"PLL", 0u}, {"zero-crossing", HVX_RX_DEMOD_ZERO_CROSSING}, {"Hilbert", HVX_RX_DEMOD_HILBERT}};
    const std::pair<const char*, std::uint32_t> filters[] = {
        {"off", 0u}, {"broad", 0x10000000u}, {"sharp", 0x20000000u}, {"very sharp", 0x30000000u}};
    for (int mode : {kMartin1, kRobot36}) {
        const halvex::tx::Picture source = rxtest::pictureFor(mode);
        const std::vector<float> s = rxtest::transmit(mode, source, kRate);
        for (const auto& [demodName, demod] : demods)
            for (const auto& [filterName, filter] : filters) {
                const rxtest::Reception r = rxtest::receive(s, kRate, demod | filter);
                EXPECT_EQ(r.mode, mode) << demodName << " / " << filterName;
                EXPECT_EQ(r.lines, source.height) << demodName << " / " << filterName;
                const double q = rxtest::psnr(r.pixels, source);
                EXPECT_GE(q, 28.0) << demodName << " / " << filterName << " " << halvex::findMode(mode)->name;
            }
    }
}

} // namespace

namespace {

// A PD sender that uses full-range YCrCb instead of the studio range: the studio-range matrix
// stretches its contrast a little and clips, but the picture must still come out.
std::vector<float> fullRangePd(int mode, const halvex::tx::Picture& p)
{
    const halvex::Mode& m = *halvex::findMode(mode);
    halvex::tx::Program program;
    program.silence(300.0);
    halvex::tx::appendVis(program, m);
    auto full = [&](int x, int y) {
        const std::uint32_t px = p.pixels[static_cast<std::size_t>(y) * p.width + x];
        const double r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
        const double luma = 0.299 * r + 0.587 * g + 0.114 * b;
        return std::array<double, 3>{luma, 128.0 + 0.713 * (r - luma), 128.0 + 0.564 * (b - luma)};
    };
    for (int period = 0; period < halvex::periodCount(m); ++period) {
        const int y = 2 * period;
        std::vector<std::uint8_t> upper, lower, ry, by;
        for (int x = 0; x < m.width; ++x) {
            const auto a = full(x, y), b = full(x, y + 1);
            upper.push_back(halvex::clampByte(a[0]));
            lower.push_back(halvex::clampByte(b[0]));
            ry.push_back(halvex::clampByte((a[1] + b[1]) / 2));
            by.push_back(halvex::clampByte((a[2] + b[2]) / 2));
        }
        for (const halvex::Segment& s : halvex::periodSegments(m, period)) {
            if (s.part != halvex::Part::Scan) {
                program.tone(s.ms, s.hz);
                continue;
            }
            switch (s.channel) {
            case halvex::Channel::LumaUpper: program.scan(s.ms, upper); break;
            case halvex::Channel::LumaLower: program.scan(s.ms, lower); break;
            case halvex::Channel::RedDiff: program.scan(s.ms, ry); break;
            default: program.scan(s.ms, by); break;
            }
        }
    }
    program.silence(1000.0);
    std::vector<float> samples(static_cast<std::size_t>(program.totalMs() * kRate / 1000.0) + 1);
    halvex::tx::Modulator modulator(kRate);
    modulator.start(std::move(program));
    samples.resize(modulator.render(samples));
    return samples;
}

TEST(RxRoundTrip, FullRangeSendersStillDecode)
{
    const int pd50 = 13;
    const halvex::tx::Picture source = rxtest::pictureFor(pd50, rxtest::photoPicture);
    const rxtest::Reception r = rxtest::receive(fullRangePd(pd50, source), kRate, HVX_RX_DEMOD_HILBERT);
    EXPECT_EQ(r.mode, pd50);
    EXPECT_EQ(r.lines, 256);
    EXPECT_GE(rxtest::psnr(r.pixels, source), 25.0);
}

} // namespace
