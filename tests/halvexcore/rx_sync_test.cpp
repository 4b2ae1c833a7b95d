// The sync pulse's position: found from the fixed tones beside it, so that the picture around a
// pulse does not move it and the clock measured on the pulses is the sender's whatever it sends.

#include "devkit/radio_channel.h"
#include "support/devkit_names.h"

#include "halvexcore/rx/pulse_edges.h"
#include "halvexcore/tx/modulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kRate = 11025.0;
constexpr int kScottie1 = 0;
constexpr int kMartin1 = 3;
constexpr int kRobot36 = 5;
constexpr int kWraase180 = 12;
constexpr int kPd120 = 15;
constexpr int kPasokon3 = 20;
constexpr int kRobot24Mono = 9;

const halvex::Segment* beside(const halvex::Mode& mode, int side)
{
    const auto& s = mode.evenPeriod;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].part == halvex::Part::Sync)
            return &s[(i + s.size() + side) % s.size()];
    return nullptr;
}

// One pulse of the mode between two stretches of video of one level each (the separator and the
// porch the mode puts beside its pulse included); where the pulse starts, in samples.
struct Pulse {
    std::vector<float> samples;
    double start;
};
Pulse pulseBetween(int mode, double beforeHz, double afterHz, double leadSamples, double noiseDb = 99.0,
                   unsigned seed = 1)
{
    const halvex::Mode& m = *halvex::findMode(mode);
    halvex::tx::Program program;
    const double leadMs = leadSamples * 1000.0 / kRate;
    program.silence(leadMs);
    program.tone(30.0, beforeHz);
    double startMs = leadMs + 30.0;
    if (const halvex::Segment* s = beside(m, -1); s->part == halvex::Part::Gap) {
        program.tone(s->ms, s->hz);
        startMs += s->ms;
    }
    const double syncMs = beside(m, 0)->ms;
    program.tone(syncMs, halvex::kSyncHz);
    if (const halvex::Segment* s = beside(m, 1); s->part == halvex::Part::Gap)
        program.tone(s->ms, s->hz);
    program.tone(30.0, afterHz);
    halvex::tx::Modulator modulator(kRate);
    std::vector<float> samples(static_cast<std::size_t>(program.totalMs() * kRate / 1000.0) + 1);
    modulator.start(std::move(program));
    samples.resize(modulator.render(samples));
    if (noiseDb < 90.0)
        rxtest::addNoise(samples, noiseDb, kRate, seed);
    return {samples, startMs * kRate / 1000.0};
}

double startFound(int mode, const Pulse& p, double rough, bool afterHeader = false, double toneOffsetHz = 0.0)
{
    const halvex::rx::PulseEdges edges(*halvex::findMode(mode), kRate);
    const std::optional<double> s = edges.pulseStart(p.samples, 0, rough, kRate / 1000.0, toneOffsetHz, afterHeader);
    return s ? *s : -1e9;
}

TEST(RxSync, ThePulseStartDoesNotMoveWithThePictureBesideIt)
{
    // Black, white and a grey on either side; the pulse anywhere between two samples; the rough
    // start a few samples off either way.
    for (int mode : {kScottie1, kMartin1, kRobot36, kWraase180, kPd120, kPasokon3})
        for (double before : {halvex::kBlackHz, halvex::kWhiteHz, 1900.0})
            for (double after : {halvex::kBlackHz, halvex::kWhiteHz, 1700.0})
                for (double fraction : {0.0, 0.3, 0.7})
                    for (double off : {-2.0, 2.5}) {
                        const Pulse p = pulseBetween(mode, before, after, 100 + fraction);
                        EXPECT_NEAR(startFound(mode, p, p.start + off), p.start, 0.05)
                            << halvex::findMode(mode)->name << " between " << before << " and " << after << " Hz";
                    }
}

TEST(RxSync, TheFirstPulseIsFoundWhereTheHeadersLastBitRunsIntoIt)
{
    // The header's stop bit is the sync tone: the pulse looks far longer than it is.
    for (int mode : {kMartin1, kRobot36, kPd120}) {
        const Pulse p = pulseBetween(mode, halvex::kSyncHz, halvex::kWhiteHz, 100.3);
        EXPECT_NEAR(startFound(mode, p, p.start - 20.0, true), p.start, 0.05) << halvex::findMode(mode)->name;
    }
}

TEST(RxSync, InNoiseThePictureBesideThePulseLeavesNoBias)
{
    for (int mode : {kScottie1, kMartin1, kRobot36, kPd120}) {
        double mean[2] = {0.0, 0.0};
        for (int side = 0; side < 2; ++side) {
            const double level = side == 0 ? halvex::kBlackHz : halvex::kWhiteHz;
            int found = 0;
            for (unsigned seed = 1; seed <= 40; ++seed) {
                const Pulse p = pulseBetween(mode, level, level, 100 + 0.37 * seed, 20.0, seed);
                const double s = startFound(mode, p, p.start + 1.0);
                if (s > -1e8) {
                    mean[side] += s - p.start;
                    ++found;
                }
            }
            ASSERT_GE(found, 36) << halvex::findMode(mode)->name;
            mean[side] /= found;
            EXPECT_NEAR(mean[side], 0.0, 0.15) << halvex::findMode(mode)->name << " beside " << level << " Hz";
        }
    }
}

