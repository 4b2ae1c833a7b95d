/*
 * Turns one job of received audio into pixels for up to three pictures owned by the caller.
 * Displays::process feeds the samples to the FFT analyser, whose spectra become waterfall rows as
 * they arrive, and, when the FM spectrum is shown, to a demodulator that fills a histogram of
 * frequencies. Drawing follows the feeding, because the pictures read what it left behind: levels,
 * histogram and new rows. Spectrum and waterfall share one frequency axis, set by setSpecRange.
 * State lives in Impl between jobs, and the waterfall's history lives only in its picture.
 */
#include "halvexcore/displays/displays.h"

#include "halvexcore/displays/spectrum.h"
#include "halvexcore/rx/demodulator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace halvex::displays {

namespace {

constexpr std::uint32_t kBackground = 0xFF000020u;
constexpr std::uint32_t kTrace = 0xFF40E040u;
constexpr std::uint32_t kNotchMark = 0xFFFF3030u;
constexpr std::uint32_t kLevelGood = 0xFF30D030u;
constexpr std::uint32_t kLevelHot = 0xFFFF3030u;
// The range of levels shown by spectrum and waterfall: -90 dB maps to 0, -50 dB to 0.5 and -10 dB
// to 1.
constexpr float kFloorDb = -90.0f;
constexpr float kTopDb = -10.0f;
constexpr double kLevelFloorDb = -60.0;
constexpr double kLevelHotDb = -6.0; // above this the sound card is close to clipping
constexpr double kFmSmoothing = 0.5;

void clear(const gdi::PixelView& p, std::uint32_t colour)
{
    for (int y = 0; y < p.height; ++y)
        std::fill_n(p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride, p.width, colour);
}

void column(const gdi::PixelView& p, int x, int fromY, std::uint32_t colour)
{
    if (x < 0 || x >= p.width)
        return;
    for (int y = std::max(fromY, 0); y < p.height; ++y)
        p.pixels[static_cast<std::ptrdiff_t>(y) * p.stride + x] = colour;
}

// Black through blue, cyan and yellow to white as the level rises.
std::uint32_t heat(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    static const double stops[][3] = {{0, 0, 0}, {0, 0, 160}, {0, 180, 220}, {240, 230, 0}, {255, 255, 255}};
    // Four segments between five stops: v = 0.5 gives s = 2, exactly the third stop. At v = 1, s
    // is 4, so the index is held at 3 with f = 1; otherwise stops[i + 1] would lie past the table.
    const double s = v * 4.0;
    const int i = std::min(static_cast<int>(s), 3);
    const double f = s - i;
    auto mix = [&](int c) { return static_cast<std::uint32_t>(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f); };
    return 0xFF000000u | (mix(0) << 16) | (mix(1) << 8) | mix(2);
}

// Not clamped: levels outside the range give values below 0 or above 1, which drawFft and heat()
// limit themselves.
double normalised(float db) { return (db - kFloorDb) / (kTopDb - kFloorDb); }

} // namespace

struct Displays::Impl {
    double sampleRate;
    int lowHz = 700;
    int spanHz = 2000;
    std::uint32_t tuneControl = HVX_TUNE_SPECTRUM_FFT;
    double notchHz = 0.0;
    SpectrumAnalyser analyser;
    // The FM decoder's, made afresh when a spectrum to show it in comes back.
    std::optional<rx::Demodulator> demodulator;
    // Samples outside the range still count in the total, so the shares may add up to less than 1.
    std::vector<double> fmHistogram; // share of samples per spectrum column, smoothed over jobs
    // The job's new waterfall rows, oldest first, made as each spectrum comes.
    std::vector<std::uint32_t> newRows;
    int newRowCount = 0;
    std::vector<int> tops; // per spectrum column, the first row of its bar

    // Where each column of a display of some width reads the spectrum, made again when the
    // width or the range changes.
    struct Columns {
        // No accepted range has a span of -1, so the first call of tapsFor builds the taps.
        int width = -1, lowHz = -1, spanHz = -1;
        std::vector<SpectrumAnalyser::Tap> taps;
    };
    // One set for each picture: with different widths, a shared one would be rebuilt at every
    // change between them.
    Columns spectrumColumns, waterfallColumns;

    explicit Impl(double rate) : sampleRate(rate), analyser(rate) { analyser.setBand(lowHz, lowHz + spanHz); }

    // The frequency at the middle of a column: with 700 Hz, a span of 2000 Hz and 200 columns,
    // column 0 reads 705 Hz and column 199 reads 2695 Hz.
    double hzAt(int x, int width) const { return lowHz + (x + 0.5) * spanHz / width; }

    const std::vector<SpectrumAnalyser::Tap>& tapsFor(Columns& c, int width)
    {
        if (c.width != width || c.lowHz != lowHz || c.spanHz != spanHz) {
            c.width = width;
            c.lowHz = lowHz;
            c.spanHz = spanHz;
            c.taps.resize(static_cast<std::size_t>(width));
            for (int x = 0; x < width; ++x)
                c.taps[static_cast<std::size_t>(x)] = analyser.tapAt(hzAt(x, width));
        }
        return c.taps;
    }

