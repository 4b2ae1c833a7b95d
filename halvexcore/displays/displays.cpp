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
    const double s = v * 4.0;
    const int i = std::min(static_cast<int>(s), 3);
    const double f = s - i;
    auto mix = [&](int c) { return static_cast<std::uint32_t>(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f); };
    return 0xFF000000u | (mix(0) << 16) | (mix(1) << 8) | mix(2);
}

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
    std::vector<double> fmHistogram; // share of samples per spectrum column, smoothed over jobs
    std::vector<std::vector<float>> newRows;
    std::vector<int> tops; // per spectrum column, the first row of its bar

    explicit Impl(double rate) : sampleRate(rate), analyser(rate) { analyser.setBand(lowHz, lowHz + spanHz); }

    double hzAt(int x, int width) const { return lowHz + (x + 0.5) * spanHz / width; }

    void drawNotch(const gdi::PixelView& p)
    {
        if (notchHz <= 0.0)
            return;
        const int x = static_cast<int>(std::floor((notchHz - lowHz) * p.width / spanHz));
        column(p, x, 0, kNotchMark);
    }

    void drawFft(const gdi::PixelView& p)
    {
        const std::vector<float>& levels = analyser.levels();
        tops.resize(static_cast<std::size_t>(p.width));
        for (int x = 0; x < p.width; ++x) {
            const float db = SpectrumAnalyser::levelAt(levels, analyser.binHz(), hzAt(x, p.width));
            const int h = static_cast<int>(std::lround(std::clamp(normalised(db), 0.0, 1.0) * p.height));
            tops[static_cast<std::size_t>(x)] = p.height - h;
        }
        bars(p);
    }

    // The trace's columns from their tops down, over the background, drawn row by row.
    void bars(const gdi::PixelView& p) const
    {
        for (int y = 0; y < p.height; ++y) {
            std::uint32_t* row = p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride;
            for (int x = 0; x < p.width; ++x)
                row[x] = y >= tops[static_cast<std::size_t>(x)] ? kTrace : kBackground;
        }
    }

    void updateFm(std::span<const float> samples, int width)
    {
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
        if (samples.empty())
            return;
        for (std::size_t i = 0; i < counts.size(); ++i)
            fmHistogram[i] += kFmSmoothing * (counts[i] / static_cast<double>(samples.size()) - fmHistogram[i]);
    }

    void drawFm(const gdi::PixelView& p)
    {
        const double top = std::max(1e-9, *std::max_element(fmHistogram.begin(), fmHistogram.end()));
        tops.assign(static_cast<std::size_t>(p.width), p.height);
        for (int x = 0; x < p.width && x < std::ssize(fmHistogram); ++x) {
            const int h = static_cast<int>(std::lround(fmHistogram[static_cast<std::size_t>(x)] / top * p.height));
            tops[static_cast<std::size_t>(x)] = p.height - h;
        }
        bars(p);
    }

    void drawWaterfall(const gdi::PixelView& p)
    {
        // Newest row on top: the older rows move down, once by all the job's new rows.
        const int added = static_cast<int>(std::min<std::size_t>(newRows.size(), static_cast<std::size_t>(p.height)));
        for (int y = p.height - 1; y >= added; --y)
            std::memmove(p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride,
                         p.pixels + static_cast<std::ptrdiff_t>(y - added) * p.stride,
                         static_cast<std::size_t>(p.width) * sizeof(std::uint32_t));
        for (int y = 0; y < added; ++y) {
            const std::vector<float>& levels = newRows[newRows.size() - 1 - static_cast<std::size_t>(y)];
            std::uint32_t* row = p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride;
            for (int x = 0; x < p.width; ++x)
                row[x] = heat(normalised(SpectrumAnalyser::levelAt(levels, analyser.binHz(), hzAt(x, p.width))));
        }
    }

    void drawLevel(const gdi::PixelView& p, std::span<const float> samples)
    {
        double power = 0.0;
        for (float s : samples)
            power += static_cast<double>(s) * s;
        const double db = samples.empty()
                              ? kLevelFloorDb
                              : 10.0 * std::log10(std::max(power / static_cast<double>(samples.size()), 1e-12)) + 3.0;
        const double share = std::clamp((db - kLevelFloorDb) / -kLevelFloorDb, 0.0, 1.0);
        const std::uint32_t colour = db > kLevelHotDb ? kLevelHot : kLevelGood;
        clear(p, kBackground);
        // A bar along the longer side of the picture.
        if (p.width >= p.height) {
            const int w = static_cast<int>(std::lround(share * p.width));
            for (int y = 0; y < p.height; ++y)
                std::fill_n(p.pixels + static_cast<std::ptrdiff_t>(y) * p.stride, w, colour);
        } else {
            const int h = static_cast<int>(std::lround(share * p.height));
            for (int x = 0; x < p.width; ++x)
                column(p, x, p.height - h, colour);
        }
    }
};

Displays::Displays(double sampleRate) : impl_(std::make_unique<Impl>(sampleRate > 0.0 ? sampleRate : 11025.0)) {}
Displays::~Displays() = default;

void Displays::setSpecRange(int lowHz, int spanHz)
{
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
    i.newRows.clear();
    // Only the waterfall needs every spectrum; the spectrum display the newest one.
    if (waterfall)
        i.analyser.push(samples, [&](const std::vector<float>& levels) { i.newRows.push_back(levels); });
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
        i.drawNotch(spectrum);
    }
    if (waterfall)
        i.drawWaterfall(waterfall);
    if (level)
        i.drawLevel(level, samples);
    return true;
}

} // namespace halvex::displays
