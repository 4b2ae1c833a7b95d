// Bands of periods drawn again, paid for in pixels by the signal that comes meanwhile.

#include "halvexcore/rx/spread_redraw.h"

#include <algorithm>

namespace halvex::rx {

void SpreadRedraw::schedule(const Mode& mode, int from, int end, const LineTiming& timing, const PeriodTiming& start)
{
    cut(from);
    if (from < end)
        bands_.push_back(Band{from, end, timing, start, mode.width * mode.linesPerPeriod, LineDecoder(mode)});
}

void SpreadRedraw::cut(int from)
{
    for (Band& band : bands_)
        band.end = std::min(band.end, from);
    std::erase_if(bands_, [](const Band& band) { return band.next >= band.end; });
    if (bands_.empty())
        credit_ = 0.0;
}

void SpreadRedraw::advance(double pixels, const DrawPeriod& draw)
{
    if (bands_.empty())
        return;
    credit_ += pixels;
    while (!bands_.empty()) {
        Band& band = bands_.front();
        if (credit_ < band.periodPixels)
            return;
        credit_ -= band.periodPixels;
        draw(band, band.next);
        if (++band.next >= band.end)
            bands_.pop_front();
    }
    credit_ = 0.0;
}

void SpreadRedraw::drawAll(const DrawPeriod& draw)
{
    for (Band& band : bands_)
        for (; band.next < band.end; ++band.next)
            draw(band, band.next);
    clear();
}

} // namespace halvex::rx
