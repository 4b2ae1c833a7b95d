// Line timing: tuning offset, a sound card's clock error (slant) and lost samples (re-sync).

#include "devkit/radio_channel.h"
#include "support/devkit_names.h"

#include "halvexcore/settings/settings.h"
#include "halvexcore/tx/modulator.h"
#include "halvexcore/tx/picture_scan.h"
#include "halvexcore/tx/vis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace {

// Puts a known fault on a transmitted picture (mistuning, a clock error, lost samples or doubtful
// header bits) and judges the receiver by the PSNR of what it draws and by the mode, clock or
// tuning it reports. The helpers build the faulty signal, and rxtest::receive or rxtest::run feeds
// it in. Tests that go on using the receiver after the reception own it themselves: a correction
// asked for then is drawn by one more process call without samples.
constexpr double kRate = 11025.0;
// Mode numbers as findMode takes them and Reception::mode reports them, not VIS codes.
constexpr int kMartin1 = 3;
constexpr int kScottie1 = 0;
constexpr int kPd120 = 15;
constexpr int kPd290 = 19;
constexpr int kMartin2 = 4;

// offsetHz moves all tones alike. ppm is the error of the sampling clock, positive when it runs
// fast: 200 ppm at 11025 Hz is a true rate of about 11027.2 Hz.
struct Air {
    double offsetHz;
    double ppm;
};

// The tuning shift comes before the clock error, as in a real station, where the sound card
// samples audio that is already mistuned.
std::vector<float> onAir(int mode, const halvex::tx::Picture& source, Air air, double rate = kRate)
{
    std::vector<float> s = rxtest::transmit(mode, source, rate);
    rxtest::shiftFrequency(s, air.offsetHz, rate);
    rxtest::clockError(s, air.ppm);
    return s;
}

TEST(RxTiming, AutoSlantRemovesOffsetAndClockError)
{
    // Both signs of offset and clock error occur, and both kinds of buffer, since the redraw reads
    // the reception back from the buffer.
    const struct {
        int mode;
        Air air;
        std::uint32_t buffer;
        double rate;
    } cases[] = {
        {kMartin1, {100.0, 200.0}, HVX_RX_BUFFER_RAM, kRate},   {kMartin1, {-100.0, -200.0}, HVX_RX_BUFFER_FILE, kRate},
        {kScottie1, {50.0, -150.0}, HVX_RX_BUFFER_RAM, kRate},  {kPd120, {-50.0, 200.0}, HVX_RX_BUFFER_RAM, kRate},
        {kMartin1, {60.0, -200.0}, HVX_RX_BUFFER_RAM, 48000.0}, // the receiver works on every 4th sample there
    };
    for (const auto& c : cases) {
        const halvex::tx::Picture source = rxtest::pictureFor(c.mode);
        const rxtest::Reception r = rxtest::receive(onAir(c.mode, source, c.air, c.rate), c.rate,
                                                    HVX_RX_DEMOD_HILBERT | HVX_RX_AUTO_SLANT | c.buffer);
        const std::string name = halvex::findMode(c.mode)->name + std::string(" at ") + std::to_string(c.rate);
        EXPECT_EQ(r.mode, c.mode) << name;
        EXPECT_EQ(r.lines, halvex::findMode(c.mode)->height) << name;
        EXPECT_GE(rxtest::psnr(r.pixels, source), 33.0) << name << " offset " << c.air.offsetHz;
        // The clock is reported at the input rate even where the receiver works on fewer samples:
        // -200 ppm at 48000 Hz must give 47990.4 Hz, within 0.48 Hz.
        EXPECT_NEAR(r.rxClock, c.rate * (1.0 + c.air.ppm * 1e-6), c.rate * 10e-6) << name;
    }
}

// Rows that differ between two states of the picture.
int rowsChanged(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after)
{
    int rows = 0;
    for (int y = 0; y < rxtest::kRxHeight; ++y) {
        const auto row = static_cast<std::ptrdiff_t>(y) * rxtest::kRxWidth;
        rows += std::equal(before.begin() + row, before.begin() + row + rxtest::kRxWidth, after.begin() + row) ? 0 : 1;
    }
    return rows;
}

