// Finds a sync pulse's start by least-squares fits of its edges against the fixed tones beside it.

#include "halvexcore/rx/pulse_edges.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

namespace halvex::rx {

namespace {

constexpr double kPulseSideMs = 3.0;   // of the pulse fitted beside an edge: enough to give its phase
constexpr double kFarEndMs = 1.0;      // of the pulse kept clear of its other end, for the rough start's error
constexpr double kToneGuardMs = 0.15;  // of a porch or separator left out at its far end, where a scan lies
constexpr double kMinToneMs = 0.3;     // of a porch or separator left to fit against
constexpr double kReachMs = 0.4;       // how far from the window's centre an edge is searched
constexpr int kMaxPasses = 16;         // each on a window placed by the one before
constexpr double kMaxShiftMs = 3.0;    // how far from where it seems the end may be followed
constexpr double kFollowMs = 1.0;      // of a porch to fit against that finds the end surely enough to follow it
constexpr double kAgreeMs = 0.3;       // how far the two edges may disagree and still both count
constexpr double kGridSamples = 0.125; // the first search's step; the best step is then narrowed
constexpr int kNarrowings = 24;
constexpr double kPhaseMismatch = 0.5; // of the tones fitted freely: beyond what noise gives, short of an echo

// The segment before (-1) or after (+1) the sync pulse, wrapping round the period.
const Segment* besideSync(const Mode& mode, int side)
{
    const auto& segments = mode.evenPeriod;
    const auto n = std::ssize(segments);
    for (std::ptrdiff_t i = 0; i < n; ++i)
        if (segments[static_cast<std::size_t>(i)].part == Part::Sync)
            return &segments[static_cast<std::size_t>((i + side + n) % n)];
    return nullptr;
}

// Solves g x = r for N unknowns by elimination with pivoting; false where g is singular.
template <std::size_t N>
bool solve(std::array<double, N * N> g, std::array<double, N> r, std::array<double, N>& x)
{
    constexpr int n = static_cast<int>(N);
    const auto at = [](int i, int j) { return static_cast<std::size_t>(i * n + j); };
    for (int c = 0; c < n; ++c) {
        int pivot = c;
        for (int i = c + 1; i < n; ++i)
            if (std::abs(g[at(i, c)]) > std::abs(g[at(pivot, c)]))
                pivot = i;
        if (std::abs(g[at(pivot, c)]) < 1e-12)
            return false;
        for (int j = 0; j < n; ++j)
            std::swap(g[at(c, j)], g[at(pivot, j)]);
        std::swap(r[static_cast<std::size_t>(c)], r[static_cast<std::size_t>(pivot)]);
        for (int i = c + 1; i < n; ++i) {
            const double f = g[at(i, c)] / g[at(c, c)];
            for (int j = c; j < n; ++j)
                g[at(i, j)] -= f * g[at(c, j)];
            r[static_cast<std::size_t>(i)] -= f * r[static_cast<std::size_t>(c)];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        double v = r[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < n; ++j)
            v -= g[at(i, j)] * x[static_cast<std::size_t>(j)];
        x[static_cast<std::size_t>(i)] = v / g[at(i, i)];
    }
    return true;
}

} // namespace

// The samples [a, a + n) with running sums that give, for any edge, the least-squares fit of an
// offset and one tone whose phase runs on unbroken from the frequency before the edge to the one
// after it, as the sender's oscillator keeps it.
struct PulseEdges::Window {
    std::int64_t a = 0;
    std::int64_t n = 0;
    double beforeStep = 0.0, afterStep = 0.0; // radians per sample
    double sum = 0.0;                         // of the samples
    bool freePhase = false;                   // each tone with its own amplitude and phase
    // For each tone, sums over [0, k) of e^(i w u), e^(2i w u) and x e^(i w u), u counted from a.
    std::vector<std::complex<double>> beforeOnes, beforeTwos, beforeX, afterOnes, afterTwos, afterX;

