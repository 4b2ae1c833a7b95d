#pragma once

// A radio channel for the receiver's tests and benchmarks: pictures to send, the engine's own
// transmitter, what the air does to the signal (noise, clicks, mistuning, two paths, a sound card's
// clock) and the receiver that hears it.

#include "halvexcore/colour.h"
#include "halvexcore/modes.h"
#include "halvexcore/rx/receiver.h"
#include "halvexcore/tx/transmitter.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
// After <complex>, so that liquid's complex type is std::complex.
#include <liquid/liquid.h>
#include <numbers>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace devkit {

constexpr int kRxWidth = 800;
constexpr int kRxHeight = 616;

// Soft colour gradients and slow waves: every mode can carry it without blurring edges away.
inline halvex::tx::Picture smoothPicture(int width, int height)
{
    halvex::tx::Picture p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
            const auto r = static_cast<std::uint32_t>(40 + 175 * u);
            const auto g = static_cast<std::uint32_t>(128 + 90 * std::sin(2 * std::numbers::pi * (v + 0.5 * u)));
            const auto b = static_cast<std::uint32_t>(200 - 150 * v);
            p.pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    return p;
}

// A photograph-like picture: smooth areas, a few hard edges and some fine texture.
inline halvex::tx::Picture photoPicture(int width, int height)
{
    halvex::tx::Picture p = smoothPicture(width, height);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> grain(-12, 12);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t& px = p.pixels[static_cast<std::size_t>(y) * width + x];
            const double dx = x - width * 0.6, dy = y - height * 0.45;
            const bool disc = dx * dx + dy * dy < (height * 0.22) * (height * 0.22);
            int r = static_cast<int>((px >> 16) & 0xFF), g = static_cast<int>((px >> 8) & 0xFF),
                b = static_cast<int>(px & 0xFF);
            if (disc) {
                r = 230;
                g = 200;
                b = 60;
            }
            if (y > height * 3 / 4) {
                const int t = grain(rng);
                r = std::clamp(r + t, 0, 255);
                g = std::clamp(g + t, 0, 255);
                b = std::clamp(b + t, 0, 255);
            }
            px = 0xFF000000u | (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
                 static_cast<std::uint32_t>(b);
        }
    return p;
}

// Colour bars and a grey staircase, the usual test card.
inline halvex::tx::Picture testCard(int width, int height)
{
    static const std::uint32_t bars[] = {0xFFFFFF, 0xFFFF00, 0x00FFFF, 0x00FF00,
                                         0xFF00FF, 0xFF0000, 0x0000FF, 0x000000};
    halvex::tx::Picture p{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t c;
            if (y < height * 2 / 3) {
                c = bars[x * 8 / width];
            } else {
                const auto g = static_cast<std::uint32_t>((x * 8 / width) * 255 / 7);
                c = (g << 16) | (g << 8) | g;
            }
            p.pixels[static_cast<std::size_t>(y) * width + x] = 0xFF000000u | c;
        }
    return p;
}

inline halvex::tx::Picture pictureFor(int mode, halvex::tx::Picture (*make)(int, int) = smoothPicture)
{
    const halvex::Mode& m = *halvex::findMode(mode);
    return make(m.width, m.height);
}

// The engine's transmission of a picture, with leading and trailing silence as on the air.
inline std::vector<float> transmit(int mode, const halvex::tx::Picture& picture, double rate,
                                   const halvex::tx::Ids& ids = {}, double leadSeconds = 0.5, double tailSeconds = 1.0)
{
    std::vector<float> out(static_cast<std::size_t>(leadSeconds * rate), 0.0f);
    const std::vector<float> signal = halvex::tx::renderTransmission(mode, picture, rate, ids);
    out.insert(out.end(), signal.begin(), signal.end());
    out.resize(out.size() + static_cast<std::size_t>(tailSeconds * rate), 0.0f);
    return out;
}