// Feeds the signal in jobs of 0.2 s, as a sound card would, and compares the picture before and
// after each one. This shows that the redraw is spread over jobs and that the end is told only
// when nothing is left to draw.
TEST(RxTiming, AutoSlantDrawsAgainOverManyJobsAndTellsTheEndOnceThePictureIsWhole)
{
    const struct {
        int mode;
        double ppm;
    } cases[] = {{kPd120, 100.0}, {kPd290, -100.0}}; // clocks whose fits move the whole picture
    for (const auto& c : cases) {
        const halvex::tx::Picture source = rxtest::pictureFor(c.mode);
        std::vector<float> signal = onAir(c.mode, source, {0.0, c.ppm});
        // Ten seconds of silence follow the picture, so that jobs keep coming in which a redraw
        // still under way can finish before the end is told.
        signal.resize(signal.size() + static_cast<std::size_t>(10 * kRate), 0.0f);
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(halvex::kDefaultRxControl);
        rxtest::Reception r;
        // An empty atEnd means that the end has not been told yet. It doubles as the check against
        // a second telling.
        std::vector<std::uint32_t> before = r.pixels, atEnd;
        int mostRowsInAJob = 0;
        bool started = false;
        const auto job = static_cast<std::size_t>(kRate * 0.2);
        for (std::size_t i = 0; i < signal.size(); i += job) {
            // The last job is shorter when the signal is not a multiple of 2205 samples.
            const std::size_t n = std::min(job, signal.size() - i);
            const halvex::rx::JobResult j = rx.process(std::span<const float>(signal.data() + i, n),
                                                       rxtest::viewOf(r.pixels), rxtest::viewOf(r.sync));
            // The job of the start clears the picture.
            if (started)
                mostRowsInAJob = std::max(mostRowsInAJob, rowsChanged(before, r.pixels));
            // Set after the comparison, so that the job of the start itself is left out and
            // counting begins with the next one.
            started = started || j.started;
            before = r.pixels;
            if (j.ended) {
                EXPECT_TRUE(atEnd.empty()) << "told twice";
                EXPECT_FALSE(j.receiving);
                atEnd = r.pixels;
            }
        }
        const std::string name = halvex::findMode(c.mode)->name + std::string(" ") + std::to_string(c.ppm) + " ppm";
        ASSERT_FALSE(atEnd.empty()) << name;
        // r.pixels now holds the state after the last job, so a row altered after the end and left
        // so shows up here.
        EXPECT_EQ(rowsChanged(atEnd, r.pixels), 0) << name << ": drawn on after its end was told";
        // A job draws the period that came and a band of the redraw, never the whole picture again.
        EXPECT_LT(mostRowsInAJob, 80) << name;
        EXPECT_GE(rxtest::psnr(r.pixels, source), 33.0) << name;
    }
}

// The counterpart of the tests with correction: 300 ppm over the roughly 114 s of a Martin 1
// picture add up to about 34 ms, some 75 pixels at the last line. The clock must stay exactly
// nominal, as nothing was asked to measure it.
TEST(RxTiming, WithoutSlantCorrectionTheClockErrorSlantsThePicture)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    const rxtest::Reception r = rxtest::receive(onAir(kMartin1, source, {0.0, 300.0}), kRate, HVX_RX_DEMOD_HILBERT);
    EXPECT_LT(rxtest::psnr(r.pixels, source), 25.0);
    EXPECT_EQ(r.rxClock, kRate);
}

