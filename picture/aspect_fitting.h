#pragma once

// The placement rules that put a picture of any size into the 320 x 256 box: Correct keeps the
// whole picture, Spread Fill fills the box and cuts the overflow, Stretch Fill stretches.

#include <optional>

namespace pictavo {

enum class FitRule { Correct, SpreadFill, StretchFill };

// Where the whole source is drawn, in box units; parts outside the box are clipped.
struct Placement {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The rule's placement of a width x height source (both above 0).
Placement FitPlacement(FitRule rule, double width, double height);

// A source of about 4:3 under Correct, where a picture dropped from the desktop goes below a
// 16-line band: 320 x 240 from line 16, so that every line of it stays in the box; none for
// other shapes.
std::optional<Placement> FourToThreePlacement(double width, double height);

} // namespace pictavo
