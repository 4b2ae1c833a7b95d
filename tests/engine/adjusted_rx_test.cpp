// A received picture adjusted with Adj RX and accepted, through the whole station on the real
// engine: the RX views show the adjusted picture, as the newest thumbnail does, in the small view
// and in the large one.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "devkit/picture_recording.h"
#include "devkit/receiving_station.h"
#include "platform/forms/simulation.h"
#include "support/devkit_names.h"
#include "support/pixels.h"
#include "support/temp_folder.h"

namespace {

constexpr int kRobot8Mono = 7;
constexpr int kJobMs = 200;

int red(gdi::COLORREF colour) { return static_cast<int>(colour & 0xFF); }

// The red of the pixels along the middle row, where the sent picture runs from dark to bright.
std::vector<int> middleRow(const forms::Picture& picture, int left, int top, int width, int height)
{
    std::vector<int> reds;
    for (int i = 1; i < 8; ++i)
        reds.push_back(red(test_support::pixelOf(picture, left + width * i / 8, top + height / 2)));
    return reds;
}

void expectNegativeOf(const std::vector<int>& before, const std::vector<int>& after)
{
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(after[i], 255 - before[i], 12) << "at point " << i;
}

TEST(AdjustedRxPicture, AdjRxAcceptShowsTheResultInTheRxViews)
{
    test_support::TempFolder folder("adjusted-rx");
    const std::string recording = folder.file("one.wav");
    const test_support::RecordedPictures sent = test_support::writePictureRecording(recording, {kRobot8Mono}, 1, 11025);
    test_support::ReceivingStation::installEngine(folder.path());
    test_support::ReceivingStation station(folder.path(), recording, kJobMs);
    ASSERT_TRUE(station.start());
    bool kept = false;
    for (int job = 0; job < static_cast<int>(std::ceil(sent.seconds * 1000 / kJobMs)) + 3; ++job) {
        station.tick();
        kept = kept || station.keptAPicture();
    }
    ASSERT_TRUE(kept);
    pictavo::FormMain& form = station.station().main;
    const std::vector<int> received = middleRow(form.Picture18.Image(), 0, 0, 320, 256);
    ASSERT_LT(received.front() + 40, received.back()) << "the received picture runs from dark to bright";

    forms::sim::click(form.Command49); // Adj RX
    forms::sim::click(form.Command43); // Neg
    forms::sim::click(form.Command38); // Accept
    station.tick();

    SCOPED_TRACE("the small RX view");
    expectNegativeOf(received, middleRow(form.Picture18.Image(), 0, 0, 320, 256));
    expectNegativeOf(received, middleRow(form.Image12.Picture(), 0, 0, 320, 256));

    SCOPED_TRACE("the large RX view");
    forms::sim::mouseDown(form.Picture18, 1, 0, 100, 100);
    station.tick();
    expectNegativeOf(received, middleRow(form.Picture20.Image(), 110, 7, 620, 499));
    EXPECT_TRUE(station.dialogs().unexpectedBoxes().empty());
}

} // namespace