// White noise for the given SNR in a 2.5 kHz bandwidth, relative to the signal's mean power.
inline void addNoise(std::vector<float>& samples, double snrDb, double rate, unsigned seed = 1)
{
    double power = 0.0;
    std::size_t active = 0;
    for (float s : samples)
        if (s != 0.0f) {
            power += s * s;
            ++active;
        }
    power = active ? power / active : 0.125;
    const double noiseIn2500 = power / std::pow(10.0, snrDb / 10.0);
    const double sigma = std::sqrt(noiseIn2500 * (rate / 2.0) / 2500.0);
    std::mt19937 rng(seed);
    std::normal_distribution<double> n(0.0, sigma);
    for (float& s : samples)
        s = static_cast<float>(s + n(rng));
}

// Moves every frequency by hz (single sideband shift through the analytic signal).
inline void shiftFrequency(std::vector<float>& samples, double hz, double rate)
{
    if (hz == 0.0)
        return;
    constexpr unsigned m = 12;
    constexpr std::size_t delay = 2 * m;
    firhilbf q = firhilbf_create(m, 60.0f);
    std::vector<float> out(samples.size(), 0.0f);
    for (std::size_t i = 0; i < samples.size() + delay; ++i) {
        liquid_float_complex z;
        firhilbf_r2c_execute(q, i < samples.size() ? samples[i] : 0.0f, &z);
        if (i < delay)
            continue;
        const std::size_t k = i - delay;
        const double phase = 2.0 * std::numbers::pi * hz * static_cast<double>(k) / rate;
        out[k] = static_cast<float>(
            (z * std::complex<float>(static_cast<float>(std::cos(phase)), static_cast<float>(std::sin(phase)))).real());
    }
    firhilbf_destroy(q);
    samples.swap(out);
}

// Clicks of static (ignition, lightning): impulses at random times, perSecond of them on average,
// each as a receiver's 2.4 kHz wide filter rings after it: a burst at 1.5 kHz dying away within a
// millisecond, `strength` times the signal's RMS at its start.
inline void addClicks(std::vector<float>& samples, double perSecond, double strength, double rate, unsigned seed = 1)
{
    double power = 0.0;
    std::size_t active = 0;
    for (float s : samples)
        if (s != 0.0f) {
            power += s * s;
            ++active;
        }
    const double amplitude = strength * std::sqrt(active ? power / active : 0.125);
    std::mt19937 rng(seed);
    std::exponential_distribution<double> gap(perSecond / rate);
    std::uniform_real_distribution<double> phase(0.0, 2.0 * std::numbers::pi);
    const auto ring = static_cast<std::size_t>(1.5e-3 * rate);
    for (double at = gap(rng); at < static_cast<double>(samples.size()); at += gap(rng)) {
        const double start = phase(rng);
        const auto first = static_cast<std::size_t>(at);
        for (std::size_t i = 0; i < ring && first + i < samples.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            samples[first + i] += static_cast<float>(amplitude * std::exp(-t / 2.5e-4) *
                                                     std::sin(start + 2.0 * std::numbers::pi * 1500.0 * t));
        }
    }
}

// What a sound card whose clock runs ppm fast records of the signal: ppm more samples.
inline void clockError(std::vector<float>& samples, double ppm)
{
    if (ppm == 0.0)
        return;
    const float rate = static_cast<float>(1.0 + ppm * 1e-6);
    resamp_rrrf q = resamp_rrrf_create(rate, 12, 0.45f, 60.0f, 64);
    std::vector<float> out;
    out.reserve(static_cast<std::size_t>(samples.size() * rate) + 16);
    float y[4];
    unsigned n = 0;
    for (float s : samples) {
        resamp_rrrf_execute(q, s, y, &n);
        out.insert(out.end(), y, y + n);
    }
    resamp_rrrf_destroy(q);
    samples.swap(out);
}

