// Receptions deep in the noise, with the settings of a first start (the ones halvex-receive
// uses): the tuning, and an end where the signal ends.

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

TEST(RxNoise, TheTuningIsMeasuredOnTheLeaderNotPulledByTheNoise)
{
    for (double snr : {10.0, 2.0, 0.0}) {
        const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(kDefaults);
        rxtest::Reception r;
        rxtest::run(rx, onAir(kMartin1, source, {snr, 80.0, 0.0}, 3), kRate, r, 0, static_cast<std::size_t>(6 * kRate));
        ASSERT_TRUE(r.started) << snr;
        EXPECT_NEAR(rx.tuningOffset(), 80.0, 3.0) << snr;
    }
}

// The signal stops halfway and the noise goes on as loud as it was: the picture ends there.
TEST(RxNoise, AutoStopEndsWhereTheSignalEndsInTheNoise)
{
    for (double snr : {6.0, 0.0}) {
        const halvex::tx::Picture source = rxtest::pictureFor(kMartin1, rxtest::photoPicture);
        std::vector<float> s = rxtest::transmit(kMartin1, source, kRate, {}, 1.0, 0.0);
        const double cutSeconds = 1.0 + 0.91 + 128 * 0.446446;   // after line 128
        s.resize(static_cast<std::size_t>(cutSeconds * kRate));
        s.resize(s.size() + static_cast<std::size_t>(60 * kRate), 0.0f);
        rxtest::addNoise(s, snr, kRate, 9);   // measured on the picture, added over all of it
        const rxtest::Reception r = rxtest::receive(s, kRate, kDefaults);
        EXPECT_TRUE(r.ended) << snr;
        EXPECT_NEAR(r.lines, 128, 4) << snr;
    }
}

} // namespace
