/*
 * Lays out the lines of every SSTV mode as sequences of timed segments and answers timing
 * questions by adding them up. Small constexpr builders make the segment arrays for each family,
 * and the mode table refers to them through spans. A caller gets a mode by number from findMode,
 * then walks its segments period by period. Even and odd periods are looked up separately, though
 * only Robot 36 has two different layouts. The data is constant, so there is no call order to
 * keep.
 */
#include "halvexcore/modes.h"

#include <array>

namespace halvex {
namespace {

constexpr Segment sync(double ms) { return {Part::Sync, ms, kSyncHz, Channel::None}; }
constexpr Segment gap(double ms, double hz = kBlackHz) { return {Part::Gap, ms, hz, Channel::None}; }
constexpr Segment scan(double ms, Channel c) { return {Part::Scan, ms, 0.0, c}; }

using C = Channel;

// Scottie: the line sync sits between the blue and the red scan.
template <int ScanUs>
constexpr std::array<Segment, 7> scottie = {
    gap(1.5), scan(ScanUs / 1000.0, C::Green), gap(1.5), scan(ScanUs / 1000.0, C::Blue), sync(9.0),
    gap(1.5), scan(ScanUs / 1000.0, C::Red)};

template <int ScanUs>
constexpr std::array<Segment, 8> martin = {sync(4.862),
                                           gap(0.572),
                                           scan(ScanUs / 1000.0, C::Green),
                                           gap(0.572),
                                           scan(ScanUs / 1000.0, C::Blue),
                                           gap(0.572),
                                           scan(ScanUs / 1000.0, C::Red),
                                           gap(0.572)};

constexpr std::array<Segment, 6> robot36Even = {sync(9.0), gap(3.0),         scan(88.0, C::Luma),
                                                gap(4.5),  gap(1.5, 1900.0), scan(44.0, C::RedDiff)};
// Same 150 ms as the even line, so 240 lines take 36 s. The 4.5 ms separator's tone marks which
// colour difference follows: 1500 Hz before R-Y, 2300 Hz before B-Y.
constexpr std::array<Segment, 6> robot36Odd = {sync(9.0),        gap(3.0),         scan(88.0, C::Luma),
                                               gap(4.5, 2300.0), gap(1.5, 1900.0), scan(44.0, C::BlueDiff)};
constexpr std::array<Segment, 9> robot72 = {sync(9.0),        gap(3.0),         scan(138.0, C::Luma),
                                            gap(4.5),         gap(1.5, 1900.0), scan(69.0, C::RedDiff),
                                            gap(4.5, 2300.0), gap(1.5),         scan(69.0, C::BlueDiff)};

constexpr std::array<Segment, 2> robot8Mono = {sync(7.0), scan(59.9, C::Luma)};
// Also used by Robot 24 B/W: 100 ms a line gives 12 s for 120 lines and 24 s for 240.
constexpr std::array<Segment, 2> robot12Mono = {sync(7.0), scan(93.0, C::Luma)};

// Wraase: red, green and blue back to back after the porch.
constexpr std::array<Segment, 5> wraase(double lineMs)
{
    // The scans share what sync and porch leave of the line: for SC2-180, (711.0225 - 6.0225) / 3
    // = 235 ms each.
    const double s = (lineMs - 5.5225 - 0.5) / 3.0;
    return {sync(5.5225), gap(0.5), scan(s, C::Red), scan(s, C::Green), scan(s, C::Blue)};
}
constexpr auto sc2_60 = wraase(240.38);
constexpr auto sc2_120 = wraase(475.53);
constexpr auto sc2_180 = wraase(711.0225);

// Pasokon: every part is a whole number of the mode's time unit.
constexpr std::array<Segment, 8> pasokon(double unitsPerSecond)
{
    // One unit is one pixel of the 640 in a scan. A line is 25 + 4 * 5 + 3 * 640 = 1965 units,
    // which at 4800 units a second is 409.375 ms.
    const double u = 1000.0 / unitsPerSecond;
    return {sync(25 * u),           gap(5 * u), scan(640 * u, C::Red), gap(5 * u), scan(640 * u, C::Green), gap(5 * u),
            scan(640 * u, C::Blue), gap(5 * u)};
}
constexpr auto p3 = pasokon(4800.0);
constexpr auto p5 = pasokon(3200.0);
constexpr auto p7 = pasokon(2400.0);

constexpr std::array<Segment, 6> pd(double scanMs)
{
    // Four scans of equal length carry two picture lines, the chroma being shared. PD50 takes
    // 22.08 + 4 * 91.52 = 388.16 ms a period, and 128 periods make about 49.7 s.
    return {sync(20.0),
            gap(2.08),
            scan(scanMs, C::LumaUpper),
            scan(scanMs, C::RedDiff),
            scan(scanMs, C::BlueDiff),
            scan(scanMs, C::LumaLower)};
}
constexpr auto pd50 = pd(91.52);
constexpr auto pd90 = pd(170.24);
constexpr auto pd120 = pd(121.6);
constexpr auto pd160 = pd(195.584);
constexpr auto pd180 = pd(183.04);
constexpr auto pd240 = pd(244.48);
constexpr auto pd290 = pd(228.8);

constexpr Mode rgb(const char* name, int vis, int w, int h, double startSync, std::span<const Segment> line)
{
    // The spans own nothing: the segments passed in must have static storage, as the arrays above
    // do.
    return {name, vis, false, w, h, w, h, ColourSpace::Rgb, 1, false, startSync, line, line};
}
constexpr Mode pdMode(const char* name, int vis, int w, int h, std::span<const Segment> period)
{
    return {name, vis, false, w, h, w, h, ColourSpace::YCrCb, 2, false, 0.0, period, period};
}
constexpr Mode mono(const char* name, int vis, bool oddParity, int w, int h, std::span<const Segment> line)
{
    // The 160 x 120 modes are shown at twice their size.
    const int shown = w < 320 ? 2 : 1;
    return {name, vis, oddParity, w, h, w * shown, h * shown, ColourSpace::Mono, 1, false, 0.0, line, line};
}

// A mode's position is its number in findMode, so inserting or reordering entries renumbers the
// modes after them. The array size must match the entries: a spare slot would be a mode with a
// null name and no lines per period, which periodCount divides by.
const std::array<Mode, 23> kModes = {{
    rgb("Scottie 1", 60, 320, 256, 9.0, scottie<138240>),
    rgb("Scottie 2", 56, 320, 256, 9.0, scottie<88064>),
    rgb("Scottie DX", 76, 320, 256, 9.0, scottie<345600>),
    rgb("Martin 1", 44, 320, 256, 0.0, martin<146432>),
    rgb("Martin 2", 40, 320, 256, 0.0, martin<73216>),
    {"Robot 36", 8, false, 320, 240, 320, 240, ColourSpace::YCrCb, 1, true, 0.0, robot36Even, robot36Odd},
    {"Robot 72", 12, false, 320, 240, 320, 240, ColourSpace::YCrCb, 1, false, 0.0, robot72, robot72},
    mono("Robot 8 B/W", 2, false, 160, 120, robot8Mono),
    mono("Robot 12 B/W", 6, true, 160, 120, robot12Mono),
    mono("Robot 24 B/W", 10, false, 320, 240, robot12Mono),
    rgb("Wraase SC2-60", 59, 320, 256, 0.0, sc2_60),
    rgb("Wraase SC2-120", 63, 320, 256, 0.0, sc2_120),
    rgb("Wraase SC2-180", 55, 320, 256, 0.0, sc2_180),
    pdMode("PD50", 93, 320, 256, pd50),
    pdMode("PD90", 99, 320, 256, pd90),
    pdMode("PD120", 95, 640, 496, pd120),
    pdMode("PD160", 98, 512, 400, pd160),
    pdMode("PD180", 96, 640, 496, pd180),
    pdMode("PD240", 97, 640, 496, pd240),
    pdMode("PD290", 94, 800, 616, pd290),
    rgb("Pasokon P3", 113, 640, 496, 0.0, p3),
    rgb("Pasokon P5", 114, 640, 496, 0.0, p5),
    rgb("Pasokon P7", 115, 640, 496, 0.0, p7),
}};

} // namespace

int modeCount() { return static_cast<int>(kModes.size()); }

const Mode* findMode(int number)
{
    if (number < 0 || number >= modeCount())
        return nullptr;
    // Points into the static table, so it stays valid and must not be freed.
    return &kModes[static_cast<std::size_t>(number)];
}

std::span<const Segment> periodSegments(const Mode& mode, int period)
{
    return period % 2 == 0 ? mode.evenPeriod : mode.oddPeriod;
}

double periodMs(const Mode& mode, int period)
{
    double ms = 0.0;
    for (const Segment& s : periodSegments(mode, period))
        ms += s.ms;
    return ms;
}

int periodCount(const Mode& mode) { return mode.height / mode.linesPerPeriod; }

// Each period is added separately because even and odd layouts may differ. Scottie 1 gives 9 + 256
// * 428.22 = 109633.32 ms.
double imageMs(const Mode& mode)
{
    double ms = mode.startSyncMs;
    for (int p = 0; p < periodCount(mode); ++p)
        ms += periodMs(mode, p);
    return ms;
}

// Zero for layouts that open with their sync. In Scottie 1 two gaps and two scans come first: 2 *
// (1.5 + 138.24) = 279.48 ms.
double syncOffsetMs(const Mode& mode)
{
    double ms = 0.0;
    for (const Segment& s : mode.evenPeriod) {
        if (s.part == Part::Sync)
            return ms;
        ms += s.ms;
    }
    return 0.0;
}

} // namespace halvex
