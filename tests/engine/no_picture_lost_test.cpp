// Pictures that follow each other closely, through the whole station on the real engine and the
// virtual clock: complete ones back to back, and one broken off by the next, with Auto-Restart on
// and off, the pump ticking every 200 ms or, as on a stalled desktop, every 2 s. Every picture
// received is kept, the one broken off as a picture that ended early is, and none is cleared before
// it is kept.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "devkit/receiving_station.h"
#include "halvexcore/audio/file_device.h"
#include "halvexcore/halvexcore.h"
#include "halvexcore/modes.h"
#include "halvexcore/settings/settings.h"
#include "halvexcore/tx/transmitter.h"
#include "platform/gdi/gdi.h"
#include "support/devkit_names.h"
#include "support/temp_folder.h"

namespace {

constexpr int kRobot12Mono = 8;
constexpr int kRobot8Mono = 7;
constexpr int kRate = 11025;

halvex::tx::Picture flat(int mode, std::uint32_t grey)
{
    const halvex::Mode& m = *halvex::findMode(mode);
    return {m.width, m.height,
            std::vector<std::uint32_t>(static_cast<std::size_t>(m.width) * m.height, 0xFF000000u | grey * 0x010101u)};
}

// A dark picture (all of it, or the share given of its lines), after gapSeconds a bright one.
double writeRecording(const std::string& path, double share, double gapSeconds)
{
    halvex::audio::FileDevice out("", path, kRate);
    const std::vector<float> second(kRate / 2, 0.0f);
    std::vector<float> first = halvex::tx::renderTransmission(kRobot12Mono, flat(kRobot12Mono, 40), kRate);
    const double visSeconds = 0.91;
    const double pictureSeconds = halvex::imageMs(*halvex::findMode(kRobot12Mono)) / 1000.0;
    if (share < 1.0)
        first.resize(static_cast<std::size_t>((visSeconds + share * pictureSeconds) * kRate));
    const std::vector<float> gap(static_cast<std::size_t>(gapSeconds * kRate), 0.0f);
    const std::vector<float> next = halvex::tx::renderTransmission(kRobot8Mono, flat(kRobot8Mono, 210), kRate);
    for (const std::vector<float>* part :
         std::vector<const std::vector<float>*>{&second, &first, &gap, &next, &second, &second})
        out.play(*part);
    return static_cast<double>(2 * second.size() + first.size() + gap.size() + next.size() + second.size()) / kRate;
}

// The mean grey of a kept picture's upper half.
double meanGrey(const forms::Picture& picture)
{
    const gdi::PixelView view = gdi::LockBitmap(picture.Handle());
    double sum = 0.0;
    int n = 0;
    for (int y = 0; y < view.height / 2; ++y)
        for (int x = 0; x < view.width; ++x, ++n)
            sum += (view.pixels[static_cast<std::ptrdiff_t>(y) * view.stride + x] >> 8) & 0xFF;
    return n ? sum / n : -1.0;
}

TEST(NoPictureLost, EveryPictureReceivedIsKept)
{
    struct Case {
        const char* name;
        double share; // of the first picture sent
        double gapSeconds;
    };
    const Case cases[] = {
        {"back to back", 1.0, 0.0},
        {"a second apart", 1.0, 1.0},
        {"broken off at three quarters, the next at once", 0.75, 0.0},
        {"broken off at three quarters, the next after 2 s", 0.75, 2.0},
    };
    for (const Case& c : cases)
        for (const bool restart : {true, false})
            for (const int jobMs : {200, 2000}) {
                SCOPED_TRACE(std::string(c.name) + (restart ? ", Auto-Restart" : ", without Auto-Restart") +
                             ", a tick every " + std::to_string(jobMs) + " ms");
                test_support::TempFolder folder("no-picture-lost");
                const std::string recording = folder.file("pileup.wav");
                const double seconds = writeRecording(recording, c.share, c.gapSeconds);
                test_support::ReceivingStation::installEngine(folder.path());
                {
                    // A first start's receive options, with or without Auto-Restart.
                    const std::int32_t rx = halvex::kDefaultRxControl | (restart ? HVX_RX_AUTO_RESTART : 0);
                    std::ofstream(folder.file("halvexcore.ini")) << "rx_control=" << rx << '\n';
                }
                test_support::ReceivingStation station(folder.path(), recording, jobMs);
                ASSERT_TRUE(station.start());
                int kept = 0;
                for (int job = 0; job < static_cast<int>(std::ceil(seconds * 1000 / jobMs)) + 3; ++job) {
                    station.tick();
                    kept += station.keptAPicture() ? 1 : 0;
                }
                EXPECT_EQ(kept, 2);
                pictavo::FormMain& form = station.station().main;
                EXPECT_NEAR(meanGrey(form.Image17.Picture()), 40, 25) << "the dark picture, kept first";
                EXPECT_NEAR(meanGrey(form.Image12.Picture()), 210, 25) << "the bright one, kept next";
                EXPECT_TRUE(station.dialogs().unexpectedBoxes().empty());
                EXPECT_TRUE(station.close());
            }
}

} // namespace
