// The tuning displays (spectrum, FM decoder, waterfall, level meter) and the sync picture.

#include "devkit/radio_channel.h"
#include "support/devkit_names.h"

#include "halvexcore/displays/displays.h"
#include "platform/picbuf/picbuf.h"
#include "platform/picbuf/picture_file.h"
#include "support/display_pictures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace {

using halvex::displays::Displays;

constexpr double kRate = 11025.0;

using Picture = test_support::DisplayPicture;

std::vector<float> tone(double hz, double seconds, double amplitude = 0.5)
{
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
    return s;
}

struct Screens {
    Picture spectrum{200, 60}, waterfall{200, 40}, level{100, 10};
    bool feed(Displays& d, const std::vector<float>& samples)
    {
        bool drawn = true;
        const auto job = static_cast<std::size_t>(kRate * 0.2);
        for (std::size_t i = 0; i < samples.size(); i += job)
            drawn = d.process(std::span(samples).subspan(i, std::min(job, samples.size() - i)), spectrum.view(),
                              waterfall.view(), level.view()) &&
                    drawn;
        return drawn;
    }
};

TEST(RxDisplays, SpectrumShowsTheToneAtItsFrequency)
{
    // Range 700 to 2700 Hz over 200 pixels: 10 Hz per pixel.
    const struct {
        std::uint32_t kind;
        double hz;
    } cases[] = {{HVX_TUNE_SPECTRUM_FFT, 1500.0},
                 {HVX_TUNE_SPECTRUM_FFT, 2300.0},
                 {HVX_TUNE_SPECTRUM_FM, 1200.0},
                 {HVX_TUNE_SPECTRUM_FM, 1900.0}};
    for (const auto& c : cases) {
        Displays d(kRate);
        d.setSpecRange(700, 2000);
        d.setTuneControl(c.kind | 0x2); // other bits of the word do not matter here
        Screens s;
        EXPECT_TRUE(s.feed(d, tone(c.hz, 1.0)));
        EXPECT_NEAR(s.spectrum.tallestColumn(), (c.hz - 700.0) / 10.0, 2.0) << c.kind << " " << c.hz;
        EXPECT_GT(s.spectrum.column(s.spectrum.tallestColumn()), 30);
        // Far from the tone the trace stays low.
        const int far = c.hz < 1700.0 ? 190 : 10;
        EXPECT_LT(s.spectrum.column(far), s.spectrum.column(s.spectrum.tallestColumn()) / 2) << c.hz;
    }
}

TEST(RxDisplays, RangeNotchAndOff)
{
    Displays d(kRate);
    d.setSpecRange(0, 3000); // 15 Hz per pixel
    d.setSpecRange(-5, 100); // refused
    d.setSpecRange(100, 0);  // refused
    d.setNotch(1500.0);
    Screens s;
    s.feed(d, tone(1200.0, 0.6));
    EXPECT_GT(s.spectrum.column(80), 30); // 1200 Hz on the 0 to 3000 Hz axis
    EXPECT_LT(s.spectrum.column(160), 15);
    EXPECT_EQ(s.spectrum.at(100, 5), s.spectrum.at(100, 55)); // the notch mark runs top to bottom
    EXPECT_NE(s.spectrum.at(100, 5), s.spectrum.at(99, 5));

    d.setTuneControl(HVX_TUNE_SPECTRUM_OFF);
    s.feed(d, tone(1200.0, 0.4));
    EXPECT_EQ(s.spectrum.column(80), 0); // nothing but the background (and the notch mark)
}

TEST(RxDisplays, WaterfallScrollsDownWithTheNewestOnTop)
{
    Displays d(kRate);
    Screens s;
    s.feed(d, tone(1500.0, 1.0));
    const int toneX = 80, quietX = 180;
    EXPECT_GT(s.waterfall.brightness(toneX, 0), s.waterfall.brightness(quietX, 0) + 100);
    // Silence now: new dark rows come in on top, the tone's rows move down.
    s.feed(d, std::vector<float>(static_cast<std::size_t>(kRate * 0.6), 0.0f));
    EXPECT_LT(s.waterfall.brightness(toneX, 0), 60);
    int toneRow = -1;
    for (int y = 0; y < s.waterfall.height; ++y)
        if (s.waterfall.brightness(toneX, y) > 300) {
            toneRow = y;
            break;
        }
    EXPECT_GT(toneRow, 0);
}

