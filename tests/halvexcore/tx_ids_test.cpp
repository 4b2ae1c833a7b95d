// Identifications and the tuning tone, measured on the generated samples.

#include "halvexcore/modes.h"
#include "halvexcore/tx/cwid.h"
#include "halvexcore/tx/fskid.h"
#include "halvexcore/tx/modulator.h"
#include "halvexcore/tx/transmitter.h"
#include "signal_probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace halvex;

namespace {

// Checks the station identifications, the tuning tone and the modulator by rendering audio into
// memory and measuring it. Tone programs go through render() or tx::renderTransmission(), and
// decodeFsk() turns the FSK part back into six-bit words from its measured frequency. The Morse
// test rebuilds the keying from the signal's envelope, while the tone test drives a Transmitter
// directly. The last two tests look at the samples themselves, for jumps between neighbours and
// for differences when the same program is rendered in pieces.
constexpr double kRate = 11025.0;

// The buffer is rounded up to hold the whole program and then cut to the count the modulator
// returns, so callers can take the size as the length. Nine FSK words last 9 * 6 * 22 = 1188 ms,
// which is 13097.7 samples at 11025 Hz and gives a buffer of 13098.
std::vector<float> render(tx::Program program, double rate = kRate)
{
    std::vector<float> samples(static_cast<std::size_t>(std::ceil(program.totalMs() * rate / 1000.0)));
    tx::Modulator modulator(rate);
    modulator.start(std::move(program));
    samples.resize(modulator.render(samples));
    return samples;
}

// Reads the FSK words back from the tones at the middle of every 22 ms bit.
std::vector<int> decodeFsk(const std::vector<float>& samples, double fromMs, int words)
{
    const auto hz = probe::instantaneousHz(samples, kRate);
    std::vector<int> out;
    for (int w = 0; w < words; ++w) {
        int word = 0;
        for (int bit = 0; bit < 6; ++bit) {
            const double start = fromMs + (w * 6 + bit) * tx::kFskBitMs;
            // Averaging from 4 to 18 ms leaves 4 ms free at both ends of the bit, so the change
            // from the neighbouring tone does not pull the mean.
            const double f = probe::meanHz(hz, kRate, start + 4, start + 18);
            EXPECT_TRUE(std::abs(f - 1900) < 5 || std::abs(f - 2100) < 5) << f;
            // 1900 Hz is a one and 2100 Hz a zero, lowest bit first: 0x20 arrives as five bits at
            // 2100 and then one at 1900.
            if (f < 2000)
                word |= 1 << bit;
        }
        out.push_back(word);
    }
    return out;
}

} // namespace

TEST(FskId, FrameOfSixBitCharactersLeastSignificantBitFirst)
{
    struct Case {
        const char* call;
        std::vector<int> words;
    };
    // Each frame is 0x20, 0x2A, the characters less 0x20, then 0x01. Lower case is sent as upper
    // case, so 'k' becomes 0x2B, and characters that cannot be sent are dropped without leaving a
    // gap.
    const Case cases[] = {
        {"DL1ABC", {0x20, 0x2A, 'D' - 0x20, 'L' - 0x20, '1' - 0x20, 'A' - 0x20, 'B' - 0x20, 'C' - 0x20, 0x01}},
        {"k1ab/p", {0x20, 0x2A, 'K' - 0x20, '1' - 0x20, 'A' - 0x20, 'B' - 0x20, '/' - 0x20, 'P' - 0x20, 0x01}},
        {"A\x7f~B", {0x20, 0x2A, 'A' - 0x20, 'B' - 0x20, 0x01}}, // nothing outside 0x20 .. 0x5F
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        EXPECT_EQ(tx::fskIdWords(c.call), c.words);
        tx::Program program;
        tx::appendFskId(program, c.call);
        const auto samples = render(program);
        // One sample lasts 0.09 ms, so the tolerance allows for rounding to a whole sample and no
        // more.
        EXPECT_NEAR(samples.size() / kRate * 1000.0, c.words.size() * 6 * 22.0, 0.1);
        EXPECT_EQ(decodeFsk(samples, 0.0, static_cast<int>(c.words.size())), c.words);
    }
}

