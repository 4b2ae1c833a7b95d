// Flood fills with the selected brush: 4-connected, scan-line by scan-line with an explicit stack,
// so a fill of a whole picture needs no deep recursion.

#include "platform/gdi/objects.h"

#include <utility>
#include <vector>

namespace gdi {

using namespace detail;

namespace {

// Fills one connected area of an image in place. The image is held by reference and must outlive
// the object. The visited flags are not reset, so each object serves one fill.
class ScanlineFill {
public:
    ScanlineFill(QImage& image, std::uint32_t reference, bool fillSurface, std::uint32_t paint)
        : image_(image),
          reference_(reference),
          fillSurface_(fillSurface),
          paint_(paint),
          visited_(static_cast<std::size_t>(image.width()) * image.height(), false)
    {}

    // The bounds test comes first because fills() reads the scan line unchecked.
    bool fillsAt(int x, int y) const { return image_.valid(x, y) && fills(x, y); }

    // The seed must lie inside the image. Each step pops a seed, widens it to a whole horizontal
    // run, paints that run and queues seeds in the rows above and below.
    void run(int seedX, int seedY)
    {
        std::vector<std::pair<int, int>> pending{{seedX, seedY}};
        while (!pending.empty()) {
            const auto [x, y] = pending.back();
            pending.pop_back();
            // A pixel can be queued from more than one run; the later seeds are dropped here.
            if (visited(x, y) || !fills(x, y))
                continue;
            int left = x;
            while (left > 0 && !visited(left - 1, y) && fills(left - 1, y))
                --left;
            int right = x;
            while (right + 1 < image_.width() && !visited(right + 1, y) && fills(right + 1, y))
                ++right;
            auto* row = reinterpret_cast<std::uint32_t*>(image_.scanLine(y));
            for (int i = left; i <= right; ++i) {
                // Colour alone cannot show what is done: a painted pixel still passes fills() when
                // the paint equals the surface colour or differs from the border colour. Without
                // the mark the fill would not end.
                markVisited(i, y);
                row[i] = paint_;
            }
            queueRuns(pending, left, right, y - 1);
            queueRuns(pending, left, right, y + 1);
        }
    }

private:
    bool fills(int x, int y) const
    {
        const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x];
        return fillSurface_ ? pixel == reference_ : pixel != reference_;
    }
    std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * image_.width() + x; }
    bool visited(int x, int y) const { return visited_[at(x, y)]; }
    void markVisited(int x, int y) { visited_[at(x, y)] = true; }

    // One seed per run of fillable pixels in the neighbouring row, under [left, right] only.
    void queueRuns(std::vector<std::pair<int, int>>& pending, int left, int right, int y) const
    {
        if (y < 0 || y >= image_.height())
            return;
        bool inRun = false;
        for (int x = left; x <= right; ++x) {
            const bool open = !visited(x, y) && fills(x, y);
            // For a run from 2 to 8 over a row open at 2-4 and 6-8, this queues 2 and 6. Parts
            // beyond left or right are reached when run() widens the seed.
            if (open && !inRun)
                pending.emplace_back(x, y);
            inRun = open;
        }
    }

    QImage& image_;
    std::uint32_t reference_;
    bool fillSurface_;
    std::uint32_t paint_;
    std::vector<bool> visited_;
};

} // namespace

BOOL ExtFloodFill(HDC hdc, int x, int y, COLORREF colour, UINT fillType)
{
    if (fillType != FLOODFILLBORDER && fillType != FLOODFILLSURFACE)
        return 0;
    // Held until the fill ends, since the pointers below lead into the shared table.
    Lock lock(tableMutex());
    const Dc* dc = findDc(hdc);
    Bitmap* bitmap = dc ? dcBitmap(*dc) : nullptr;
    const Brush* brush = dc ? findBrush(dc->brush) : nullptr;
    if (!bitmap || !brush)
        return 0;
    ScanlineFill fill(bitmap->image, pixelFor(colour, bitmap->monochrome), fillType == FLOODFILLSURFACE,
                      pixelFor(brush->colour, bitmap->monochrome));
    // Fails for a start outside the bitmap, on the border colour, or off the surface colour.
    if (!fill.fillsAt(x, y))
        return 0;
    // A hollow brush paints nothing, yet the call succeeds.
    if (!brush->hollow)
        fill.run(x, y);
    return 1;
}

BOOL FloodFill(HDC hdc, int x, int y, COLORREF colour) { return ExtFloodFill(hdc, x, y, colour, FLOODFILLBORDER); }

} // namespace gdi