    Window(const std::vector<float>& samples, std::int64_t first, std::int64_t from, std::int64_t to, double w1,
           double w2)
        : a(from),
          n(to - from),
          beforeStep(w1),
          afterStep(w2)
    {
        const auto size = static_cast<std::size_t>(n + 1);
        for (auto* v : {&beforeOnes, &beforeTwos, &beforeX, &afterOnes, &afterTwos, &afterX})
            v->assign(size, {});
        const std::complex<double> turn1 = std::polar(1.0, w1), turn2 = std::polar(1.0, w2);
        std::complex<double> e1(1.0, 0.0), e2(1.0, 0.0);
        for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k) {
            const double x = samples[static_cast<std::size_t>(from - first) + k];
            beforeOnes[k + 1] = beforeOnes[k] + e1;
            beforeTwos[k + 1] = beforeTwos[k] + e1 * e1;
            beforeX[k + 1] = beforeX[k] + x * e1;
            afterOnes[k + 1] = afterOnes[k] + e2;
            afterTwos[k + 1] = afterTwos[k] + e2 * e2;
            afterX[k + 1] = afterX[k] + x * e2;
            sum += x;
            e1 *= turn1;
            e2 *= turn2;
        }
    }

    // The fit whose tones each have their own amplitude and phase, as a channel of several paths
    // leaves them: offset, cosine and sine before the edge, cosine and sine after it.
    struct FreeFit {
        std::array<double, 5> beta{}; // offset, cosine and sine before, cosine and sine after
        std::array<double, 5> r{};
    };
    FreeFit freeFit(double e) const
    {
        const auto k = static_cast<std::size_t>(std::clamp<double>(std::ceil(e), 0.0, static_cast<double>(n)));
        const auto last = static_cast<std::size_t>(n);
        const std::complex<double> t1 = std::polar(1.0, -beforeStep * e), t2 = std::polar(1.0, -afterStep * e);
        const std::complex<double> o1 = t1 * beforeOnes[k], o2 = t2 * (afterOnes[last] - afterOnes[k]);
        const std::complex<double> w1 = t1 * t1 * beforeTwos[k], w2 = t2 * t2 * (afterTwos[last] - afterTwos[k]);
        const std::complex<double> x1 = t1 * beforeX[k], x2 = t2 * (afterX[last] - afterX[k]);
        const auto k1 = static_cast<double>(k), k2 = static_cast<double>(last - k);
        const std::array<double, 25> g = {static_cast<double>(n),
                                          o1.real(),
                                          o1.imag(),
                                          o2.real(),
                                          o2.imag(),
                                          o1.real(),
                                          (k1 + w1.real()) / 2.0,
                                          w1.imag() / 2.0,
                                          0.0,
                                          0.0,
                                          o1.imag(),
                                          w1.imag() / 2.0,
                                          (k1 - w1.real()) / 2.0,
                                          0.0,
                                          0.0,
                                          o2.real(),
                                          0.0,
                                          0.0,
                                          (k2 + w2.real()) / 2.0,
                                          w2.imag() / 2.0,
                                          o2.imag(),
                                          0.0,
                                          0.0,
                                          w2.imag() / 2.0,
                                          (k2 - w2.real()) / 2.0};
        FreeFit fit;
        fit.r = {sum, x1.real(), x1.imag(), x2.real(), x2.imag()};
        if (!solve<5>(g, fit.r, fit.beta))
            return {};
        return fit;
    }

    // How far the two tones' amplitudes fitted freely differ, against the larger: near 0 where
    // the phase runs on unbroken through the edge.
    double mismatch(double e) const
    {
        const std::array<double, 5> b = freeFit(e).beta;
        const double before = std::hypot(b[1], b[2]), after = std::hypot(b[3], b[4]);
        const double larger = std::max(before, after);
        return larger > 0.0 ? std::hypot(b[1] - b[3], b[2] - b[4]) / larger : 0.0;
    }

