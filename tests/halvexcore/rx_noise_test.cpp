// Receptions deep in the noise, with the settings of a first start (the ones halvex-receive
// uses): whole pictures in the right mode, on the sender's clock, an end where the signal ends,
// and levels and colours where the sender put them.

#include "devkit/radio_channel.h"
#include "support/devkit_names.h"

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

// Headers 3 dB below the noise, mistuned by 40 Hz: the noise scatters what is read of their bits
// widely, yet whatever the draw the picture comes out whole in its mode (also where a mode of
// longer periods, with fewer pulses in view, happens to find pulses as strong as the right one).
TEST(RxNoise, HeadersDeepInTheNoiseAreReadWhateverTheDraw)
{
    const struct {
        int mode;
        unsigned seed;
    } cases[] = {{kRobot36, 19}, {kMartin1, 19}, {kScottie1, 18}, {kScottie1, 19}, {kPd120, 18},
                 {kPd120, 19},   {kRobot36, 12}, {kScottie1, 17}, {kScottie1, 23}, {kPd120, 20}};
    for (const auto& [mode, seed] : cases) {
        const halvex::tx::Picture source = rxtest::pictureFor(mode, rxtest::testCard);
        const rxtest::Reception r = rxtest::receive(onAir(mode, source, {-3.0, 40.0, 0.0}, seed), kRate, kDefaults);
        const std::string name = halvex::findMode(mode)->name + std::string(", draw ") + std::to_string(seed);
        EXPECT_EQ(r.mode, mode) << name;
        EXPECT_EQ(r.lines, source.height) << name;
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

// The noise grows while the header is sent: deep in it the pull on the frequency read of the two
// leaders then differs by tens of Hz, yet they are one tone and the header must be read.
TEST(RxNoise, AHeaderIsReadWhenTheNoiseGrowsOverItsLeaders)
{
    for (double louderDb : {2.0, 4.0})
        for (unsigned seed : {1u, 2u}) {
            const halvex::tx::Picture source = rxtest::pictureFor(kMartin1, rxtest::photoPicture);
            std::vector<float> s = rxtest::transmit(kMartin1, source, kRate, {}, 1.0, 2.0);
            std::vector<float> clean = s;
            rxtest::addNoise(s, -3.0, kRate, seed);
            // Over the first leader only, the noise louderDb stronger.
            std::vector<float> more = clean;
            rxtest::addNoise(more, -3.0 - 10.0 * std::log10(std::pow(10.0, louderDb / 10.0) - 1.0), kRate, seed + 10);
            for (std::size_t i = static_cast<std::size_t>(kRate); i < static_cast<std::size_t>(1.3 * kRate); ++i)
                s[i] += more[i] - clean[i];
            const rxtest::Reception r = rxtest::receive(s, kRate, kDefaults);
            EXPECT_EQ(r.mode, kMartin1) << louderDb << " dB, draw " << seed;
            EXPECT_EQ(r.lines, source.height) << louderDb << " dB, draw " << seed;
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

// Clicks of static, ten a second and twenty times as strong as the signal: none may leave a dash,
// at the engine's rate or at a sound card's 48 kHz.
TEST(RxNoise, ClicksLeaveNoDashes)
{
    const halvex::Mode& m = *halvex::findMode(kMartin1);
    const halvex::tx::Picture grey{m.width, m.height, std::vector<std::uint32_t>(m.width * m.height, 0xFF808080u)};
    for (double rate : {kRate, 48000.0}) {
        std::vector<float> s = rxtest::transmit(kMartin1, grey, rate, {}, 1.0, 2.0);
        rxtest::addNoise(s, 30.0, rate, 3);
        rxtest::addClicks(s, 10.0, 20.0, rate, 3);
        const rxtest::Reception r = rxtest::receive(s, rate, kDefaults);
        ASSERT_EQ(r.lines, m.height) << rate;
        // A dash is a run of pixels far from the grey; the noise alone makes none.
        int far = 0;
        for (int y = 0; y < m.height; ++y)
            for (int x = 0; x < m.width; ++x) {
                const std::uint32_t px = r.pixels[static_cast<std::size_t>(y) * rxtest::kRxWidth + x];
                for (int shift : {0, 8, 16})
                    far += std::abs(static_cast<int>((px >> shift) & 0xFF) - 0x80) > 30 ? 1 : 0;
            }
        EXPECT_LT(far, m.width * m.height * 3 / 1000) << rate << " Hz, far-off pixels: " << far;
    }
}

// A signal that grows louder and stays so is no click: the picture goes on.
TEST(RxNoise, ASignalGrowingLouderIsNoClick)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1, rxtest::photoPicture);
    std::vector<float> s = rxtest::transmit(kMartin1, source, kRate, {}, 1.0, 2.0);
    rxtest::addNoise(s, 30.0, kRate, 4);
    const auto middle = static_cast<std::size_t>((1.0 + 0.91 + 128 * 0.446446) * kRate);
    for (std::size_t i = middle; i < s.size(); ++i)
        s[i] *= 10.0f;
    const rxtest::Reception r = rxtest::receive(s, kRate, kDefaults);
    EXPECT_EQ(r.lines, source.height);
    EXPECT_GE(rxtest::psnr(r.pixels, source), 33.0);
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
