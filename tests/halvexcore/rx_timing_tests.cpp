// Line timing: tuning offset, a sound card's clock error (slant) and lost samples (re-sync).

#include "rx_channel.h"

#include <gtest/gtest.h>

namespace {

using namespace halvex::rx::RxBits;

// Checks how the receiver copes with mistuning, clock error and lost samples, comparing the drawn
// picture with the one sent. Each test transmits a picture, spoils the samples by a known amount
// through onAir or withDropout, and expects that amount back in the reported clock or tuning, or a
// picture good enough to show it was removed. Corrections requested after a reception take effect
// in a following process call with empty input.
constexpr double kRate = 11025.0;
constexpr int kMartin1 = 3;
constexpr int kScottie1 = 0;
constexpr int kPd120 = 15;

// A positive ppm stands for a sampling clock above nominal, so the receiver should report rate *
// (1 + ppm * 1e-6).
struct Air {
    double offsetHz;
    double ppm;
};

// Mistuning arises before the sound card samples the audio, hence the shift before the clock
// error.
std::vector<float> onAir(int mode, const halvex::tx::Picture& source, Air air, double rate = kRate)
{
    std::vector<float> s = rxtest::transmit(mode, source, rate);
    rxtest::shiftFrequency(s, air.offsetHz, rate);
    rxtest::clockError(s, air.ppm);
    return s;
}

TEST(RxTiming, AutoSlantRemovesOffsetAndClockError)
{
    const struct {
        int mode;
        Air air;
        std::uint32_t buffer;
        double rate;
    } cases[] = {
        {kMartin1, {100.0, 200.0}, BufferRam, kRate},
        {kMartin1, {-100.0, -200.0}, BufferFile, kRate},
        {kScottie1, {50.0, -150.0}, BufferRam, kRate},
        {kPd120, {-50.0, 200.0}, BufferRam, kRate},
        {kMartin1, {60.0, -200.0}, BufferRam, 48000.0},   // the receiver works on every 4th sample there
    };
    for (const auto& c : cases) {
        const halvex::tx::Picture source = rxtest::pictureFor(c.mode);
        const rxtest::Reception r =
            rxtest::receive(onAir(c.mode, source, c.air, c.rate), c.rate, DemodHilbert | AutoSlant | c.buffer);
        const std::string name = halvex::findMode(c.mode)->name + std::string(" at ") + std::to_string(c.rate);
        EXPECT_EQ(r.mode, c.mode) << name;
        EXPECT_EQ(r.lines, halvex::findMode(c.mode)->height) << name;
        EXPECT_GE(rxtest::psnr(r.pixels, source), 33.0) << name << " offset " << c.air.offsetHz;
        // The tolerance is 10 ppm of the input rate, about 0.11 Hz at 11025 Hz, against errors of
        // 150 to 200 ppm.
        EXPECT_NEAR(r.rxClock, c.rate * (1.0 + c.air.ppm * 1e-6), c.rate * 10e-6) << name;
    }
}

// Shows that the error is large enough to spoil the picture, and that the reported clock stays
// untouched when AutoSlant is off.
TEST(RxTiming, WithoutSlantCorrectionTheClockErrorSlantsThePicture)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    const rxtest::Reception r = rxtest::receive(onAir(kMartin1, source, {0.0, 300.0}), kRate, DemodHilbert);
    EXPECT_LT(rxtest::psnr(r.pixels, source), 25.0);
    EXPECT_EQ(r.rxClock, kRate);
}

TEST(RxTiming, CorrectSlantRedrawsTheBufferedReception)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    const std::vector<float> signal = onAir(kMartin1, source, {30.0, 300.0});
    // Both buffers must give the same outcome, each with a fresh receiver so that nothing carries
    // over.
    for (std::uint32_t buffer : {BufferRam, BufferFile}) {
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(DemodHilbert | buffer);
        rxtest::Reception r;
        rxtest::run(rx, signal, kRate, r);
        ASSERT_TRUE(r.ended);
        EXPECT_LT(rxtest::psnr(r.pixels, source), 25.0);

        ASSERT_TRUE(rx.correctSlant());
        // correctSlant only accepts the request; the picture is handed over here, and the whole
        // redraw is done when this call returns.
        const halvex::rx::JobResult job = rx.process({}, rxtest::viewOf(r.pixels), rxtest::viewOf(r.sync));
        EXPECT_TRUE(job.redrawn);
        EXPECT_GE(rxtest::psnr(r.pixels, source), 33.0) << buffer;
        EXPECT_NEAR(rx.rxClock(), kRate * (1.0 + 300e-6), kRate * 10e-6);
    }
}