    // How much of the samples' energy the fit with the edge at a + e explains.
    double explained(double e) const
    {
        const auto k = static_cast<std::size_t>(std::clamp<double>(std::ceil(e), 0.0, static_cast<double>(n)));
        const auto last = static_cast<std::size_t>(n);
        // Phase w1 (u - e) before the edge and w2 (u - e) after it.
        const std::complex<double> t1 = std::polar(1.0, -beforeStep * e), t2 = std::polar(1.0, -afterStep * e);
        if (freePhase) {
            const FreeFit fit = freeFit(e);
            double v = 0.0;
            for (std::size_t i = 0; i < fit.r.size(); ++i)
                v += fit.beta[i] * fit.r[i];
            return v;
        }
        const std::complex<double> c1 = t1 * beforeOnes[k] + t2 * (afterOnes[last] - afterOnes[k]);
        const std::complex<double> c2 = t1 * t1 * beforeTwos[k] + t2 * t2 * (afterTwos[last] - afterTwos[k]);
        const std::complex<double> x1 = t1 * beforeX[k] + t2 * (afterX[last] - afterX[k]);
        const auto count = static_cast<double>(n);
        // The normal equations for the offset, the cosine and the sine.
        const std::array<double, 9> g = {count,
                                         c1.real(),
                                         c1.imag(),
                                         c1.real(),
                                         (count + c2.real()) / 2.0,
                                         c2.imag() / 2.0,
                                         c1.imag(),
                                         c2.imag() / 2.0,
                                         (count - c2.real()) / 2.0};
        const std::array<double, 3> r = {sum, x1.real(), x1.imag()};
        std::array<double, 3> beta{};
        if (!solve<3>(g, r, beta))
            return 0.0;
        return beta[0] * r[0] + beta[1] * r[1] + beta[2] * r[2];
    }

