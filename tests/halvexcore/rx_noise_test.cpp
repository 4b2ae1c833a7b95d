// Receptions deep in the noise, with the settings of a first start (the ones halvex-receive
// uses): whole pictures in the right mode, on the sender's clock, an end where the signal ends,
// and levels and colours where the sender put them.

#include "rx_channel.h"

#include "halvexcore/settings/settings.h"

#include <gtest/gtest.h>

namespace {

constexpr double kRate = 11025.0;
constexpr int kScottie1 = 0;
constexpr int kMartin1 = 3;
constexpr int kRobot36 = 5;
constexpr int kPd120 = 15;
const auto kDefaults = static_cast<std::uint32_t>(halvex::kDefaultRxControl);

struct Air {
    double snrDb;
    double offsetHz;
    double ppm;
};

std::vector<float> onAir(int mode, const halvex::tx::Picture& source, Air air, unsigned seed)
{
    std::vector<float> s = rxtest::transmit(mode, source, kRate, {}, 1.0, 2.0);
    rxtest::shiftFrequency(s, air.offsetHz, kRate);
    rxtest::clockError(s, air.ppm);
    rxtest::addNoise(s, air.snrDb, kRate, seed);
    return s;
}

TEST(RxNoise, WholePicturesInTheRightModeDownToMinus3Db)
{
    const struct {
        int mode;
        Air air;
    } cases[] = {
        {kMartin1, {0.0, 50.0, 200.0}},    {kMartin1, {-3.0, -50.0, -200.0}}, {kScottie1, {0.0, -50.0, 200.0}},
        {kScottie1, {-3.0, 50.0, -200.0}}, {kRobot36, {0.0, 50.0, -200.0}},   {kRobot36, {-3.0, -50.0, 200.0}},
        {kPd120, {0.0, -50.0, -200.0}},    {kPd120, {-3.0, 50.0, 200.0}},
    };
    for (const auto& c : cases) {
        const halvex::tx::Picture source = rxtest::pictureFor(c.mode, rxtest::photoPicture);
        const rxtest::Reception r = rxtest::receive(onAir(c.mode, source, c.air, 7), kRate, kDefaults);
        const std::string name = halvex::findMode(c.mode)->name + std::string(" at ") + std::to_string(c.air.snrDb);
        EXPECT_EQ(r.startedCount, 1) << name;
        EXPECT_EQ(r.mode, c.mode) << name;
        EXPECT_TRUE(r.ended) << name;
        EXPECT_EQ(r.lines, halvex::findMode(c.mode)->height) << name;
        // Noise this strong leaves a grainy picture, far from the 5 dB of a wrong one.
        EXPECT_GE(rxtest::psnr(r.pixels, source), 10.0) << name;
        const double trueClock = kRate * (1.0 + c.air.ppm * 1e-6);
        EXPECT_NEAR(r.rxClock, trueClock, trueClock * 20e-6) << name;
    }
}

TEST(RxNoise, TheTuningIsMeasuredOnTheLeaderNotPulledByTheNoise)
{
    for (double snr : {10.0, 0.0, -3.0}) {
        const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(kDefaults);
        rxtest::Reception r;
        rxtest::run(rx, onAir(kMartin1, source, {snr, 80.0, 0.0}, 3), kRate, r, 0, static_cast<std::size_t>(6 * kRate));
        ASSERT_TRUE(r.started) << snr;
        EXPECT_NEAR(rx.tuningOffset(), 80.0, 3.0) << snr;
    }
}

// Eight grey steps from black to white across the picture.
halvex::tx::Picture greySteps(int mode)
{
    const halvex::Mode& m = *halvex::findMode(mode);
    halvex::tx::Picture p{m.width, m.height, std::vector<std::uint32_t>(static_cast<std::size_t>(m.width) * m.height)};
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) {
            const auto g = static_cast<std::uint32_t>((x * 8 / m.width) * 255 / 7);
            p.pixels[static_cast<std::size_t>(y) * m.width + x] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    return p;
}

struct Colour {
    double r = 0.0, g = 0.0, b = 0.0;
};

// The mean colour of step `step` of greySteps, away from its edges and from the first and last lines.
Colour stepColour(const rxtest::Reception& r, int mode, int step)
{
    const halvex::Mode& m = *halvex::findMode(mode);
    const int from = step * m.width / 8 + m.width / 32, to = (step + 1) * m.width / 8 - m.width / 32;
    Colour c;
    int n = 0;
    for (int y = 8; y < m.height - 8; ++y)
        for (int x = from; x < to; ++x) {
            const std::uint32_t px = r.pixels[static_cast<std::size_t>(y) * rxtest::kRxWidth + x];
            c.r += (px >> 16) & 0xFF;
            c.g += (px >> 8) & 0xFF;
            c.b += px & 0xFF;
            ++n;
        }
    return {c.r / n, c.g / n, c.b / n};
}

// Noise must not squeeze the levels towards mid-grey: black stays black and white white, and
// every step keeps its place.
TEST(RxNoise, TheLevelsKeepTheirSpanInTheNoise)
{
    const struct {
        int mode;
        double snrDb;
    } cases[] = {{kMartin1, 10.0}, {kMartin1, 6.0}, {kMartin1, 0.0}, {kMartin1, -3.0}, {kScottie1, 3.0}};
    for (const auto& [mode, snr] : cases) {
        const halvex::tx::Picture source = greySteps(mode);
        const rxtest::Reception r = rxtest::receive(onAir(mode, source, {snr, 50.0, 100.0}, 4), kRate, kDefaults);
        const std::string name = halvex::findMode(mode)->name + std::string(" at ") + std::to_string(snr);
        ASSERT_EQ(r.lines, source.height) << name;
        EXPECT_LT(stepColour(r, mode, 0).g, 12.0) << name;
        EXPECT_GT(stepColour(r, mode, 7).g, 243.0) << name;
        for (int step = 1; step < 7; ++step)
            EXPECT_NEAR(stepColour(r, mode, step).g, step * 255.0 / 7.0, 8.0) << name << " step " << step;
    }
}

// Grey stays grey in the modes that send colour differences, whatever the noise did to the
// header the tuning is measured on.
TEST(RxNoise, NoColourCastInTheColourDifferenceModes)
{
    const struct {
        int mode;
        Air air;
    } cases[] = {{kRobot36, {10.0, 0.0, 0.0}},   {kRobot36, {3.0, 0.0, 0.0}}, {kRobot36, {0.0, 60.0, 0.0}},
                 {kRobot36, {-3.0, -60.0, 0.0}}, {kPd120, {3.0, 0.0, 0.0}},   {kPd120, {-3.0, 60.0, 0.0}}};
    for (const auto& [mode, air] : cases) {
        const halvex::tx::Picture source = greySteps(mode);
        const rxtest::Reception r = rxtest::receive(onAir(mode, source, air, 6), kRate, kDefaults);
        const std::string name = halvex::findMode(mode)->name + std::string(" at ") + std::to_string(air.snrDb);
        ASSERT_EQ(r.lines, source.height) << name;
        for (int step = 1; step < 7; ++step) {
            const Colour c = stepColour(r, mode, step);
            EXPECT_NEAR(c.r, c.g, 6.0) << name << " step " << step;
            EXPECT_NEAR(c.b, c.g, 6.0) << name << " step " << step;
        }
    }
}

// A noisy pulse's tone is known only roughly: the AFC must not follow it away from the tuning, or
// a picture drawn again at its end takes the wrong colours.
TEST(RxNoise, TheAfcIsNotPulledAwayByNoisyPulses)
{
    for (double snr : {10.0, 6.0})
        for (unsigned seed : {1u, 2u, 5u}) {
            const halvex::tx::Picture source = rxtest::pictureFor(kMartin1, rxtest::photoPicture);
            halvex::rx::Receiver rx(kRate);
            rx.setRxControl(kDefaults);
            rxtest::Reception r;
            const std::vector<float> s = onAir(kMartin1, source, {snr, -50.0, 0.0}, seed);
            // To the end of the picture, before Auto-Stop lets the reception go.
            rxtest::run(rx, s, kRate, r, 0, s.size() - static_cast<std::size_t>(1.5 * kRate));
            EXPECT_NEAR(rx.tuningOffset(), -50.0, 4.0) << snr << " dB, draw " << seed;
        }
}

// The signal stops halfway and the noise goes on as loud as it was: the picture ends there.
TEST(RxNoise, AutoStopEndsWhereTheSignalEndsInTheNoise)
{
    for (double snr : {6.0, 0.0, -3.0}) {
        const halvex::tx::Picture source = rxtest::pictureFor(kMartin1, rxtest::photoPicture);
        std::vector<float> s = rxtest::transmit(kMartin1, source, kRate, {}, 1.0, 0.0);
        const double cutSeconds = 1.0 + 0.91 + 128 * 0.446446; // after line 128
        s.resize(static_cast<std::size_t>(cutSeconds * kRate));
        s.resize(s.size() + static_cast<std::size_t>(60 * kRate), 0.0f);
        rxtest::addNoise(s, snr, kRate, 9); // measured on the picture, added over all of it
        const rxtest::Reception r = rxtest::receive(s, kRate, kDefaults);
        EXPECT_TRUE(r.ended) << snr;
        EXPECT_NEAR(r.lines, 128, 4) << snr;
    }
}

} // namespace
