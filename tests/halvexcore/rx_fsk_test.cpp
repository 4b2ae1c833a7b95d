// The FSK identification after a picture.

#include "rx_channel.h"

#include "halvexcore/tx/fskid.h"

#include <gtest/gtest.h>

namespace {

constexpr double kRate = 11025.0;
constexpr int kRobot36 = 5;

// A picture followed by an FSK frame the way other senders shape it: an optional 1500 Hz lead-in,
// the frame, and an optional XOR checksum character after 0x01.
std::vector<float> pictureWithFrame(const std::string& call, bool leadIn, bool checksum, double offsetHz = 0.0)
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
    return samples;
}

TEST(RxFskId, FramesWithAndWithoutChecksum)
{
    const struct {
        const char* call;
        bool leadIn;
        bool checksum;
        double offsetHz;
    } cases[] = {
        {"DL1ABC", false, false, 0.0},
        {"DL1ABC", false, true, 0.0},
        {"G4XYZ/P", true, true, 0.0},
        {"K2Q", true, false, 80.0},
        {"VK3ABC/MM", false, true, -80.0},
        // The longest call the engine sends.
        {"DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P DL1ABC/P73", false, true, 0.0},
    };
    for (const auto& c : cases) {
        const rxtest::Reception r = rxtest::receive(pictureWithFrame(c.call, c.leadIn, c.checksum, c.offsetHz), kRate,
                                                    HVX_RX_DEMOD_HILBERT | HVX_RX_FSKID);
        EXPECT_TRUE(r.fskReceived) << c.call;
        EXPECT_EQ(r.fskId, c.call) << c.call << (c.checksum ? " with checksum" : "");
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

} // namespace
