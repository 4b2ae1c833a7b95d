// The FSK identification after a picture.

#include "devkit/radio_channel.h"
#include "support/devkit_names.h"

#include "halvexcore/settings/settings.h"
#include "halvexcore/tx/fskid.h"

#include <gtest/gtest.h>

#include <numbers>
#include <random>

namespace {

constexpr double kRate = 11025.0;
constexpr int kMartin1 = 3;
constexpr int kRobot36 = 5;
constexpr int kPd120 = 15;
const auto kDefaults = static_cast<std::uint32_t>(halvex::kDefaultRxControl);

// A picture followed by an FSK frame the way other senders shape it: an optional 1500 Hz lead-in,
// the frame, and an optional XOR checksum character after 0x01.
std::vector<float> pictureWithFrame(const std::string& call, bool leadIn, bool checksum, double offsetHz = 0.0,
                                    double ppm = 0.0)
{
    const halvex::Mode& mode = *halvex::findMode(kRobot36);
    halvex::tx::Program program = halvex::tx::pictureProgram(mode, rxtest::pictureFor(kRobot36), {});
    if (leadIn)
        program.tone(300.0, 1500.0);
    std::vector<int> words = halvex::tx::fskIdWords(call);
    if (checksum) {
        int x = 0;
        for (std::size_t i = 2; i + 1 < words.size(); ++i)
            x ^= words[i];
        words.push_back(x);
    }
    for (int word : words)
        for (int bit = 0; bit < 6; ++bit)
            program.tone(halvex::tx::kFskBitMs, (word >> bit) & 1 ? halvex::tx::kFskOneHz : halvex::tx::kFskZeroHz);
    program.silence(1000.0);
    halvex::tx::Modulator modulator(kRate);
    std::vector<float> samples(static_cast<std::size_t>(program.totalMs() * kRate / 1000.0) + 1);
    modulator.start(std::move(program));
    samples.resize(modulator.render(samples));
    rxtest::shiftFrequency(samples, offsetHz, kRate);
    rxtest::clockError(samples, ppm);
    return samples;
}

TEST(RxFskId, FramesWithAndWithoutChecksum)
{
    const struct {
        const char* call;
        bool leadIn;
        bool checksum;
        double offsetHz;
        double ppm; // the sound card's clock: over a long call its bits drift by a third of a bit
    } cases[] = {
        {"DL1ABC", false, false, 0.0, 0.0},
        {"DL1ABC", false, true, 0.0, 0.0},
        {"G4XYZ/P", true, true, 0.0, 0.0},
        {"K2Q", true, false, 80.0, 0.0},
        {"VK3ABC/MM", false, true, -80.0, 0.0},
        // The longest call the engine sends.
        {"DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P73", false, true, 0.0, 0.0},
        {"DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P73", false, false, 0.0, 1000.0},
        {"DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P73", true, true, 0.0, -1000.0},
    };
    for (const auto& c : cases) {
        const rxtest::Reception r = rxtest::receive(pictureWithFrame(c.call, c.leadIn, c.checksum, c.offsetHz, c.ppm),
                                                    kRate, HVX_RX_DEMOD_HILBERT | HVX_RX_FSKID | HVX_RX_AUTO_SLANT);
        EXPECT_TRUE(r.fskReceived) << c.call;
        EXPECT_EQ(r.fskId, c.call) << c.call << (c.checksum ? " with checksum" : "") << ", " << c.ppm << " ppm";
    }
}

TEST(RxFskId, TransmitterIdentificationRoundTrip)
{
    halvex::tx::Ids ids;
    ids.fsk = true;
    ids.call = "on4abc";
    const std::vector<float> s = rxtest::transmit(kRobot36, rxtest::pictureFor(kRobot36), kRate, ids);
    const rxtest::Reception on = rxtest::receive(s, kRate, HVX_RX_DEMOD_HILBERT | HVX_RX_FSKID);
    EXPECT_EQ(on.fskId, "ON4ABC");
    // Without FSK ID RX the frame is not listened for.
    const rxtest::Reception off = rxtest::receive(s, kRate, HVX_RX_DEMOD_HILBERT);
    EXPECT_FALSE(off.fskReceived);
    EXPECT_TRUE(off.ended);
}

// Wherever the picture comes through the noise, its identification does too: every bit stands
// out of noise far deeper than the picture's lines.
TEST(RxFskId, ReadInTheNoiseWherePicturesAreReceived)
{
    const struct {
        int mode;
        double snrDb;
        unsigned seed;
    } cases[] = {
        {kRobot36, 3.0, 1}, {kRobot36, 3.0, 2}, {kRobot36, 3.0, 3}, {kRobot36, 0.0, 4},
        {kRobot36, 0.0, 5}, {kRobot36, 0.0, 6}, {kMartin1, 0.0, 7}, {kPd120, 0.0, 8},
    };
    for (const auto& c : cases) {
        halvex::tx::Ids ids;
        ids.fsk = true;
        ids.call = "DL1ABC/P";
        std::vector<float> s = rxtest::transmit(c.mode, rxtest::pictureFor(c.mode, rxtest::photoPicture), kRate, ids);
        // Mistuned and on a sound card's clock, as on the air.
        rxtest::shiftFrequency(s, c.seed % 2 ? 50.0 : -50.0, kRate);
        rxtest::clockError(s, c.seed % 2 ? 200.0 : -200.0);
        rxtest::addNoise(s, c.snrDb, kRate, c.seed);
        const rxtest::Reception r = rxtest::receive(s, kRate, kDefaults);
        const std::string name = halvex::findMode(c.mode)->name + std::string(" at ") + std::to_string(c.snrDb) +
                                 " dB, draw " + std::to_string(c.seed);
        EXPECT_EQ(r.mode, c.mode) << name;
        EXPECT_EQ(r.fskId, "DL1ABC/P") << name;
    }
}

// After a picture the receiver listens for the identification for a while: noise, or tones
// wandering over the band like a picture's, are never read as one.
TEST(RxFskId, NothingIsReadFromNoiseAfterAPicture)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> hz(1100.0, 2300.0), ms(3.0, 40.0);
    for (bool tones : {false, true})
        for (unsigned seed = 1; seed <= 4; ++seed) {
            std::vector<float> s =
                rxtest::transmit(kRobot36, rxtest::pictureFor(kRobot36, rxtest::photoPicture), kRate, {}, 1.0, 0.0);
            const std::size_t end = s.size();
            s.resize(end + static_cast<std::size_t>(12.0 * kRate), 0.0f);
            if (tones) {
                double phase = 0.0, f = 1500.0;
                std::size_t next = end;
                for (std::size_t i = end; i < s.size(); ++i) {
                    if (i >= next) {
                        f = hz(rng);
                        next = i + static_cast<std::size_t>(ms(rng) * kRate / 1000.0);
                    }
                    phase += 2.0 * std::numbers::pi * f / kRate;
                    s[i] = static_cast<float>(0.5 * std::sin(phase));
                }
            }
            rxtest::addNoise(s, 0.0, kRate, seed); // as loud as the picture's noise, over all of it
            const rxtest::Reception r = rxtest::receive(s, kRate, kDefaults);
            EXPECT_TRUE(r.ended) << seed;
            EXPECT_FALSE(r.fskReceived) << (tones ? "tones, draw " : "noise, draw ") << seed << ": " << r.fskId;
        }
}

} // namespace