TEST(FskId, FollowsThePictureWhenAsked)
{
    const Mode& robot8 = *findMode(7);
    tx::Picture picture{robot8.width, robot8.height, std::vector<std::uint32_t>(160 * 120, 0xFF000000u)};
    tx::Ids ids;
    ids.fsk = true;
    ids.call = "N0CALL";
    const auto samples = tx::renderTransmission(7, picture, kRate, ids);
    // The picture starts after a 910 ms header (300 + 10 + 300 + 30 + 8 * 30 + 30), and the
    // identification must follow the picture with no pause. Its nine words are the six characters
    // and the three framing words.
    const double pictureEnd = 910.0 + imageMs(robot8);
    EXPECT_EQ(decodeFsk(samples, pictureEnd, 9), tx::fskIdWords("N0CALL"));
}

// Morse keying measured on the envelope: element and gap lengths in dots, the tone, and edges
// that rise and fall smoothly instead of clicking.
TEST(CwId, ElementTimingToneAndShapedEdges)
{
    // At 20 words per minute a dot lasts 1200 / 20 = 60 ms, so the 15 dots of "EE T" take 900 ms
    // between lead and trail.
    constexpr double wpm = 20.0, dot = 1200.0 / wpm, toneHz = 800.0;
    tx::Program program;
    tx::appendCwId(program, "EE T", toneHz, wpm); // . (3) . (7) -
    const auto samples = render(program);
    EXPECT_NEAR(samples.size() / kRate * 1000.0, tx::kCwLeadMs + (1 + 3 + 1 + 7 + 3) * dot + tx::kCwTrailMs, 0.2);

    // Keyed stretches: the signal above half its peak, found on a rectified, smoothed envelope.
    const int window = static_cast<int>(kRate * 0.002);
    std::vector<double> envelope(samples.size(), 0.0);
    double sum = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::abs(samples[i]);
        if (i >= static_cast<std::size_t>(window))
            sum -= std::abs(samples[i - window]);
        // The mean of a rectified sine is 2/pi of its peak, so the factor pi/2 turns the running
        // mean over 22 samples back into the peak level.
        envelope[i] = sum / window * std::numbers::pi / 2.0;
    }
    struct Key {
        double on, off;
    };
    std::vector<Key> keys;
    bool on = false;
    for (std::size_t i = 0; i < envelope.size(); ++i) {
        // The window covers the samples up to i, so its mean belongs to the middle of the window,
        // 11 samples or about 1 ms earlier.
        const double t = (static_cast<double>(i) - window / 2.0) / kRate * 1000.0;
        // Half the peak is the middle of a shaped edge, and the edges are centred on the nominal
        // element times, so the crossings can be compared with whole dots.
        if (!on && envelope[i] > tx::kLevel / 2) {
            keys.push_back({t, 0});
            on = true;
        } else if (on && envelope[i] < tx::kLevel / 2) {
            keys.back().off = t;
            on = false;
        }
    }
    // The checks below index three keys, so a wrong count has to end the test here.
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_NEAR(keys[0].on, tx::kCwLeadMs, 1.0);
    const double lengths[] = {dot, dot, 3 * dot};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(keys[k].off - keys[k].on, lengths[k], 1.0) << k;
    EXPECT_NEAR(keys[1].on - keys[0].off, 3 * dot, 1.0) << "between letters";
    EXPECT_NEAR(keys[2].on - keys[1].off, 7 * dot, 1.0) << "between words";

    // 10 ms are cut off both ends so that only the steady part of the dash is measured.
    const auto from = static_cast<std::size_t>((keys[2].on + 10) * kRate / 1000);
    const auto to = static_cast<std::size_t>((keys[2].off - 10) * kRate / 1000);
    EXPECT_NEAR(probe::zeroCrossingHz(std::span(samples).subspan(from, to - from), kRate), toneHz, 0.5);

    // The first millisecond of an element stays well below the peak: no step from silence.
    const auto start = static_cast<std::size_t>((tx::kCwLeadMs - tx::kCwEdgeMs / 2) * kRate / 1000) + 1;
    float early = 0.0f;
    for (std::size_t i = start; i < start + static_cast<std::size_t>(kRate * 0.001); ++i)
        early = std::max(early, std::abs(samples[i]));
    EXPECT_LT(early, tx::kLevel * 0.2f);
}

TEST(CwId, MorseTable)
{
    EXPECT_EQ(tx::morseOf('s'), "...");
    EXPECT_EQ(tx::morseOf('0'), "-----");
    EXPECT_EQ(tx::morseOf('/'), "-..-.");
    EXPECT_EQ(tx::morseOf('#'), "");
}

