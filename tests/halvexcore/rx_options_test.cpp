// The receive options: notch and LMS filters, Auto-Restart, clearing the RX picture.

#include "devkit/radio_channel.h"
#include "support/devkit_names.h"

#include "halvexcore/settings/settings.h"

#include <gtest/gtest.h>

namespace {

constexpr double kRate = 11025.0;
constexpr int kScottie1 = 0;
constexpr int kMartin1 = 3;
constexpr int kRobot36 = 5;

void addCarrier(std::vector<float>& s, double hz, double amplitude)
{
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] += static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
}

TEST(RxOptions, NotchAndAutoNotchRemoveAnInterferingCarrier)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    std::vector<float> s = rxtest::transmit(kMartin1, source, kRate);
    addCarrier(s, 1750.0, 0.5); // as strong as the picture
    auto quality = [&](double notchHz, int lms) {
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(HVX_RX_DEMOD_HILBERT);
        rx.setNotch(notchHz);
        rx.setLmsMode(lms);
        rxtest::Reception r;
        rxtest::run(rx, s, kRate, r);
        return r.lines == source.height ? rxtest::psnr(r.pixels, source) : 0.0;
    };
    const double plain = quality(0.0, 0);
    EXPECT_LT(plain, 25.0);
    EXPECT_GE(quality(1750.0, 0), 35.0);
    EXPECT_LT(quality(1300.0, 0), 25.0); // a notch elsewhere does not help
    for (int lms : {1, 2})
        EXPECT_GE(quality(0.0, lms), plain + 5.0) << "auto-notch " << lms;
}

TEST(RxOptions, LmsNoiseSmoothingHelpsInNoise)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    std::vector<float> s = rxtest::transmit(kMartin1, source, kRate);
    rxtest::addNoise(s, 8.0, kRate);
    const rxtest::Reception plain = rxtest::receive(s, kRate, HVX_RX_DEMOD_HILBERT);
    const rxtest::Reception smoothed = rxtest::receive(s, kRate, HVX_RX_DEMOD_HILBERT | HVX_RX_LMS);
    EXPECT_EQ(smoothed.mode, kMartin1);
    EXPECT_GE(rxtest::psnr(smoothed.pixels, source), rxtest::psnr(plain.pixels, source) + 10.0);
}

// Deep in the noise the smoothing must lose no picture: headers and sync pulses are found as
// without it, and the picture is no worse.
TEST(RxOptions, LmsNoiseSmoothingLosesNoPictureDeepInTheNoise)
{
    const auto defaults = static_cast<std::uint32_t>(halvex::kDefaultRxControl);
    for (int mode : {kMartin1, kScottie1, kRobot36})
        for (double snr : {0.0, -3.0}) {
            const halvex::tx::Picture source = rxtest::pictureFor(mode, rxtest::photoPicture);
            std::vector<float> s = rxtest::transmit(mode, source, kRate, {}, 1.0, 2.0);
            rxtest::shiftFrequency(s, 40.0, kRate);
            rxtest::addNoise(s, snr, kRate, 5);
            const rxtest::Reception plain = rxtest::receive(s, kRate, defaults);
            const rxtest::Reception smoothed = rxtest::receive(s, kRate, defaults | HVX_RX_LMS);
            const std::string name = halvex::findMode(mode)->name + std::string(" at ") + std::to_string(snr);
            EXPECT_EQ(smoothed.mode, mode) << name;
            EXPECT_EQ(smoothed.lines, source.height) << name;
            EXPECT_GE(rxtest::psnr(smoothed.pixels, source), rxtest::psnr(plain.pixels, source) - 1.0) << name;
        }
}

// The sender breaks off a picture and starts another one.
std::vector<float> brokenOffThenNew(const halvex::tx::Picture& second)
{
    std::vector<float> s = rxtest::transmit(kMartin1, rxtest::pictureFor(kMartin1), kRate, {}, 0.5, 0.0);
    s.resize(static_cast<std::size_t>(40 * kRate));
    const std::vector<float> next = rxtest::transmit(kScottie1, second, kRate);
    s.insert(s.end(), next.begin(), next.end());
    return s;
}

TEST(RxOptions, AutoRestartFollowsANewVis)
{
    const halvex::tx::Picture second = rxtest::pictureFor(kScottie1, rxtest::photoPicture);
    const std::vector<float> s = brokenOffThenNew(second);

    const rxtest::Reception restarted = rxtest::receive(s, kRate, HVX_RX_DEMOD_HILBERT | HVX_RX_AUTO_RESTART);
    EXPECT_EQ(restarted.startedCount, 2);
    EXPECT_EQ(restarted.mode, kScottie1);
    EXPECT_EQ(restarted.lines, 256);
    EXPECT_GE(rxtest::psnr(restarted.pixels, second), 30.0);

    // Without it the first picture runs on and the new VIS goes unheeded.
    const rxtest::Reception kept = rxtest::receive(s, kRate, HVX_RX_DEMOD_HILBERT);
    EXPECT_EQ(kept.startedCount, 1);
    EXPECT_EQ(kept.mode, kMartin1);
}