TEST(RxTiming, CorrectSlantNeedsTheBuffer)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    halvex::rx::Receiver rx(kRate);
    EXPECT_FALSE(rx.correctSlant());   // nothing received yet
    // Control bits without a buffer: the picture is received, but no samples are kept to draw it
    // from again.
    rx.setRxControl(DemodHilbert);
    rxtest::Reception r;
    rxtest::run(rx, onAir(kMartin1, source, {0.0, 300.0}), kRate, r);
    EXPECT_FALSE(rx.correctSlant());
}

// Samples lost in the sound card's stream halfway through shift the rest of the picture.
std::vector<float> withDropout(int mode, const halvex::tx::Picture& source, double atSeconds, double lostMs)
{
    std::vector<float> s = rxtest::transmit(mode, source, kRate);
    const auto at = static_cast<std::ptrdiff_t>(atSeconds * kRate);
    s.erase(s.begin() + at, s.begin() + at + static_cast<std::ptrdiff_t>(lostMs * kRate / 1000.0));
    return s;
}

TEST(RxTiming, AutoResyncRealignsAfterLostSamples)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    const std::vector<float> signal = withDropout(kMartin1, source, 60.0, 25.0);
    // The ten or so lines in between leave the automatic re-sync time to notice the jump.
    const int firstAfter = 140;   // rows well after the dropout at about line 130
    auto lowerPsnr = [&](const rxtest::Reception& r) {
        halvex::tx::Picture lower{source.width, source.height - firstAfter, {}};
        // Rows are skipped by the source's width here and by kRxWidth below, because the two
        // pictures have different strides.
        lower.pixels.assign(source.pixels.begin() + firstAfter * source.width, source.pixels.end());
        std::vector<std::uint32_t> rows(r.pixels.begin() + firstAfter * rxtest::kRxWidth, r.pixels.end());
        return rxtest::psnr(rows, lower);
    };

    const rxtest::Reception plain = rxtest::receive(signal, kRate, DemodHilbert);
    EXPECT_LT(lowerPsnr(plain), 25.0);
    const rxtest::Reception resynced = rxtest::receive(signal, kRate, DemodHilbert | AutoResync);
    EXPECT_GE(lowerPsnr(resynced), 33.0);

    // hvxReSync at the end puts the phase onto the last pulses.
    halvex::rx::Receiver rx(kRate);
    rx.setRxControl(DemodHilbert | BufferRam);
    rxtest::Reception manual;
    rxtest::run(rx, signal, kRate, manual);
    // Called after the whole signal is in, so the last pulses are those after the dropout, and the
    // lower rows are the ones to judge.
    rx.reSync();
    EXPECT_TRUE(rx.process({}, rxtest::viewOf(manual.pixels), {}).redrawn);
    EXPECT_GE(lowerPsnr(manual), 33.0);
}

// At -120 Hz a zero sent at 1300 Hz arrives at 1180 Hz, on the side of a one, so the mode comes
// out right only if the offset is removed before the bits are decided.
TEST(RxTiming, VisToleratesMistuning)
{
    for (double offset : {-120.0, -100.0, 100.0, 120.0}) {
        const halvex::tx::Picture source = rxtest::pictureFor(kScottie1);
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(DemodHilbert);
        rxtest::Reception r;
        rxtest::run(rx, onAir(kScottie1, source, {offset, 0.0}), kRate, r);
        EXPECT_EQ(r.mode, kScottie1) << offset;
        EXPECT_NEAR(rx.tuningOffset(), offset, 5.0);
        EXPECT_GE(rxtest::psnr(r.pixels, source), 35.0) << offset;
    }
}

} // namespace