    void drawNotch(const gdi::PixelView& p)
    {
        if (notchHz <= 0.0)
            return;
        // Rounded down, not towards zero: a notch just below the range gives -1, which column()
        // skips, instead of a mark in column 0.
        const int x = static_cast<int>(std::floor((notchHz - lowHz) * p.width / spanHz));
        column(p, x, 0, kNotchMark);
    }

    void drawFft(const gdi::PixelView& p)
    {
        // Makes the newest spectrum now if push() left it pending.
        const std::vector<float>& levels = analyser.levels();
        const std::vector<SpectrumAnalyser::Tap>& taps = tapsFor(spectrumColumns, p.width);
        tops.resize(static_cast<std::size_t>(p.width));
        for (int x = 0; x < p.width; ++x) {
            const float db = SpectrumAnalyser::levelAt(levels, taps[static_cast<std::size_t>(x)]);
            // At -50 dB in a picture 100 rows high, h is 50 and the bar starts at row 50. At the
            // floor h is 0, so the top equals the height and no row is lit.
            const int h = static_cast<int>(std::lround(std::clamp(normalised(db), 0.0, 1.0) * p.height));
            tops[static_cast<std::size_t>(x)] = p.height - h;
        }
        bars(p);
    }

    // The trace's columns from their tops down, over the background, drawn row by row.
    void bars(const gdi::PixelView& p) const
    {
        const int* __restrict top = tops.data();
        const int width = p.width, height = p.height;
        for (int y = 0; y < height; ++y) {
            std::uint32_t* __restrict row = p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride;
            for (int x = 0; x < width; ++x)
                row[x] = y >= top[x] ? kTrace : kBackground;
        }
    }

    void updateFm(std::span<const float> samples, int width)
    {
        // process() drops the demodulator while no FM spectrum is shown; the old histogram goes
        // too, so that stale shares are not blended into the new ones.
        if (!demodulator) {
            demodulator.emplace(sampleRate);
            demodulator->setKind(rx::Demodulator::Kind::Hilbert);
            fmHistogram.clear();
        }
        if (std::ssize(fmHistogram) != width)
            fmHistogram.assign(static_cast<std::size_t>(width), 0.0);
        std::vector<double> counts(static_cast<std::size_t>(width), 0.0);
        for (float s : samples) {
            const double hz = rx::hzOf(demodulator->process(s), sampleRate);
            const auto x = static_cast<int>(std::floor((hz - lowHz) * width / spanHz));
            if (x >= 0 && x < width)
                counts[static_cast<std::size_t>(x)] += 1.0;
        }
        // Without samples the division below would be 0 / 0, and the NaN would stay in the
        // smoothed histogram.
        if (samples.empty())
            return;
        // Moves halfway to the new share in each job: a steady 0.4 starting from 0 gives 0.2, 0.3,
        // 0.35.
        for (std::size_t i = 0; i < counts.size(); ++i)
            fmHistogram[i] += kFmSmoothing * (counts[i] / static_cast<double>(samples.size()) - fmHistogram[i]);
    }

    void drawFm(const gdi::PixelView& p)
    {
        // The tallest column fills the height. The lower limit avoids dividing by zero when no
        // sample fell in range; updateFm must have sized the histogram first, as an empty one has
        // no maximum.
        const double top = std::max(1e-9, *std::max_element(fmHistogram.begin(), fmHistogram.end()));
        tops.assign(static_cast<std::size_t>(p.width), p.height);
        for (int x = 0; x < p.width && x < std::ssize(fmHistogram); ++x) {
            const int h = static_cast<int>(std::lround(fmHistogram[static_cast<std::size_t>(x)] / top * p.height));
            tops[static_cast<std::size_t>(x)] = p.height - h;
        }
        bars(p);
    }

    // A new waterfall row from a new spectrum; only as many as the picture shows are kept.
    void addWaterfallRow(const std::vector<float>& levels, int width, int height)
    {
        if (width <= 0 || height <= 0)
            return;
        const std::vector<SpectrumAnalyser::Tap>& taps = tapsFor(waterfallColumns, width);
        const auto w = static_cast<std::size_t>(width);
        // Full: the oldest row drops out and the others move up one place, so newRowCount never
        // exceeds the picture's height.
        if (newRowCount == height) {
            std::copy(newRows.begin() + static_cast<std::ptrdiff_t>(w), newRows.end(), newRows.begin());
            --newRowCount;
        }
        // Also cuts off rows left over from the previous job, so the vector's end is the end of
        // the newest row.
        newRows.resize((static_cast<std::size_t>(newRowCount) + 1) * w);
        std::uint32_t* row = newRows.data() + static_cast<std::size_t>(newRowCount) * w;
        for (std::size_t x = 0; x < w; ++x)
            row[x] = heat(normalised(SpectrumAnalyser::levelAt(levels, taps[x])));
        ++newRowCount;
    }