TEST(Tone, FrequencyAndUntilStopped)
{
    // The 3 s buffer gives even the 1 Hz tone three full cycles to measure. The tone has no length
    // of its own: the buffer comes back full and the transmitter stays busy until stop(), after
    // which no sample is produced.
    for (int hz : {1, 1200, 1750, 2700}) {
        tx::Transmitter transmitter(kRate);
        transmitter.sendTone(hz);
        std::vector<float> samples(static_cast<std::size_t>(kRate * 3));
        EXPECT_EQ(transmitter.render(samples), samples.size());
        EXPECT_TRUE(transmitter.busy());
        EXPECT_NEAR(probe::zeroCrossingHz(samples, kRate), hz, hz * 1e-4 + 0.01) << hz;
        transmitter.stop();
        EXPECT_FALSE(transmitter.busy());
        EXPECT_EQ(transmitter.render(samples), 0u);
    }
}

// Phase continuity: from one sample to the next the signal never moves more than the highest
// frequency allows, across every tone and scan boundary of a whole transmission.
TEST(Modulator, PhaseContinuousOverAWholeTransmission)
{
    const Mode& martin2 = *findMode(4);
    tx::Picture stripes{martin2.width, martin2.height, {}};
    // Bars three pixels wide make the scans switch between black at 1500 Hz and white at 2300 Hz
    // all along the line.
    for (int y = 0; y < martin2.height; ++y)
        for (int x = 0; x < martin2.width; ++x)
            stripes.pixels.push_back((x / 3) % 2 ? 0xFFFFFFFFu : 0xFF000000u);
    tx::Ids ids;
    ids.fsk = ids.cw = true;
    ids.call = "DL1ABC";
    const auto samples = tx::renderTransmission(4, stripes, kRate, ids);
    // A sine of amplitude A moves at most 2A * sin(pi * f / rate) between samples, here about 1.22
    // times the level at 2300 Hz, plus 1% margin. A break in phase could move it by up to twice
    // the level.
    const double maxStep = tx::kLevel * 2.0 * std::sin(std::numbers::pi * 2300.0 / kRate) * 1.01;
    float worst = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
        worst = std::max(worst, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(worst, maxStep);
}

// The engine renders a transmission in job-sized pieces: any cut gives the same samples as one
// piece, and after the last tone only silence that carries nothing.
TEST(Modulator, RenderedInPiecesAsInOne)
{
    const Mode& robot36 = *findMode(5);
    tx::Picture stripes{robot36.width, robot36.height, {}};
    // The grey value changes from pixel to pixel and wraps at 256: x = 40, y = 10 gives 310 & 0xFF
    // = 54, the pixel 0xFF363636.
    for (int y = 0; y < robot36.height; ++y)
        for (int x = 0; x < robot36.width; ++x)
            stripes.pixels.push_back(0xFF000000u | static_cast<std::uint32_t>((x * 7 + y * 3) & 0xFF) * 0x010101u);
    tx::Ids ids;
    ids.fsk = ids.cw = true;
    ids.call = "DL1ABC";
    const std::vector<float> whole = tx::renderTransmission(5, stripes, kRate, ids);
    for (std::size_t piece : {std::size_t{1}, std::size_t{255}, std::size_t{257}, std::size_t{2205}}) {
        tx::Modulator modulator(kRate);
        modulator.start(tx::pictureProgram(robot36, stripes, ids));
        std::vector<float> pieces, out(piece);
        std::size_t carried = 0;
        // A short count marks the end. When the length is a multiple of the piece, as it must be
        // for 1, the last full piece is followed by a call that returns 0 and leaves the whole
        // buffer silent.
        do {
            carried = modulator.render(out);
            pieces.insert(pieces.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(carried));
            if (carried < piece) {
                EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(carried), out.end(), [](float v) {
                    return v == 0.0f;
                })) << piece;
            }
        } while (carried == piece);
        EXPECT_FALSE(modulator.busy()) << piece;
        EXPECT_EQ(modulator.render(out), 0u) << piece;
        // The comparison is exact, so phase and fractional sample times must carry over from call
        // to call without any rounding of their own.
        EXPECT_TRUE(pieces == whole) << piece;
    }
}
