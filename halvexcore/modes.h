#pragma once

// The table of SSTV modes, numbered without gaps from 0. Transmitter and receiver both read the
// line layout from here, so a timing lives in exactly one place.

#include <cstdint>
#include <span>

namespace halvex {

enum class ColourSpace : std::uint8_t { Rgb, YCrCb, Mono };

// What a stretch of one line carries.
enum class Part : std::uint8_t { Sync, Gap, Scan };

// The picture channel a scan sends. PD modes carry two picture lines per sync period: LumaUpper
// is the first of the pair, LumaLower the second; their chroma is the average of both lines.
enum class Channel : std::uint8_t { None, Red, Green, Blue, Luma, LumaUpper, LumaLower, RedDiff, BlueDiff };

struct Segment {
    Part part;
    double ms;
    double hz;       // tone of a sync or gap; 0 for a scan
    Channel channel; // None unless part is Scan
};

struct Mode {
    const char* name;
    int vis;        // 7-bit VIS code
    bool oddParity; // sent with odd instead of even parity
    int width;      // picture size inside the engine picture
    int height;
    int shownWidth; // size the picture is meant to be shown at
    int shownHeight;
    ColourSpace colours;
    int linesPerPeriod;      // picture lines per sync period (2 for PD)
    bool chromaOverLinePair; // Robot 36: R-Y on even, B-Y on odd lines, each the pair's average
    double startSyncMs;      // extra sync before the first period only (Scottie)
    std::span<const Segment> evenPeriod;
    std::span<const Segment> oddPeriod; // the same as evenPeriod except for Robot 36
};

constexpr double kSyncHz = 1200.0;
constexpr double kBlackHz = 1500.0;
constexpr double kWhiteHz = 2300.0;

int modeCount();
const Mode* findMode(int number); // nullptr outside 0 .. modeCount() - 1

std::span<const Segment> periodSegments(const Mode& mode, int period);
double periodMs(const Mode& mode, int period);
int periodCount(const Mode& mode);
double imageMs(const Mode& mode); // start sync plus every period, without the VIS header

// Offset of the (first) sync pulse from the start of a period.
double syncOffsetMs(const Mode& mode);

// Video frequency for a channel value 0..255, and back.
constexpr double videoHz(double value) { return kBlackHz + value * (kWhiteHz - kBlackHz) / 255.0; }
constexpr double videoValue(double hz) { return (hz - kBlackHz) * 255.0 / (kWhiteHz - kBlackHz); }

} // namespace halvex
