/*
 * Checks the window's arithmetic and text helpers without a window or an engine, mostly through
 * tables of inputs and results. The rows sit on the limits where rounding, clamping or a zero size
 * changes the answer. The spectrum helpers share one axis that starts at 700 Hz and spans 2000 Hz,
 * so a mark and a notch at the same x must agree on the frequency.
 */
#include <gtest/gtest.h>

#include <map>

#include "brevio/helpers.h"

namespace brevio {
namespace {

TEST(BrevioHelpers, ModeListOpensAtScottie1OrAtTheFirstEntry)
{
    const std::map<std::int32_t, std::string> withScottie = {{0, "Martin 1"}, {3, "Scottie 1"}, {7, "PD90"}};
    // An empty name means that the engine has no such mode. Those numbers are skipped, so list
    // positions and mode numbers drift apart: Scottie 1 is mode 3 at position 1.
    ModeList list = buildModeList([&](std::int32_t n) { return withScottie.count(n) ? withScottie.at(n) : ""; });
    EXPECT_EQ(list.names, (std::vector<std::string>{"Martin 1", "Scottie 1", "PD90"}));
    EXPECT_EQ(list.numbers, (std::vector<std::int32_t>{0, 3, 7}));
    EXPECT_EQ(list.defaultPosition, 1);
    EXPECT_EQ(list.positionOf(7), 2);
    // A number missing from the list must be told apart from position 0, which is a valid entry.
    EXPECT_FALSE(list.positionOf(5));

    ModeList without = buildModeList([](std::int32_t n) { return n < 2 ? "Robot " + std::to_string(n) : ""; });
    EXPECT_EQ(without.names.size(), 2u);
    EXPECT_EQ(without.defaultPosition, 0);
}

TEST(BrevioHelpers, ReceptionIsKeptOnlyBeyondSixtyFivePercent)
{
    struct Case {
        std::int32_t line, height;
        bool kept;
    };
    // The limit is strict: 65% of 240 is exactly 156, which is not enough, while 65% of 256 is
    // 166.4, so 167 is the first line kept. With height 0 the limit is 0 and a single line passes.
    const Case cases[] = {{166, 256, false}, {167, 256, true}, {156, 240, false},
                          {157, 240, true},  {1, 0, true},     {0, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(receptionComplete(c.line, c.height), c.kept) << c.line << " of " << c.height;
    }
}

TEST(BrevioHelpers, TxModeCaptionRoundsSecondsHalfToEven)
{
    struct Case {
        std::int32_t size, ms;
        const char* caption;
    };
    // A size packs the height in the upper 16 bits and the width in the lower. Exact halves go to
    // the even second: 36.5 becomes 36 but 37.5 becomes 38.
    const Case cases[] = {
        {256 << 16 | 320, 109624, "320x256 (110s)"},
        {240 << 16 | 320, 36500, "320x240 (36s)"},
        {240 << 16 | 320, 37500, "320x240 (38s)"},
        {616 << 16 | 800, 288000, "800x616 (288s)"},
        {0, 0, "0x0 (0s)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(txModeCaption(c.size, c.ms), c.caption);
    }
}

TEST(BrevioHelpers, FrequencyMarksCentreOnTheSharedAxis)
{
    const std::int32_t hz[] = {1200, 1500, 1900, 2300};
    // 1200 Hz lies at 500 * 250 / 2000 = 62.5, which is cut to 62.
    const std::int32_t at250[] = {62, 100, 150, 200};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frequencyMarkCentre(hz[i], 700, 2000, 250), at250[i]) << hz[i];
    }
    // Half of the label's width is cut as well: 62 - 25 / 2 = 62 - 12 = 50.
    EXPECT_EQ(frequencyMarkLeft(62, 25), 50);
}

TEST(BrevioHelpers, NotchFollowsTheMouseInsideTheSpectrum)
{
    struct Case {
        float x;
        std::int32_t width, hz;
    };
    // Inside the box the result is 700 + x * 2000 / width: x = 62.5 of 250 gives 1200. Without the
    // clamp, x = -87.5 would give exactly 0, a value the window sends for something other than a
    // frequency. Width 0 must yield the lower edge instead of dividing by zero.
    const Case cases[] = {
        {100.0f, 250, 1500},
        {0.0f, 250, 700},
        {250.0f, 250, 2700},
        {62.5f, 250, 1200},
        {0.00025f, 249, 700},
        // Outside the box the notch stays at the spectrum's edges: never 0, -1 or negative.
        {-30.0f, 250, 700},
        {-87.5f, 250, 700},
        {400.0f, 250, 2700},
        {10.0f, 0, 700},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notchFromX(c.x, 700, 2000, c.width), c.hz) << "x " << c.x << " width " << c.width;
    }
}

TEST(BrevioHelpers, TxLinesMapToViewRowsByPictureHeight)
{
    struct Case {
        std::int32_t line, height, row;
    };
    const Case cases[] = {{120, 240, 128}, {239, 240, 254}, {0, 256, 0}, {255, 256, 255}, {307, 616, 127}};
    for (const Case& c : cases) {
        EXPECT_EQ(txCursorRow(c.line, c.height), c.row) << c.line << " of " << c.height;
    }
    EXPECT_FALSE(txCursorRow(10, 0)) << "a mode without a picture height draws no line";
}

TEST(BrevioHelpers, SampleClocksShowTwoDecimals)
{
    struct Case {
        std::int32_t value;
        const char* text;
    };
    // 905 and 99 catch a missing zero: the hundredths need two digits and the whole part at least
    // one.
    const Case cases[] = {{900, "9.00"}, {905, "9.05"}, {1102500, "11025.00"}, {1102537, "11025.37"}, {99, "0.99"}};
    for (const Case& c : cases) {
        EXPECT_EQ(formatSampleFreq(c.value), c.text);
    }
    EXPECT_EQ(rxFrameCaption(1102512, 1102500), "RX-11025.12  Mas-11025.00");
    EXPECT_EQ(txFrameCaption(1102487), "TX-11024.87");
}

TEST(BrevioHelpers, ViewMenuWordsAndMarks)
{
    struct Case {
        std::int32_t word;
        std::int32_t off, fft, fm;
        int entry;
    };
    // Bits 4-5 choose the entry. Switching off clears just those two, so 0x12 becomes 0x02. FFT
    // and FM also replace bits 0-2: from 0x25, FFT gives 0x12 with nothing left of the 0x05.
    const Case cases[] = {
        {0x00, 0x00, 0x12, 0x25, 1},     {0x12, 0x02, 0x12, 0x25, 2},
        {0x25, 0x05, 0x12, 0x25, 3},     {0x30, 0x00, 0x12, 0x25, 1}, // bits 4-5 holding 3 mark "Spectram OFF"
        {0x1C8, 0x1C8, 0x1DA, 0x1ED, 1},                              // bits outside the named ones stay
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tuneWordSpectrumOff(c.word), c.off) << c.word;
        EXPECT_EQ(tuneWordSpectrumFft(c.word), c.fft) << c.word;
        EXPECT_EQ(tuneWordSpectrumFm(c.word), c.fm) << c.word;
        EXPECT_EQ(viewMenuEntry(c.word), c.entry) << c.word;
    }
}

