// The transmitter's audio measured against the published mode timings.

#include "halvexcore/modes.h"
#include "halvexcore/tx/modulator.h"
#include "halvexcore/tx/transmitter.h"
#include "halvexcore/tx/vis.h"
#include "signal_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

using namespace halvex;

namespace {

constexpr double kRate = 11025.0;
constexpr double kVisMs = 910.0;

tx::Picture uniformPicture(const Mode& mode, std::uint32_t pixel)
{
    tx::Picture p;
    p.width = mode.width;
    p.height = mode.height;
    p.pixels.assign(static_cast<std::size_t>(p.width) * p.height, pixel);
    return p;
}

class EveryMode : public testing::TestWithParam<int> {
protected:
    const Mode& mode() const { return *findMode(GetParam()); }
};

std::string modeLabel(const testing::TestParamInfo<int>& info)
{
    std::string name = findMode(info.param)->name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

} // namespace

TEST(ModeTable, NumberedFromScottie1WithTheLargestPictureFittingTheEnginePicture)
{
    ASSERT_GE(modeCount(), 23);
    EXPECT_STREQ(findMode(0)->name, "Scottie 1");
    EXPECT_EQ(findMode(-1), nullptr);
    EXPECT_EQ(findMode(modeCount()), nullptr);
    int widest = 0, tallest = 0;
    for (int m = 0; m < modeCount(); ++m) {
        widest = std::max(widest, findMode(m)->width);
        tallest = std::max(tallest, findMode(m)->height);
    }
    EXPECT_EQ(widest, 800);
    EXPECT_EQ(tallest, 616);
}

// Published line periods (ms) and image times, independent of how the table spells the parts.
TEST(ModeTable, LinePeriodsMatchThePublishedValues)
{
    struct Case {
        const char* name;
        int vis;
        int width, height;
        double lineMs;
    };
    const Case cases[] = {
        {"Scottie 1", 60, 320, 256, 428.22},
        {"Scottie 2", 56, 320, 256, 277.692},
        {"Scottie DX", 76, 320, 256, 1050.3},
        {"Martin 1", 44, 320, 256, 446.446},
        {"Martin 2", 40, 320, 256, 226.798},
        {"Robot 36", 8, 320, 240, 150.0},
        {"Robot 72", 12, 320, 240, 300.0},
        {"Robot 8 B/W", 2, 160, 120, 66.9},
        {"Robot 12 B/W", 6, 160, 120, 100.0},
        {"Robot 24 B/W", 10, 320, 240, 100.0},
        {"Wraase SC2-60", 59, 320, 256, 240.38},
        {"Wraase SC2-120", 63, 320, 256, 475.53},
        {"Wraase SC2-180", 55, 320, 256, 711.0225},
        {"PD50", 93, 320, 256, 388.16},
        {"PD90", 99, 320, 256, 703.04},
        {"PD120", 95, 640, 496, 508.48},
        {"PD160", 98, 512, 400, 804.416},
        {"PD180", 96, 640, 496, 754.24},
        {"PD240", 97, 640, 496, 1000.0},
        {"PD290", 94, 800, 616, 937.28},
        {"Pasokon P3", 113, 640, 496, 409.375},
        {"Pasokon P5", 114, 640, 496, 614.0625},
        {"Pasokon P7", 115, 640, 496, 818.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Mode* found = nullptr;
        for (int m = 0; m < modeCount(); ++m)
            if (std::string(findMode(m)->name) == c.name)
                found = findMode(m);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->vis, c.vis);
        EXPECT_EQ(found->width, c.width);
        EXPECT_EQ(found->height, c.height);
        for (int p = 0; p < 2; ++p)
            EXPECT_NEAR(periodMs(*found, p), c.lineMs, 0.0005);
    }
}

// The VIS header read back from the samples: each 30 ms bit at its tone, LSB first, parity.
TEST_P(EveryMode, VisHeaderTonesAndBits)
{
    const auto samples = tx::renderTransmission(GetParam(), uniformPicture(mode(), 0xFF808080u), kRate);
    const auto hz = probe::instantaneousHz(samples, kRate);
    struct Part {
        double from, to, hz;
    };
    const Part fixed[] = {{0, 300, 1900}, {300, 310, 1200}, {310, 610, 1900}, {610, 640, 1200}, {880, 910, 1200}};
    for (const Part& p : fixed)
        EXPECT_NEAR(probe::meanHz(hz, kRate, p.from + 2, p.to - 2), p.hz, 3.0) << p.from;

    int code = 0, ones = 0;
    for (int bit = 0; bit < 8; ++bit) {
        const double from = 640 + 30.0 * bit;
        const double f = probe::meanHz(hz, kRate, from + 3, from + 27);
        ASSERT_TRUE(std::abs(f - 1100) < 3 || std::abs(f - 1300) < 3) << "bit " << bit << " at " << f;
        const int value = f < 1200 ? 1 : 0;
        ones += value;
        if (bit < 7)
            code |= value << bit;
    }
    EXPECT_EQ(code, mode().vis);
    EXPECT_EQ(ones % 2, mode().oddParity ? 1 : 0);

    // Bit edges on the 30 ms grid: the start bit (1200) and each 1100 run begin where they should.
    const auto low = probe::runsBelow(hz, kRate, 1250.0, 5.0);
    ASSERT_FALSE(low.empty());
    EXPECT_NEAR(low.front().startMs, 300.0, 0.15);
    EXPECT_NEAR(low.front().endMs, 310.0, 0.15);
}

// Sync pulses found in the audio: their count, spacing averaged over the whole picture, length
// and place, and the total length of the transmission.
TEST_P(EveryMode, LinePeriodOverAWholePicture)
{
    const Mode& m = mode();
    const auto samples = tx::renderTransmission(GetParam(), uniformPicture(m, 0xFF000000u), kRate);
    EXPECT_NEAR(samples.size() / kRate * 1000.0, kVisMs + imageMs(m), 1000.0 / kRate + 1e-6);

    const auto hz = probe::instantaneousHz(samples, kRate);
    const double syncMs = [&] {
        for (const Segment& s : m.evenPeriod)
            if (s.part == Part::Sync)
                return s.ms;
        return 0.0;
    }();
    // The VIS stop bit runs into the first pulse at the same tone, so edges are timed by the
    // end of each pulse, and the first pulse's start is not measured.
    auto syncs = probe::runsBelow(hz, kRate, 1350.0, 3.0, kVisMs - 35.0);
    if (m.startSyncMs > 0.0) {
        ASSERT_FALSE(syncs.empty());
        EXPECT_NEAR(syncs.front().endMs, kVisMs + m.startSyncMs, 0.2);
        syncs.erase(syncs.begin());
    }
    ASSERT_EQ(static_cast<int>(syncs.size()), periodCount(m));
    const double measured = (syncs.back().endMs - syncs.front().endMs) / (syncs.size() - 1);
    double published = 0.0;
    for (int p = 0; p < periodCount(m) - 1; ++p)
        published += periodMs(m, p);
    published /= periodCount(m) - 1;
    EXPECT_NEAR(measured, published, 0.1);

    EXPECT_NEAR(syncs.front().endMs, kVisMs + m.startSyncMs + syncOffsetMs(m) + syncMs, 0.3);
    for (const auto& s : {syncs[1], syncs[syncs.size() / 2], syncs.back()})
        EXPECT_NEAR(s.endMs - s.startMs, syncMs, 0.25);
}

// The length a WAV header is given before the first sample is rendered: exactly what is rendered,
// with identifications after the picture and at rates that do not divide the block times.
TEST_P(EveryMode, SamplesAreCountedBeforeTheyAreRendered)
{
    tx::Ids ids;
    ids.fsk = ids.cw = true;
    ids.call = "DL1ABC";
    const tx::Picture picture = uniformPicture(mode(), 0xFF336699u);
    const double rates[] = {8000.0, kRate, 44100.0, 11025.37};
    for (const double rate : GetParam() % 4 == 0 ? std::span(rates) : std::span(rates).first(2)) {
        const std::uint64_t counted = tx::Modulator::samplesOf(tx::pictureProgram(mode(), picture, ids), rate);
        EXPECT_EQ(counted, tx::renderTransmission(GetParam(), picture, rate, ids).size()) << rate;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EveryMode, testing::Range(0, 23), modeLabel);

// Sync, porch and scan tones of one period for a pure red picture: the colour order and the
// colour space show in which scan carries which frequency. Stretches shorter than 1.4 ms are too
// short to measure a tone in; the line timing test covers their length.
TEST(ModeTones, SyncPorchesAndScansOfRepresentativeModes)
{
    constexpr double red = 2300, black = 1500;
    constexpr double yRed = 1755.6, ryRed = 2252.9, byRed = 1783.0; // studio-range YCrCb of pure red
    struct Case {
        const char* name;
        std::vector<double> even; // expected mean frequency of each segment of period 0
        std::vector<double> odd;  // period 1, where it differs
    };
    const std::vector<Case> cases = {
        {"Martin 1", {1200, black, black, black, black, black, red, black}, {}},
        {"Scottie 1", {black, black, black, black, 1200, black, red}, {}},
        {"Wraase SC2-180", {1200, black, red, black, black}, {}},
        {"Pasokon P3", {1200, black, red, black, black, black, black, black}, {}},
        {"Robot 36", {1200, black, yRed, black, 1900, ryRed}, {1200, black, yRed, 2300, 1900, byRed}},
        {"Robot 72", {1200, black, yRed, black, 1900, ryRed, 2300, black, byRed}, {}},
        {"PD90", {1200, black, yRed, ryRed, byRed, yRed}, {}},
        {"Robot 24 B/W", {1200, 1500 + 0.299 * 800}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int number = -1;
        for (int m = 0; m < modeCount(); ++m)
            if (std::string(findMode(m)->name) == c.name)
                number = m;
        ASSERT_GE(number, 0);
        const Mode& m = *findMode(number);
        constexpr double rate = 48000.0;
        const auto samples = tx::renderTransmission(number, uniformPicture(m, 0xFFFF0000u), rate);
        double t = kVisMs + m.startSyncMs;
        for (int period = 0; period < 2; ++period) {
            const auto& expected = (period == 1 && !c.odd.empty()) ? c.odd : c.even;
            const auto segments = periodSegments(m, period);
            ASSERT_EQ(segments.size(), expected.size());
            for (std::size_t i = 0; i < segments.size(); ++i) {
                // Zero crossings inside the part: no filter smears the neighbouring parts in.
                const auto from = static_cast<std::size_t>((t + 0.25) * rate / 1000.0);
                const auto to = static_cast<std::size_t>((t + segments[i].ms - 0.25) * rate / 1000.0);
                if (segments[i].ms >= 1.4) {
                    EXPECT_NEAR(probe::zeroCrossingHz(std::span(samples).subspan(from, to - from), rate), expected[i],
                                6.0)
                        << "period " << period << " segment " << i;
                }
                t += segments[i].ms;
            }
        }
    }
}