TEST(RxSync, AStrongEchoMovesThePulseAlikeWhateverTheTuning)
{
    // An echo 1 ms late and 0.9 as strong gives each tone its own phase, which the tuning turns:
    // the pulse must be found for every tuning, between the two paths' edges, and not be moved
    // about by that phase (a fit that keeps the phase unbroken moved it over 6 samples).
    const auto delay = static_cast<std::size_t>(std::lround(0.001 * kRate));
    for (int mode : {kScottie1, kRobot36, kPd120}) {
        double lowest = 1e9, highest = -1e9;
        for (double offset : {-50.0, -20.0, 0.0, 20.0, 50.0}) {
            Pulse p = pulseBetween(mode, 1900.0, 1900.0, 100.3);
            rxtest::shiftFrequency(p.samples, offset, kRate);
            std::vector<float> echoed(p.samples);
            for (std::size_t i = delay; i < echoed.size(); ++i)
                echoed[i] += 0.9f * p.samples[i - delay];
            p.samples.swap(echoed);
            const double s = startFound(mode, p, p.start + 2.0, false, offset) - p.start;
            lowest = std::min(lowest, s);
            highest = std::max(highest, s);
        }
        EXPECT_GT(lowest, -0.5) << halvex::findMode(mode)->name;
        EXPECT_LT(highest, static_cast<double>(delay) + 0.5) << halvex::findMode(mode)->name;
        EXPECT_LT(highest - lowest, 3.5) << halvex::findMode(mode)->name;
    }
}

TEST(RxSync, ModesWithoutAPorchAreLeftToTheRoughSearch)
{
    const Pulse p = pulseBetween(kRobot24Mono, halvex::kBlackHz, halvex::kWhiteHz, 100.0);
    EXPECT_LT(startFound(kRobot24Mono, p, p.start), -1e8);
}

// Through the whole receiver: the clock measured on the pulses is the sender's, whatever the
// picture, with the sound card's clock right or 1000 ppm off.
TEST(RxSync, TheClockMeasuredIsTheSendersWhateverThePicture)
{
    const auto flat = [](int width, int height) {
        return halvex::tx::Picture{width, height,
                                   std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, 0xFF808080u)};
    };
    struct Case {
        halvex::tx::Picture (*make)(int, int);
        const char* picture;
        double ppm;
    };
    const Case cases[] = {{rxtest::testCard, "test card", 0.0},
                          {rxtest::photoPicture, "photo", 0.0},
                          {flat, "flat grey", 0.0},
                          {rxtest::testCard, "test card", 1000.0},
                          {rxtest::photoPicture, "photo", -1000.0}};
    for (int mode : {kScottie1, kMartin1, kRobot36, kPd120})
        for (const Case& c : cases) {
            std::vector<float> s = rxtest::transmit(mode, rxtest::pictureFor(mode, c.make), kRate);
            rxtest::clockError(s, c.ppm);
            const rxtest::Reception r = rxtest::receive(
                s, kRate, HVX_RX_DEMOD_HILBERT | HVX_RX_FILTER_SHARP | HVX_RX_AUTO_SLANT | HVX_RX_BUFFER_RAM);
            EXPECT_NEAR((r.rxClock / (kRate * (1.0 + c.ppm * 1e-6)) - 1.0) * 1e6, 0.0, 0.2)
                << halvex::findMode(mode)->name << ", " << c.picture << ", " << c.ppm << " ppm";
        }
}

// Correct Slant on a straight picture draws it from its pulses where the header put it, with every
// demodulator: the pulses are read as late as the demodulator reads the picture.
TEST(RxSync, CorrectSlantLeavesAStraightPictureWhereItIs)
{
    for (std::uint32_t demod : {HVX_RX_DEMOD_HILBERT, 0, HVX_RX_DEMOD_ZERO_CROSSING})
        for (int mode : {kMartin1, kRobot36, kPd120}) {
            const halvex::tx::Picture source = rxtest::pictureFor(mode, rxtest::photoPicture);
            halvex::rx::Receiver rx(kRate);
            rx.setRxControl(demod | HVX_RX_BUFFER_RAM | HVX_RX_FILTER_SHARP);
            rxtest::Reception r;
            rxtest::run(rx, rxtest::transmit(mode, source, kRate), kRate, r);
            const double byHeader = rxtest::psnr(r.pixels, source);
            ASSERT_TRUE(rx.correctSlant());
            rx.process({}, rxtest::viewOf(r.pixels), {});
            EXPECT_GE(rxtest::psnr(r.pixels, source), byHeader - 0.5)
                << halvex::findMode(mode)->name << ", demodulator " << demod;
            EXPECT_NEAR(rx.rxClock(), kRate, kRate * 0.2e-6);
        }
}

} // namespace