TEST(RxDisplays, LevelMeterFollowsTheInput)
{
    Displays d(kRate);
    int previous = -1;
    for (double amplitude : {0.0, 0.01, 0.1, 0.5}) {
        Screens s;
        s.feed(d, tone(1500.0, 0.2, amplitude));
        int lit = 0;
        for (int x = 0; x < s.level.width; ++x)
            lit += s.level.at(x, 5) != s.level.at(s.level.width - 1, 5) ? 1 : 0;
        EXPECT_GT(lit, previous) << amplitude;
        previous = lit;
    }
    // Close to full scale the bar changes colour.
    Screens quiet, loud;
    quiet.feed(d, tone(1500.0, 0.2, 0.1));
    loud.feed(d, tone(1500.0, 0.2, 0.99));
    EXPECT_NE(quiet.level.at(0, 5), loud.level.at(0, 5));
}

// Spectra are only made for a display that shows them; what a display shows does not depend on
// what else is attached, on having been away for a while, or on when its range was set.
TEST(RxDisplays, WhatIsShownDoesNotDependOnWhatElseIsAttached)
{
    std::vector<float> s = rxtest::transmit(5, rxtest::pictureFor(5, rxtest::photoPicture), kRate);
    s.resize(static_cast<std::size_t>(kRate * 8));
    rxtest::addNoise(s, 10.0, kRate, 4);
    struct Attached {
        bool spectrum, waterfall;
    };
    // Job by job: which pictures the second display has attached (the first has all of them).
    const auto pattern = [](std::size_t job) {
        if (job < 100)
            return Attached{true, false};
        if (job < 200)
            return Attached{false, true};
        if (job < 300)
            return Attached{false, false};
        return Attached{true, true};
    };
    for (std::uint32_t kind : {HVX_TUNE_SPECTRUM_FFT, HVX_TUNE_SPECTRUM_FM}) {
        // all: everything attached; some: as the pattern says; fresh: on the range the other two
        // change to, from the start.
        Displays all(kRate), some(kRate), fresh(kRate);
        for (Displays* d : {&all, &some, &fresh})
            d->setTuneControl(kind);
        fresh.setSpecRange(1000, 1500);
        Screens a, b, c;
        const std::size_t job = static_cast<std::size_t>(kRate * 0.013); // shorter than an FFT window
        for (std::size_t i = 0, n = 0; i + job <= s.size(); i += job, ++n) {
            if (n == 53)
                for (Displays* d : {&all, &some})
                    d->setSpecRange(1000, 1500);
            const std::span<const float> samples(s.data() + i, job);
            all.process(samples, a.spectrum.view(), a.waterfall.view(), a.level.view());
            fresh.process(samples, c.spectrum.view(), c.waterfall.view(), c.level.view());
            if (n >= 53 && kind == HVX_TUNE_SPECTRUM_FFT) {
                ASSERT_TRUE(test_support::barsWithinOnePixel(a.spectrum, c.spectrum)) << "job " << n;
            }
            const Attached at = pattern(n);
            some.process(samples, at.spectrum ? b.spectrum.view() : gdi::PixelView{},
                         at.waterfall ? b.waterfall.view() : gdi::PixelView{}, b.level.view());
            // The FM decoder's histogram starts afresh when its display comes back.
            const bool comparable = kind == HVX_TUNE_SPECTRUM_FFT || n < 100;
            if (at.spectrum && comparable) {
                ASSERT_TRUE(test_support::barsWithinOnePixel(a.spectrum, b.spectrum)) << kind << " job " << n;
            }
            // The waterfall's newest row, once one has come in since it came back.
            if (at.waterfall && n % 100 >= 20) {
                ASSERT_TRUE(test_support::withinOneLevel(a.waterfall, b.waterfall, 0, 1)) << kind << " job " << n;
            }
        }
    }
}

// A sweep through the video band, a 1200 Hz burst every half second and weak noise: bars of
// every height and every colour of the waterfall's scale.
std::vector<float> sweepWithBursts(double rate, double seconds)
{
    std::minstd_rand noise(7);
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += 2.0 * std::numbers::pi * (1500.0 + 800.0 * std::sin(2.0 * std::numbers::pi * 0.4 * t)) / rate;
        const double burst = std::fmod(t, 0.5) < 0.03 ? 0.3 * std::sin(2.0 * std::numbers::pi * 1200.0 * t) : 0.0;
        const double hiss = 0.02 * (static_cast<double>(noise()) / static_cast<double>(noise.max()) - 0.5);
        s[i] = static_cast<float>(0.3 * std::sin(phase) * (0.2 + 0.8 * std::fmod(t, 1.7) / 1.7) + burst + hiss);
    }
    return s;
}