// A picture broken off and a new one at once: with Auto-Restart the new header ends the running
// reception; without it, with Auto-Stop, a header where the picture's signal has gone ends it as
// Auto-Stop would. Either way the picture that ended and its line count are still there at the end of
// the job that reports the end, and the new reception starts in a later job, whatever the length of
// the jobs.
TEST(RxOptions, APictureBrokenOffEndsBeforeTheNextStarts)
{
    const halvex::tx::Picture first = rxtest::pictureFor(kMartin1);
    const halvex::tx::Picture second = rxtest::pictureFor(kScottie1, rxtest::photoPicture);
    // 80 s of the first picture, 176 of its 256 lines, then at once the next one.
    std::vector<float> s = rxtest::transmit(kMartin1, first, kRate, {}, 0.5, 0.0);
    s.resize(static_cast<std::size_t>(80.0 * kRate));
    const std::vector<float> next = rxtest::transmit(kScottie1, second, kRate, {}, 0.0, 1.0);
    s.insert(s.end(), next.begin(), next.end());
    struct Case {
        const char* name;
        std::uint32_t control;
    };
    const Case cases[] = {{"Auto-Restart", HVX_RX_AUTO_RESTART}, {"Auto-Stop", HVX_RX_AUTO_STOP}};
    for (const Case& c : cases)
        for (double jobSeconds : {0.2, 2.0}) {
            SCOPED_TRACE(std::string(c.name) + ", jobs of " + std::to_string(jobSeconds) + " s");
            halvex::rx::Receiver rx(kRate);
            rx.setRxControl(HVX_RX_DEMOD_HILBERT | c.control);
            std::vector<std::uint32_t> pixels(rxtest::kRxWidth * rxtest::kRxHeight, 0xFF000000u);
            std::vector<std::uint32_t> sync = pixels;
            const auto job = static_cast<std::size_t>(kRate * jobSeconds);
            int starts = 0, ends = 0, keptLines = 0;
            double keptPsnr = 0.0;
            for (std::size_t i = 0; i < s.size(); i += job) {
                const std::size_t n = std::min(job, s.size() - i);
                const halvex::rx::JobResult r =
                    rx.process({s.data() + i, n}, rxtest::viewOf(pixels), rxtest::viewOf(sync));
                if (r.ended && ends++ == 0) {
                    EXPECT_FALSE(r.started) << "the next reception cleared the picture in the job the first one ended";
                    EXPECT_EQ(rx.mode(), kMartin1);
                    keptLines = rx.linesReceived();
                    keptPsnr = rxtest::psnr(pixels, first, std::min(keptLines, 176));
                }
                starts += r.started ? 1 : 0;
            }
            EXPECT_EQ(starts, 2);
            EXPECT_GE(keptLines, 170);
            EXPECT_LE(keptLines, 180);
            EXPECT_GE(keptPsnr, 30.0);
            EXPECT_EQ(rx.mode(), kScottie1);
            EXPECT_EQ(rx.linesReceived(), 256);
            EXPECT_GE(rxtest::psnr(pixels, second), 30.0);
        }
}

// The engine hands the option word on whenever any option changes: the same word again leaves a
// running reception exactly as it was.
TEST(RxOptions, TheSameOptionsAgainChangeNothing)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1, rxtest::photoPicture);
    std::vector<float> s = rxtest::transmit(kMartin1, source, kRate);
    rxtest::addNoise(s, 15.0, kRate, 2);
    const std::uint32_t word = HVX_RX_DEMOD_HILBERT | HVX_RX_FILTER_SHARP | HVX_RX_AUTO_SLANT | HVX_RX_BUFFER_RAM;
    const rxtest::Reception plain = rxtest::receive(s, kRate, word);
    halvex::rx::Receiver rx(kRate);
    rx.setRxControl(word);
    rxtest::Reception again;
    const auto job = static_cast<std::size_t>(kRate * 0.2);
    for (std::size_t i = 0; i < s.size(); i += job) {
        rxtest::run(rx, s, kRate, again, i, i + job);
        rx.setRxControl(word);
    }
    EXPECT_EQ(again.lines, 256);
    EXPECT_TRUE(again.pixels == plain.pixels);
}

TEST(RxOptions, ReceptionStartClearsThePicture)
{
    const gdi::COLORREF clear = gdi::RGB(10, 20, 30);
    const std::uint32_t clearPixel = gdi::ColourToPixel(clear);
    const std::vector<float> s = rxtest::transmit(kMartin1, rxtest::pictureFor(kMartin1), kRate);
    for (bool autoClear : {false, true}) {
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(HVX_RX_DEMOD_HILBERT | (autoClear ? HVX_RX_AUTO_CLEAR : 0u));
        rx.setClearColour(clear);
        rxtest::Reception r;
        std::fill(r.pixels.begin(), r.pixels.end(), 0xFFFFFFFFu);
        rxtest::run(rx, s, kRate, r, 0, static_cast<std::size_t>(10 * kRate)); // about 19 lines
        ASSERT_TRUE(r.started);
        const int lines = rx.linesReceived();
        ASSERT_GT(lines, 5);
        ASSERT_LT(lines, 200);
        auto at = [&](int x, int y) { return r.pixels[static_cast<std::size_t>(y) * rxtest::kRxWidth + x]; };
        EXPECT_EQ(at(100, 200), clearPixel) << "not yet received";
        EXPECT_NE(at(100, lines / 2), clearPixel) << "received";
        // Beside and below the mode's picture only Auto-Clear clears.
        EXPECT_EQ(at(500, 100) == clearPixel, autoClear);
        EXPECT_EQ(at(100, 400) == clearPixel, autoClear);
    }
}

} // namespace