    // The best edge in [lo, hi]: a grid first (the fit is smooth but not concave far from the
    // edge), then the best step narrowed down by golden sections.
    Edge best(double lo, double hi) const
    {
        const auto value = [&](double at) { return explained(at - static_cast<double>(a)); };
        double top = lo, topValue = -1.0;
        const auto steps = static_cast<int>(std::ceil((hi - lo) / kGridSamples));
        for (int i = 0; i <= steps; ++i) {
            const double at = std::min(hi, lo + i * kGridSamples);
            const double v = value(at);
            if (v > topValue) {
                topValue = v;
                top = at;
            }
        }
        if (top <= lo || top >= hi)
            return {top, false};
        const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
        double l = top - kGridSamples, h = top + kGridSamples;
        double m1 = h - ratio * (h - l), m2 = l + ratio * (h - l);
        double v1 = value(m1), v2 = value(m2);
        for (int i = 0; i < kNarrowings; ++i) {
            if (v1 >= v2) {
                h = m2;
                m2 = m1;
                v2 = v1;
                m1 = h - ratio * (h - l);
                v1 = value(m1);
            } else {
                l = m1;
                m1 = m2;
                v1 = v2;
                m2 = l + ratio * (h - l);
                v2 = value(m2);
            }
        }
        return {(l + h) / 2.0, true};
    }
};

PulseEdges::PulseEdges(const Mode& mode, double sampleRate) : sampleRate_(sampleRate)
{
    for (const Segment& s : mode.evenPeriod)
        if (s.part == Part::Sync) {
            syncMs_ = s.ms;
            break;
        }
    pulseSideMs_ = std::min(kPulseSideMs, syncMs_ - kFarEndMs - kReachMs);
    if (pulseSideMs_ < 2.0 * kReachMs)
        return;
    const auto fixedTone = [](const Segment* s) {
        return s && s->part == Part::Gap && s->ms - kToneGuardMs >= kMinToneMs;
    };
    if (const Segment* porch = besideSync(mode, 1); fixedTone(porch)) {
        porchMs_ = porch->ms;
        porchHz_ = porch->hz;
    }
    // Only where every period ends alike (Robot 36's end in either chroma).
    if (const Segment* separator = besideSync(mode, -1);
        fixedTone(separator) && mode.oddPeriod.data() == mode.evenPeriod.data()) {
        separatorMs_ = separator->ms;
        separatorHz_ = separator->hz;
    }
}

void PulseEdges::span(double around, double samplesPerMs, std::int64_t& from, std::int64_t& to) const
{
    const double pulse = syncMs_ * samplesPerMs;
    const double beyond = (kMaxShiftMs + kReachMs) * samplesPerMs;
    const double earliest =
        std::min(around - separatorMs_ * samplesPerMs, around + pulse - pulseSideMs_ * samplesPerMs);
    from = static_cast<std::int64_t>(std::floor(earliest - beyond));
    to = static_cast<std::int64_t>(std::ceil(around + pulse + porchMs_ * samplesPerMs + beyond)) + 1;
}

std::optional<PulseEdges::Edge> PulseEdges::edgeNear(const std::vector<float>& samples, std::int64_t first, double edge,
                                                     double beforeMs, double afterMs, double beforeHz, double afterHz,
                                                     double samplesPerMs) const
{
    const auto a = static_cast<std::int64_t>(std::ceil(edge - beforeMs * samplesPerMs));
    const auto b = static_cast<std::int64_t>(std::floor(edge + afterMs * samplesPerMs));
    if (a < first || b > first + std::ssize(samples) || b - a < 8)
        return std::nullopt;
    const double reach = kReachMs * samplesPerMs;
    const double lo = std::max(edge - reach, static_cast<double>(a) + 1.0);
    const double hi = std::min(edge + reach, static_cast<double>(b) - 1.0);
    if (lo >= hi)
        return std::nullopt;
    const double toStep = 2.0 * std::numbers::pi / sampleRate_;
    // An echo gives each tone a phase of its own, and a fit that keeps the phase unbroken then
    // moves the edge by their difference over the tones' spacing (a few samples, with the tuning):
    // there the tones are fitted each with its own phase, less finely in noise.
    Window w(samples, first, a, b, beforeHz * toStep, afterHz * toStep);
    const Edge e = w.best(lo, hi);
    if (w.mismatch(e.at - static_cast<double>(a)) < kPhaseMismatch)
        return e;
    w.freePhase = true;
    return w.best(lo, hi);
}

std::optional<double> PulseEdges::pulseEnd(const std::vector<float>& samples, std::int64_t first, double rough,
                                           double samplesPerMs, double toneOffsetHz, bool follow) const
{
    // A rough end far off (the first pulse runs on from the header's last bit) is followed window
    // by window, where the porch is long enough to lead the way through the noise.
    double edge = rough;
    const int passes = follow ? kMaxPasses : 2;
    for (int pass = 0; pass < passes; ++pass) {
        const std::optional<Edge> e = edgeNear(samples, first, edge, pulseSideMs_, porchMs_ - kToneGuardMs,
                                               kSyncHz + toneOffsetHz, porchHz_ + toneOffsetHz, samplesPerMs);
        if (!e || std::abs(e->at - rough) > kMaxShiftMs * samplesPerMs)
            return std::nullopt;
        // Done once a window placed by an earlier pass holds the edge well inside.
        if (e->inside && pass > 0 && std::abs(e->at - edge) < 0.5)
            return e->at;
        edge = e->at;
    }
    return std::nullopt;
}

std::optional<double> PulseEdges::pulseStart(const std::vector<float>& samples, std::int64_t first, double around,
                                             double samplesPerMs, double toneOffsetHz, bool afterHeader) const
{
    if (!usable() || samples.empty())
        return std::nullopt;
    const double pulse = syncMs_ * samplesPerMs;
    const bool follow = afterHeader || porchMs_ - kToneGuardMs >= kFollowMs;
    const std::optional<double> end = pulseEnd(samples, first, around + pulse, samplesPerMs, toneOffsetHz, follow);
    if (!end)
        return std::nullopt;
    const double byEnd = *end - pulse;
    if (separatorMs_ <= 0.0 || afterHeader)
        return byEnd;
    // The start against the separator is as good where both are fixed tones: both count alike
    // unless they disagree (a separator that was not sent).
    const std::optional<Edge> start = edgeNear(samples, first, byEnd, separatorMs_ - kToneGuardMs, pulseSideMs_,
                                               separatorHz_ + toneOffsetHz, kSyncHz + toneOffsetHz, samplesPerMs);
    if (!start || !start->inside || std::abs(start->at - byEnd) > kAgreeMs * samplesPerMs)
        return byEnd;
    return (start->at + byEnd) / 2.0;
}

} // namespace halvex::rx