// The spectrum above the waterfall, as one picture.
Picture stacked(const Picture& spectrum, const Picture& waterfall)
{
    Picture both(spectrum.width, spectrum.height + waterfall.height);
    std::copy(spectrum.pixels.begin(), spectrum.pixels.end(), both.pixels.begin());
    std::copy(waterfall.pixels.begin(), waterfall.pixels.end(),
              both.pixels.begin() + static_cast<std::ptrdiff_t>(spectrum.pixels.size()));
    return both;
}

// The displays as they were drawn when first agreed on, kept as pictures beside this file
// (DISPLAY_REFERENCES_WRITE=1 writes them anew): a faster or otherwise different transform may
// round differently, but no more than that.
TEST(RxDisplays, DrawWhatTheyDrewBeforeWithinTheirRounding)
{
    for (double rate : {11025.0, 48000.0}) {
        Displays d(rate);
        Picture spectrum(160, 40), waterfall(160, 48);
        const std::vector<float> s = sweepWithBursts(rate, 6.0);
        const auto job = static_cast<std::size_t>(rate * 0.2);
        for (std::size_t i = 0; i < s.size(); i += job)
            d.process(std::span(s).subspan(i, std::min(job, s.size() - i)), spectrum.view(), waterfall.view(), {});
        const Picture drawn = stacked(spectrum, waterfall);

        const std::string file =
            std::string(DISPLAY_REFERENCES) + "/displays-" + std::to_string(static_cast<int>(rate)) + ".png";
        if (std::getenv("DISPLAY_REFERENCES_WRITE")) {
            picbuf::PictureBuffer buffer;
            const gdi::HBITMAP bitmap = gdi::CreateBitmap(drawn.width, drawn.height, 1, 32, nullptr);
            std::copy(drawn.pixels.begin(), drawn.pixels.end(), gdi::LockBitmap(bitmap).pixels);
            buffer.setPicture(bitmap);
            gdi::DeleteObject(bitmap);
            buffer.setFilename(file);
            buffer.Store();
            continue;
        }
        const picbuf::FilePicture kept = picbuf::ReadPictureFile(file);
        Picture before(kept.width, kept.height);
        before.pixels = kept.words;
        ASSERT_EQ(before.height, drawn.height) << file;
        Picture spectrumBefore(160, 40);
        std::copy_n(before.pixels.begin(), spectrumBefore.pixels.size(), spectrumBefore.pixels.begin());
        EXPECT_TRUE(test_support::barsWithinOnePixel(spectrum, spectrumBefore)) << rate;
        EXPECT_TRUE(test_support::withinOneLevel(drawn, before, spectrum.height)) << rate;
    }
}

TEST(RxDisplays, EmptyPicturesAreSkipped)
{
    Displays d(kRate);
    const std::vector<float> s = tone(1500.0, 0.2);
    EXPECT_TRUE(d.process(s, {}, {}, {}));
    EXPECT_TRUE(d.process({}, {}, {}, {}));
}

TEST(RxDisplays, SyncPictureShowsTheSlant)
{
    // Each period is a row on the clock the reception started with: with a clock error the dark
    // sync column wanders across the rows.
    const int martin1 = 3;
    for (double ppm : {0.0, 300.0}) {
        std::vector<float> s = rxtest::transmit(martin1, rxtest::pictureFor(martin1), kRate);
        rxtest::clockError(s, ppm);
        const rxtest::Reception r = rxtest::receive(s, kRate, HVX_RX_DEMOD_HILBERT);
        auto darkest = [&](int row) {
            int best = 0;
            auto grey = [&](int x) { return r.sync[static_cast<std::size_t>(row) * rxtest::kRxWidth + x] & 0xFF; };
            for (int x = 0; x < rxtest::kRxWidth; ++x)
                if (grey(x) < grey(best))
                    best = x;
            return best;
        };
        // 300 ppm over 255 lines of 446 ms is 34 ms, about 61 of the 800 columns.
        const int drift = darkest(250) - darkest(5);
        EXPECT_NEAR(drift, ppm * 1e-6 * 245 * 800, 6) << ppm;
    }
}

} // namespace