TEST(BrevioHelpers, OverlaysAreCentredEvenWhenLarger)
{
    struct Case {
        std::int32_t w, h, x, y;
    };
    // An offset is half the difference in size, negative for a larger overlay: (320 - 640) / 2 =
    // -160. One pixel too many gives -1 / 2, which is 0 and not -1.
    const Case cases[] = {{640, 496, -160, -120}, {100, 51, 110, 102}, {320, 256, 0, 0}, {321, 257, 0, 0}};
    for (const Case& c : cases) {
        Offset o = overlayOffset(RECT{0, 0, 320, 256}, RECT{0, 0, c.w, c.h});
        EXPECT_EQ(o.x, c.x) << c.w;
        EXPECT_EQ(o.y, c.y) << c.h;
    }
}

TEST(BrevioHelpers, PictureViewIsCentredInItsBox)
{
    // The view is always 320 by 256, so the margins are (334 - 320) / 2 = 7 and (262 - 256) / 2 =
    // 3.
    RECT r = pictureViewRect(334, 262);
    EXPECT_EQ(r.left, 7);
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.right, 327);
    EXPECT_EQ(r.bottom, 259);
    EXPECT_EQ(pictureViewRect(319, 255).left, 0) << "integer division truncates toward zero";
}

TEST(BrevioHelpers, ClipboardIsAskedOnTheFirstTickThenEveryFifth)
{
    // The caller keeps the countdown between calls; starting it at 0 is what makes the first tick
    // due.
    std::int32_t countdown = 0;
    std::string seen;
    for (int tick = 0; tick < 11; ++tick) {
        seen += clipboardPollDue(countdown) ? 'Q' : '.';
    }
    EXPECT_EQ(seen, "Q....Q....Q");
}

} // namespace
} // namespace brevio