// Two paths of propagation: the signal and an echo of it `delayMs` later, `gain` as strong.
inline void twoPaths(std::vector<float>& samples, double delayMs, double gain, double rate)
{
    const auto delay = static_cast<std::size_t>(std::lround(delayMs * rate / 1000.0));
    std::vector<float> out(samples.size() + delay, 0.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        out[i] += samples[i];
        out[i + delay] += static_cast<float>(gain * samples[i]);
    }
    samples.swap(out);
}

// The weak-signal recordings' way to a file: the samples scaled to 0.95 of full scale and kept as
// 16-bit PCM.
inline void asSixteenBitFile(std::vector<float>& samples)
{
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0.0f)
        return;
    for (float& s : samples)
        s = std::round(s * 0.95f / peak * 32767.0f) / 32768.0f;
}

// What the receiver made of a recording: the picture and where its reception began and ended.
struct Reception {
    bool started = false;
    bool ended = false;
    bool fskReceived = false;
    int startedCount = 0;
    int mode = -1;
    int lines = 0;
    std::string fskId;
    double rxClock = 0.0;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kRxWidth * kRxHeight, 0xFF000000u);
    std::vector<std::uint32_t> sync = std::vector<std::uint32_t>(kRxWidth * kRxHeight, 0xFF000000u);
};

inline gdi::PixelView viewOf(std::vector<std::uint32_t>& pixels)
{
    return gdi::PixelView{pixels.data(), kRxWidth, kRxHeight, kRxWidth, false};
}

// Feeds the receiver in 200 ms jobs, as the engine does, and gathers what it reported.
inline void run(halvex::rx::Receiver& rx, const std::vector<float>& samples, double rate, Reception& out,
                std::size_t from = 0, std::size_t to = static_cast<std::size_t>(-1))
{
    const auto job = static_cast<std::size_t>(rate * 0.2);
    to = std::min(to, samples.size());
    for (std::size_t i = from; i < to; i += job) {
        const std::size_t n = std::min(job, to - i);
        const halvex::rx::JobResult r =
            rx.process(std::span<const float>(samples.data() + i, n), viewOf(out.pixels), viewOf(out.sync));
        if (r.started) {
            out.started = true;
            ++out.startedCount;
            out.mode = rx.mode();
        }
        out.ended = out.ended || r.ended;
        if (r.fskReceived) {
            out.fskReceived = true;
            out.fskId = rx.fskId();
        }
    }
    out.lines = rx.linesReceived();
    out.rxClock = rx.rxClock();
}

inline Reception receive(const std::vector<float>& samples, double rate, std::uint32_t control)
{
    halvex::rx::Receiver rx(rate);
    rx.setRxControl(control);
    Reception out;
    run(rx, samples, rate, out);
    return out;
}

// What a mode can carry of a picture: black-and-white modes send its luma.
inline halvex::tx::Picture carried(int mode, halvex::tx::Picture picture)
{
    if (halvex::findMode(mode)->colours != halvex::ColourSpace::Mono)
        return picture;
    for (std::uint32_t& px : picture.pixels) {
        const auto v = static_cast<std::uint32_t>(
            halvex::clampByte(halvex::monoFromRgb((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF)));
        px = 0xFF000000u | (v << 16) | (v << 8) | v;
    }
    return picture;
}

// PSNR of the mode's picture area against the source, over all three colours.
inline double psnr(const std::vector<std::uint32_t>& received, const halvex::tx::Picture& source, int rows = -1)
{
    if (rows < 0)
        rows = source.height;
    double se = 0.0;
    std::size_t n = 0;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < source.width; ++x) {
            const std::uint32_t a = received[static_cast<std::size_t>(y) * kRxWidth + x];
            const std::uint32_t b = source.pixels[static_cast<std::size_t>(y) * source.width + x];
            for (int shift = 0; shift <= 16; shift += 8) {
                const double d = static_cast<double>((a >> shift) & 0xFF) - static_cast<double>((b >> shift) & 0xFF);
                se += d * d;
                ++n;
            }
        }
    const double mse = se / static_cast<double>(std::max<std::size_t>(n, 1));
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

} // namespace devkit
