// Pictures through the engine's transmitter and back through the receiver.

#include "rx_channel.h"

#include <gtest/gtest.h>

namespace {

using halvex::rx::RxBits::AutoSlant;
using halvex::rx::RxBits::BufferRam;
using halvex::rx::RxBits::DemodHilbert;

// Sends a test picture in every mode through the transmitter into a receiver that is not told the
// mode, then judges the mode found, the line count and the picture.
constexpr double kRate = 11025.0;

TEST(RxRoundTrip, EveryModeComesBackFromItsVis)
{
    for (int mode = 0; mode < halvex::modeCount(); ++mode) {
        const halvex::Mode& m = *halvex::findMode(mode);
        const halvex::tx::Picture source = rxtest::pictureFor(mode);
        const rxtest::Reception r = rxtest::receive(rxtest::transmit(mode, source, kRate), kRate, DemodHilbert);
        EXPECT_TRUE(r.started) << m.name;
        EXPECT_EQ(r.mode, mode) << m.name;
        EXPECT_TRUE(r.ended) << m.name;
        EXPECT_EQ(r.lines, m.height) << m.name;
        // The reference is what carried() makes of the source, so one limit of 35 dB serves every
        // mode.
        const double quality = rxtest::psnr(r.pixels, rxtest::carried(mode, source));
        EXPECT_GE(quality, 35.0) << m.name;
        std::printf("%-16s %6.2f dB\n", m.name, quality);
    }
}

} // namespace
