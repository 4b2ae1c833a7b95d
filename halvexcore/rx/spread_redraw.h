#pragma once

// A picture drawn again over many jobs instead of in one: when Auto-Slant moves a long picture,
// drawing all of it at once would hold up the job that found the better clock. Each band keeps
// the timing it was asked for, so the rows come out as a redraw in one go would draw them.

#include "halvexcore/modes.h"
#include "halvexcore/rx/line_decoder.h"
#include "halvexcore/rx/sync_tracker.h"

#include <functional>
#include <list>

namespace halvex::rx {

class SpreadRedraw {
public:
    struct Band {
        int next = 0;         // the period drawn next
        int end = 0;          // one past the last period to draw
        LineTiming timing;    // the timing asked for
        PeriodTiming start;   // period 0's timing, the rest alike but for where they begin
        int periodPixels = 0; // what drawing a period costs
        LineDecoder decoder;
    };
    // Draws one period of the band again; false when its samples are not there.
    using DrawPeriod = std::function<bool(Band&, int period)>;

    // Periods [from, end) are to be drawn again with this timing; a band asked for earlier keeps
    // only the periods before from, which the new one does not draw.
    void schedule(const Mode& mode, int from, int end, const LineTiming& timing, const PeriodTiming& start);
    // Periods from `from` on are being drawn by other means now: no band draws over them later.
    void cut(int from);
    void clear() { bands_.clear(), credit_ = 0.0; }
    bool pending() const { return !bands_.empty(); }

    // Draws as many periods as `pixels` pay for, with what earlier calls left over.
    void advance(double pixels, const DrawPeriod& draw);
    void drawAll(const DrawPeriod& draw);

private:
    std::list<Band> bands_;
    double credit_ = 0.0; // pixels not yet spent: how the signal is cut into jobs does not matter
};

} // namespace halvex::rx