    void drawWaterfall(const gdi::PixelView& p)
    {
        // Newest row on top: the older rows move down, once by all the job's new rows.
        const int added = newRowCount;
        // From the bottom up, so that a row is read before it is overwritten. With 2 new rows, row
        // 2 takes the old row 0.
        for (int y = p.height - 1; y >= added; --y)
            std::memmove(p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride,
                         p.pixels + static_cast<std::ptrdiff_t>(y - added) * p.stride,
                         static_cast<std::size_t>(p.width) * sizeof(std::uint32_t));
        // Stored oldest first, so read backwards: of 3 new rows, stored row 2 goes to the top.
        for (int y = 0; y < added; ++y)
            std::copy_n(newRows.data() + static_cast<std::size_t>(added - 1 - y) * static_cast<std::size_t>(p.width),
                        p.width, p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride);
    }

    void drawLevel(const gdi::PixelView& p, std::span<const float> samples)
    {
        // Four running sums, which the processor adds side by side.
        double sums[4] = {};
        std::size_t k = 0;
        for (; k + 4 <= samples.size(); k += 4)
            for (std::size_t lane = 0; lane < 4; ++lane)
                sums[lane] += static_cast<double>(samples[k + lane]) * samples[k + lane];
        // Up to three samples left over from the groups of four.
        for (; k < samples.size(); ++k)
            sums[0] += static_cast<double>(samples[k]) * samples[k];
        const double power = (sums[0] + sums[1]) + (sums[2] + sums[3]);
        const double db = samples.empty()
                              ? kLevelFloorDb
                              : 10.0 * std::log10(std::max(power / static_cast<double>(samples.size()), 1e-12)) + 3.0;
        // The 3 dB added above make a full-scale sine, with mean square 0.5, read about 0 dB. -60
        // dB gives 0, -30 dB gives half the bar and 0 dB all of it.
        const double share = std::clamp((db - kLevelFloorDb) / -kLevelFloorDb, 0.0, 1.0);
        const std::uint32_t colour = db > kLevelHotDb ? kLevelHot : kLevelGood;
        // A bar along the longer side of the picture, drawn row by row.
        const bool across = p.width >= p.height;
        const int lit = static_cast<int>(std::lround(share * (across ? p.width : p.height)));
        for (int y = 0; y < p.height; ++y) {
            std::uint32_t* row = p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride;
            // An upright bar grows from the bottom, so its rows are either wholly lit or wholly
            // background.
            const int w = across ? lit : (y >= p.height - lit ? p.width : 0);
            std::fill_n(row, w, colour);
            std::fill_n(row + w, p.width - w, kBackground);
        }
    }
};

Displays::Displays(double sampleRate) : impl_(std::make_unique<Impl>(sampleRate > 0.0 ? sampleRate : 11025.0)) {}
Displays::~Displays() = default;

void Displays::setSpecRange(int lowHz, int spanHz)
{
    // A refused range leaves the previous one in force, so spanHz is never zero where it divides.
    if (lowHz < 0 || spanHz <= 0)
        return;
    impl_->lowHz = lowHz;
    impl_->spanHz = spanHz;
    impl_->analyser.setBand(lowHz, lowHz + spanHz);
}

void Displays::setTuneControl(std::uint32_t word) { impl_->tuneControl = word; }
void Displays::setNotch(double hz) { impl_->notchHz = hz > 0.0 ? hz : 0.0; }

bool Displays::process(std::span<const float> samples, const gdi::PixelView& spectrum, const gdi::PixelView& waterfall,
                       const gdi::PixelView& level)
{
    Impl& i = *impl_;
    // Must come before push(), whose callback adds this job's rows.
    i.newRowCount = 0;
    // Only the waterfall needs every spectrum; the spectrum display the newest one.
    if (waterfall)
        i.analyser.push(samples, [&](const std::vector<float>& levels) {
            // Runs inside push(), possibly several times: at 11025 Hz the window is 2048 samples,
            // so once it has filled, a job of 4096 samples adds 4 rows.
            i.addWaterfallRow(levels, waterfall.width, waterfall.height);
        });
    else
        i.analyser.push(samples);
    const std::uint32_t kind = i.tuneControl & HVX_TUNE_SPECTRUM_MASK;
    if (kind == HVX_TUNE_SPECTRUM_FM && spectrum)
        i.updateFm(samples, spectrum.width);
    else
        i.demodulator.reset();

    if (spectrum) {
        if (kind == HVX_TUNE_SPECTRUM_FFT)
            i.drawFft(spectrum);
        else if (kind == HVX_TUNE_SPECTRUM_FM)
            i.drawFm(spectrum);
        else
            clear(spectrum, kBackground);
        // Last, because the drawing above repaints the whole spectrum.
        i.drawNotch(spectrum);
    }
    if (waterfall)
        i.drawWaterfall(waterfall);
    if (level)
        i.drawLevel(level, samples);
    return true;
}

} // namespace halvex::displays