TEST(RxTiming, CorrectSlantRedrawsTheBufferedReception)
{
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    const std::vector<float> signal = onAir(kMartin1, source, {30.0, 300.0});
    for (std::uint32_t buffer : {HVX_RX_BUFFER_RAM, HVX_RX_BUFFER_FILE}) {
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(HVX_RX_DEMOD_HILBERT | buffer);
        rxtest::Reception r;
        rxtest::run(rx, signal, kRate, r);
        ASSERT_TRUE(r.ended);
        // The picture has to be slanted first, or the 33 dB below would prove nothing about
        // correctSlant.
        EXPECT_LT(rxtest::psnr(r.pixels, source), 25.0);

        ASSERT_TRUE(rx.correctSlant());
        // No new samples are needed: correctSlant gets no picture to draw into, so the redraw
        // happens in this call, which is given the views.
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
    EXPECT_FALSE(rx.correctSlant()); // nothing received yet
    // No buffer bit is set here. The signal does have a slant to correct, so the refusal cannot
    // come from a picture that was straight already.
    rx.setRxControl(HVX_RX_DEMOD_HILBERT);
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
    const int firstAfter = 140; // rows well after the dropout at about line 130
    // Judges only the rows from firstAfter on. The source is packed at its own width while
    // received rows lie kRxWidth apart, so each side skips its rows with its own stride.
    auto lowerPsnr = [&](const rxtest::Reception& r) {
        halvex::tx::Picture lower{source.width, source.height - firstAfter, {}};
        lower.pixels.assign(source.pixels.begin() + firstAfter * source.width, source.pixels.end());
        std::vector<std::uint32_t> rows(r.pixels.begin() + firstAfter * rxtest::kRxWidth, r.pixels.end());
        return rxtest::psnr(rows, lower);
    };

    // Without re-sync the 25 ms lost move the later rows by about 55 pixels, which keeps them
    // below 25 dB.
    const rxtest::Reception plain = rxtest::receive(signal, kRate, HVX_RX_DEMOD_HILBERT);
    EXPECT_LT(lowerPsnr(plain), 25.0);
    const rxtest::Reception resynced = rxtest::receive(signal, kRate, HVX_RX_DEMOD_HILBERT | HVX_RX_AUTO_RESYNC);
    EXPECT_GE(lowerPsnr(resynced), 33.0);

    // hvxReSync at the end puts the phase onto the last pulses.
    halvex::rx::Receiver rx(kRate);
    rx.setRxControl(HVX_RX_DEMOD_HILBERT | HVX_RX_BUFFER_RAM);
    rxtest::Reception manual;
    rxtest::run(rx, signal, kRate, manual);
    rx.reSync();
    // The empty job carries out the re-sync and draws from the RAM buffer. The view for the sync
    // picture may be left empty.
    EXPECT_TRUE(rx.process({}, rxtest::viewOf(manual.pixels), {}).redrawn);
    EXPECT_GE(lowerPsnr(manual), 33.0);
}

// The offsets reach the middle of the bit tones and beyond: at +120 Hz a one sent at 1100 Hz
// arrives at 1220 Hz, nearer to the tone of a zero. The bits can be read only after the offset has
// been measured and taken out.
TEST(RxTiming, VisToleratesMistuning)
{
    for (double offset : {-120.0, -100.0, 100.0, 120.0}) {
        const halvex::tx::Picture source = rxtest::pictureFor(kScottie1);
        halvex::rx::Receiver rx(kRate);
        rx.setRxControl(HVX_RX_DEMOD_HILBERT);
        rxtest::Reception r;
        rxtest::run(rx, onAir(kScottie1, source, {offset, 0.0}), kRate, r);
        EXPECT_EQ(r.mode, kScottie1) << offset;
        EXPECT_NEAR(rx.tuningOffset(), offset, 5.0);
        EXPECT_GE(rxtest::psnr(r.pixels, source), 35.0) << offset;
    }
}

// A Martin 1 header with some of its bits (0-6 code, 7 parity) sent near the middle of the
// 1100/1300 Hz pair, then the Martin 1 picture.
std::vector<float> martin1WithDoubtfulBits(const std::vector<std::pair<int, double>>& doubtful,
                                           const halvex::tx::Picture& source)
{
    const halvex::Mode& mode = *halvex::findMode(kMartin1);
    const unsigned code = static_cast<unsigned>(mode.vis) | 1u << 7; // three ones: the parity bit is a one
    halvex::tx::Program program;
    program.silence(500.0);
    program.tone(300.0, halvex::tx::kLeaderHz);
    program.tone(10.0, halvex::kSyncHz);
    program.tone(300.0, halvex::tx::kLeaderHz);
    program.tone(halvex::tx::kVisBitMs, halvex::kSyncHz);
    for (int bit = 0; bit < 8; ++bit) {
        double hz = (code >> bit) & 1 ? halvex::tx::kVisOneHz : halvex::tx::kVisZeroHz;
        for (const auto& [which, sentHz] : doubtful)
            if (which == bit)
                hz = sentHz;
        program.tone(halvex::tx::kVisBitMs, hz);
    }
    program.tone(halvex::tx::kVisBitMs, halvex::kSyncHz);
    halvex::tx::appendPicture(program, mode, source);
    program.silence(1000.0);
    halvex::tx::Modulator modulator(kRate);
    // The length is read before the program is moved into the modulator. One sample is added for
    // the fraction cut off, and the vector then shrinks to what was rendered.
    std::vector<float> samples(static_cast<std::size_t>(program.totalMs() * kRate / 1000.0) + 1);
    modulator.start(std::move(program));
    samples.resize(modulator.render(samples));
    return samples;
}

TEST(RxTiming, DoubtfulVisBitsAreSettledByParityAndSyncPulses)
{
    // The second case rests on this: the two codes differ in bit 2 alone, so losing that bit turns
    // Martin 1 into Martin 2.
    ASSERT_EQ(halvex::findMode(kMartin2)->vis, halvex::findMode(kMartin1)->vis & ~0x4);
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> doubtful;
    };
    // 1215 Hz is just on the zero's side of 1200 Hz, so a one sent there reads as a zero. With bit
    // 2 alone the parity fails; with bit 7 as well two ones and a parity of zero agree, and the
    // header looks valid.
    const Case cases[] = {
        {"one bit read wrong: the parity mends it", {{2, 1215.0}}},
        {"two bits read wrong: a valid Martin 2 header, the pulses say Martin 1", {{2, 1215.0}, {7, 1215.0}}},
        {"a bit right on the middle", {{2, 1200.0}}},
    };
    const halvex::tx::Picture source = rxtest::pictureFor(kMartin1);
    for (const Case& c : cases) {
        const rxtest::Reception r =
            rxtest::receive(martin1WithDoubtfulBits(c.doubtful, source), kRate, HVX_RX_DEMOD_HILBERT | 0x20000000);
        // Exactly one start may be told, so the receiver cannot announce a wrong mode first and
        // start again in the right one.
        EXPECT_EQ(r.startedCount, 1) << c.what;
        EXPECT_EQ(r.mode, kMartin1) << c.what;
        EXPECT_EQ(r.lines, 256) << c.what;
        EXPECT_GE(rxtest::psnr(r.pixels, source), 35.0) << c.what;
    }
}

} // namespace
