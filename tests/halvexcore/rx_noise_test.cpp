// Receptions deep in the noise, with the settings of a first start (the ones halvex-receive
// uses): whole pictures in the right mode, on the sender's clock, and an end where the signal
// ends.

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
